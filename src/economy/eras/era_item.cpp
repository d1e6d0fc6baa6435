/*
 * Fills one era card and decides whether its era is open. SetEra runs first and ties the card to
 * its era and predecessor; UpdateInfo then redraws it on demand, while Step keeps just the current
 * era's balance moving. The lock is judged from the predecessor's stored seVersion, so that card
 * has to be refreshed before this one.
 */
#include "economy/eras/era_item.h"

#include "core/gh_size.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "data/game_db.h"
#include "economy/eras/era_manager.h"
#include "engine/base/composite_format.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace gh {

bool EraItem::LockedByVersion(float priorVersion, float unlockVersion) {
  const float reached = priorVersion + 0.01f;
  return reached < unlockVersion;
}

void EraItem::Step(float dt) {
  updateTimer += dt;
  if (updateTimer <= 0.1f) return;
  updateTimer = 0;
  // Runs about ten times a second. The other eras' balances come from their saves and wait for
  // UpdateInfo.
  if (Era == EraManager::currentEra()) UpdateBalance();
}

void EraItem::SetEra(GameEra eraSet, float fUnlockVersion, EraItem* eraPrior) {
  Era = eraSet;
  EraNext = EraManager::NextEra(eraSet);
  EraPrior = eraPrior;
  UnlockVersion = fUnlockVersion;
  FriendlyName = EraManager::GetFriendlyName(eraSet);
  node().set_name(Format("Era ({0})", FriendlyName));
  if (Label* name = lblName.get()) name->SetText(FriendlyName);
  if (Sprite* image = sprImage.get()) image->SetSprite(Format("TT_Era{0}-Icon", int(eraSet)));
  iconUnlockName = Format("TT_Era{0}-Select", int(eraSet));
  // Called once the era and name are set, and before the lock and balance are drawn.
  if (Dress) Dress(*this);
  Lock(Locked);  // the first era is never evaluated: its open face shows from the start
  UpdateInfo();
}

void EraItem::UpdateInfo() {
  const bool here = Era == EraManager::currentEra();
  if (Sprite* selected = sprSelected.get()) selected->node().SetShown(here);
  if (Node* travel = goTravel.get()) travel->SetShown(!here);
  if (Node* plate = goHere.get()) plate->SetShown(here);
  UpdateBalance();
  UpdateDorozevoVersion();
  UpdateLockStatus();
}

void EraItem::UpdateBalance() {
  Label* label = lblBitcoins.get();
  if (!label) return;
  PanelMain* main = PanelMain::InstanceIfAny();
  if (Era == EraManager::currentEra()) {
    label->SetText(GHSize::Pretty(main ? main->_currentBTC : 0, "{0:0.0}"));
    return;
  }
  label->SetText(GHSize::Pretty(PanelMain::SavedBalance(Era), "{0:0.#}"));
}

void EraItem::UpdateDorozevoVersion() {
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) return;
  if (Era == EraManager::currentEra()) {
    seVersion = main->_softwareVersion;
  } else {
    const std::vector<SoftwareEntry>& ladder = main->gameDB()._dbVersions;
    int at = MySettings::Load(SaveKeys::softwareVersion, 0, Era);
    // A saved position outside the ladder falls back to its first entry. An empty ladder leaves
    // seVersion as it was.
    if (at < 0 || at >= static_cast<int>(ladder.size())) at = 0;
    if (!ladder.empty()) seVersion = ladder[static_cast<size_t>(at)];
  }
  if (Label* label = lblVersion.get()) label->SetText(Format("DorOzevo v.{0:0.0}", seVersion.Version));
}

void EraItem::UpdateLockStatus() {
  CheckLockStatus(true);
  EraItem* prior = EraPrior.get();
  if (Locked && prior)
    if (Label* info = lblUnlockInfo.get())
      info->SetText(Format("Reach\nDorOzevo v.{0:0.0} in\n{1}", UnlockVersion, prior->FriendlyName));
}

// Without a predecessor the lock stays as it is. The legacy rules can open an era but never close
// one, and they matter after a reset, when the prior version has dropped below the mark again.
void EraItem::CheckLockStatus(bool DoLegacyChecks) {
  EraItem* prior = EraPrior.get();
  if (!prior) return;
  bool locked = LockedByVersion(prior->seVersion.Version, UnlockVersion);
  if (locked && DoLegacyChecks &&
      (MySettings::Load(SaveKeys::statTimeOnlineThisEra, 0.0, Era) > 0 ||
       MySettings::Load(SaveKeys::statResetsWithBonus, 0, prior->Era) >= 1))
    locked = false;
  Lock(locked);
}

void EraItem::Lock(bool isLocked) {
  Locked = isLocked;
  if (Node* face = goLocked.get()) face->SetShown(isLocked);
  if (Node* face = goUnlocked.get()) face->SetShown(!isLocked);
}

// Any time above zero satisfies the legacy rule. The card itself stays as it is until its lock is
// next checked with those rules on.
void EraItem::DebugUnlock() { MySettings::Save(SaveKeys::statTimeOnlineThisEra, 1.0, Era); }

}  // namespace gh
