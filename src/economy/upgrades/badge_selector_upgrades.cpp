#include "economy/upgrades/badge_selector_upgrades.h"

#include "core/game_text.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "economy/upgrades/app_upgrades.h"
#include "engine/scene/node.h"

namespace gh {

void BadgeSelectorUpgrades::Start() {
  LoadLatestSeen();
  EnableSteps();
}

void BadgeSelectorUpgrades::LoadLatestSeen() {
  latestVersionSeen = MySettings::Load(SaveKeys::appUpgradesVersionSeen, 0, GameEra::none);
}

void BadgeSelectorUpgrades::SaveLatestSeen() { MySettings::Save(SaveKeys::appUpgradesVersionSeen, latestVersionSeen); }

void BadgeSelectorUpgrades::OnEraChange() {
  latestVersionSeen = 0;
  SaveLatestSeen();
}

void BadgeSelectorUpgrades::OnReset() {
  latestVersionSeen = 0;
  SaveLatestSeen();
}

void BadgeSelectorUpgrades::Step(float dt) {
  updateTimer += dt;
  GameText* text = GameText::InstanceIfAny();
  if (updateTimer <= 0.5f || !text || !text->State().tutorialComplete) return;
  AppUpgrades* app = AppUpgrades::Instance();
  PanelMain* main = PanelMain::InstanceIfAny();
  const SoftwareEntry* next = app ? app->NextVersion() : nullptr;
  Node* badge = goBadgeUpgrades.get();
  if (!next || !main) {
    if (badge) badge->SetShown(false);
    return;
  }
  updateTimer = 0;
  const bool affordable = main->BitcoinCheck(next->price, true);
  if (badge) badge->SetShown(latestVersionSeen < next->id && affordable);
  if (app->isOpen && affordable) {
    latestVersionSeen = next->id;
    SaveLatestSeen();
  }
}

}  // namespace gh
