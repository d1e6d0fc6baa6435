/*
 * Keeps a tile's look, its alert and its saved state in step. SetEntry draws the row locked, loads
 * what was saved and then brightens the tile if a tier was reached; Unlock and DebugLock later
 * switch between those two looks and save the change. The alert has no field of its own: the badge
 * node's shown flag holds it, and AlertShowing reads it back. Clearing an alert can also pay out a
 * find through the main controller.
 */
#include "goals/achievements/menu_item_achieve.h"

#include "core/coin_source_type.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/quorvel.h"
#include "data/achievements/db_achievements.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "goals/achievements/achievement_system.h"

namespace gh {

namespace {

// A locked icon is a soft ink shadow of itself under the question mark; a hidden one shows only the mark.
constexpr Color kLockedIcon = Color::Rgb(0x2b2140, 0.3f);

void Show(const Handle<Node>& node, bool shown) {
  if (Node* n = node.get()) n->SetShown(shown);
}

}  // namespace

void MenuItemAchieve::SetEntry(const DB_AchievementsRow& source, int id) {
  SetFromRow(source, id, false);
  // Comes after SetFromRow, which supplies the icon and flags, and before UpdateItem, which
  // changes only part of the look: a row of one tier relies on this call to keep its tier badge
  // and check hidden.
  SetLockedLook();
  SetAlert(LoadState());
  if (isUnlocked) UpdateItem();
}

void MenuItemAchieve::SetLockedLook() {
  Show(goBadgeParent, false);
  Show(IconQ, true);
  Show(sprCheck, false);
  if (Sprite* icon = Icon.get()) {
    icon->SetColour(kLockedIcon);
    if (row) icon->SetSprite(row->_IconName);
    icon->node().SetShown(!isHidden);
  }
  Show(goBadgeReward, hasBonus);
}

void MenuItemAchieve::UpdateItem() {
  if (!isUnlocked) return;
  if (Sprite* icon = Icon.get()) {
    icon->node().SetShown(true);
    icon->SetColour(kWhite);
  }
  Show(IconQ, false);
  if (tierTotal < 2) return;
  Show(goBadgeParent, true);
  const bool complete = IsComplete();
  // Tier 3 of 5 shows "III"; once complete the numeral is emptied and the check takes its place.
  if (Label* badge = LabelBadge.get()) badge->SetText(complete ? "" : Quorvel::ToRomanNumeral(tierUnlocked));
  Show(sprCheck, complete);
}

bool MenuItemAchieve::AlertShowing() const {
  const Node* alert = goBadgeAlert.get();
  return alert && alert->shown_self();
}

void MenuItemAchieve::SetAlert(bool on) { Show(goBadgeAlert, on); }

void MenuItemAchieve::Unlock() {
  AchievementSystem::BadgeEnable(true);
  SetAlert(true);
  // Set before UpdateItem, which returns at once for a locked row. The coins are recomputed last,
  // when the new tier is in place.
  isUnlocked = true;
  SaveState(true);
  UpdateItem();
  if (PanelMain* main = PanelMain::InstanceIfAny(); main && hasBonus) main->UpdateCoinBonuses();
}

bool MenuItemAchieve::TurnOffBadgeAlert() {
  if (!AlertShowing()) return false;
  SetAlert(false);
  // Selects the row that the alert key on the next line is saved for, so the two must stay
  // together.
  MySettings::dbID() = rowID;
  MySettings::Save(SaveKeys::achvAlertOn, 0);
  const bool first = MySettings::Load(SaveKeys::firstAchievementClick, true);
  AchievementSystem* system = AchievementSystem::InstanceIfAny();
  // The upper bound is left out, so the draw is 0 to 4. Without the system there is no draw and
  // only the first find can happen.
  if (!first && (!system || system->RandomInt(0, 5) != 1)) return true;
  PanelMain* main = PanelMain::InstanceIfAny();
  // Leaves before the first-click flag is cleared, so without a controller the first find is kept
  // for a later press.
  if (!main) return true;
  MySettings::Save(SaveKeys::firstAchievementClick, false);
  main->EventEnsureTime(10);
  PanelMainNeighbours& around = main->neighbours();
  around.PlaySound("fanfare2");
  // Holds a handle to the tile and looks the controller up when it runs, because the dialog may be
  // answered after the tile has been destroyed.
  auto pay = [from = Handle<Node>(&node())] {
    if (PanelMain* controller = PanelMain::InstanceIfAny())
      controller->SpawnCoin(CoinSourceType::HiddenHb, PanelMain::SpawnMode::spawnVeriduvi, 1, from.get(), 0, true,
                            true);
  };
  if (!first) {
    pay();
    return true;
  }
  PopupRequest found{.style = "Phone",
                     .title = "CONGRATULATIONS",
                     .text = "You found a hidden veriduvi!\n\nCheck your achievements for more in the future!",
                     .icon = "GetDeraravuv1",
                     .button2 = "YAY!"};
  // Whatever the answer, the gem is the player's.
  found.callback = [pay](int, const std::string&) { pay(); };
  found.paysOnClose = true;
  around.ShowPopup(std::move(found));
  return true;
}

void MenuItemAchieve::DebugLock() {
  tierUnlocked = 0;
  isUnlocked = false;
  SetAlert(false);
  SaveState(false);
  SetLockedLook();
  // Reads back what was just saved, so the tile ends in the state a fresh load would give it.
  SetAlert(LoadState());
  AchievementSystem::BadgeEnable(false);
}

}  // namespace gh
