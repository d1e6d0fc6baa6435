/*
 * Switches the game between eras and remembers which one is current. ReloadEra reads the saved era
 * and passes it on to ChangeEra, which lets the controller act before and after the current era is
 * replaced. The current era lives in the bound SaveStore, so without one a switch is not
 * remembered there and currentEra answers Modern.
 */
#include "economy/eras/era_manager.h"

#include "core/my_settings.h"
#include "core/panel_main.h"
#include "engine/ui/sprite.h"

namespace gh {

GameEra EraManager::currentEra() {
  SaveStore* store = SaveStore::Current();
  return store && store->currentEra != GameEra::none ? store->currentEra : GameEra::Modern;
}

std::string EraManager::GetFriendlyName(GameEra era) {
  if (era == GameEra::none) era = currentEra();
  switch (era) {
    case GameEra::Modern:
      return "Modern";
    case GameEra::Prehistoric:
      return "Prehistoric";
    case GameEra::Futuretopia:
      return "Futuretopia";
    case GameEra::Fantasy:
      return "Fantasy";
    case GameEra::end:
      return "end";
    default:
      return "none";
  }
}

GameEra EraManager::NextEra(GameEra era) {
  // Stops one short of the end, so the last era, like any era not in the list, falls through to
  // end. Modern gives Fantasy.
  for (size_t p = 0; p + 1 < erasInOrder.size(); ++p)
    if (erasInOrder[p].era == era) return erasInOrder[p + 1].era;
  return GameEra::end;
}

GameEra EraManager::SavedEra() {
  const int saved = MySettings::Load(SaveKeys::EraCurrent, int(GameEra::Modern));
  return saved < int(GameEra::Modern) || saved > int(GameEra::Fantasy) ? GameEra::Modern : GameEra(saved);
}

void EraManager::SetCurrent(GameEra era) {
  if (SaveStore* store = SaveStore::Current()) store->currentEra = era;
}

void EraManager::Init() {
  if (EraManager* manager = InstanceIfAny())
    manager->ReloadEra(true, false);
  else
    SetCurrent(SavedEra());
}

void EraManager::ReloadEra(bool bStartup, bool bCloudLoad) {
  const GameEra era = SavedEra();
  // Makes the era current ahead of the switch, so ChangeEra sees no difference and goes on only
  // because one of the two flags is set.
  SetCurrent(era);
  ChangeEra(era, bStartup, bCloudLoad);
}

void EraManager::ChangeEra(GameEra newEra, bool bStartup, bool bCloudLoad) {
  if (newEra < GameEra::Modern || newEra > GameEra::Fantasy) return;
  SaveStore* store = SaveStore::Current();
  const bool same = store && store->currentEra == newEra;
  if (same && !bStartup && !bCloudLoad) return;
  sprEraSuffix.clear();
  // Every era shares the one top bar.
  if (Sprite* bar = sprTopBar.get()) bar->SetSprite("ui", "Top-bar_Era1");
  if (Sprite* bar = sprTopBarNewsBG.get()) bar->SetSprite("ui", "Top-bar-NewsBG_Era1");
  if (Sprite* bar = sprTopBarExtension.get()) bar->SetSprite("ui", "Top-bar_Era1_Extension");
  // At start-up the controller is neither told of the switch nor asked to save.
  PanelMain* main = bStartup ? nullptr : PanelMain::InstanceIfAny();
  // Has to precede SetCurrent: the controller saves the era being left, and it must still be the
  // current one.
  if (main) main->OnEraPreChange(bCloudLoad);
  SetCurrent(newEra);
  if (bStartup) return;
  MySettings::Save(SaveKeys::EraCurrent, int(newEra));
  // Comes last, so that what the controller rebuilds belongs to the new era.
  if (main) main->OnEraChanged();
}

}  // namespace gh
