/*
 * Twice a second or so, compares the next software version with the last one seen and shows or
 * hides a badge node. Start restores the seen id before steps run, and Step does the comparison.
 * Once the app is open while the price can be paid, Step stores that version's id, which puts the
 * badge out on the following check. Each change to the seen id is saved at once.
 */
#include "economy/upgrades/badge_selector_upgrades.h"

#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "economy/upgrades/app_upgrades.h"
#include "engine/scene/node.h"

namespace gh {

void BadgeSelectorUpgrades::Start() {
  // Loaded before steps are enabled, so the first check compares with the saved id and not with 0.
  LoadLatestSeen();
  EnableSteps();
}

void BadgeSelectorUpgrades::LoadLatestSeen() {
  latestVersionSeen = MySettings::Load(SaveKeys::appUpgradesVersionSeen, 0, GameEra::none);
}

void BadgeSelectorUpgrades::SaveLatestSeen() { MySettings::Save(SaveKeys::appUpgradesVersionSeen, latestVersionSeen); }

// Saving the 0 here keeps a later load from bringing back the id seen before the change.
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
  PanelMain* main = PanelMain::InstanceIfAny();
  // These early returns leave the timer running, so the first step after the tutorial is done
  // checks at once.
  if (updateTimer <= 0.5f || !main || !main->neighbours().TutorialDone()) return;
  AppUpgrades* app = AppUpgrades::Instance();
  const SoftwareEntry* next = app ? app->NextVersion() : nullptr;
  Node* badge = goBadgeUpgrades.get();
  // With no next version the timer is not reset either, so each step looks again until one turns
  // up.
  if (!next) {
    if (badge) badge->SetShown(false);
    return;
  }
  updateTimer = 0;
  const bool affordable = main->BitcoinCheck(next->price, true);
  // Ids must rise from version to version. With 3 seen and an affordable version 4 next, 3 < 4
  // lights the badge; once 4 is stored, 4 < 4 puts it out.
  if (badge) badge->SetShown(latestVersionSeen < next->id && affordable);
  if (app->isOpen && affordable) {
    latestVersionSeen = next->id;
    SaveLatestSeen();
  }
}

}  // namespace gh
