/*
 * Lets developer tools reset or unlock a room item. Both entry points share one helper, which also
 * clears the active and hidden flags, then saves through the upgrades app if there is one and
 * otherwise through the main panel.
 */
#include "data/upgrade_entry.h"

#include "core/d.h"
#include "core/panel_main.h"
#include "economy/upgrades/app_upgrades.h"
#include "engine/base/composite_format.h"

namespace gh {

namespace {

// The flags are set directly, so no row redraws until the end.
void SetFlags(const UpgradeEntry& ue, bool unlocked, bool bUpdate) {
  PanelMain* main = PanelMain::InstanceIfAny();
  // The flags live in the main panel, so without one nothing is changed or saved.
  if (!main) return;
  PanelMain::RoomItemState& state = main->RoomItem(ue);
  state.isUnlocked = unlocked;
  state.isActive = state.isHidden = false;
  AppUpgrades* app = AppUpgrades::Instance();
  if (bUpdate && app) app->UpdateMenuItems(ue);
  if (app)
    app->Save(ue);
  else if (!ue.isHeaderItem)
    main->SettingsDBSaveUpgrade(ue);
}

}  // namespace

void UpgradeEntry::Lock(bool bUpdate) { SetFlags(*this, false, bUpdate); }

void UpgradeEntry::TestUnlock(bool bUpdate) {
  D::Log("GameDB: TestUnlock: {0}", ToString());
  SetFlags(*this, true, bUpdate);
}

std::string UpgradeEntry::ToString() const {
  return Format("id: {0} name: {1} versionUnlock: {2:0.0}", level, name, versionUnlock);
}

}  // namespace gh
