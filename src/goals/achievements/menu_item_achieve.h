// One achievement of the Achievements page: its model with the saved state, and its tile in the page's grid (the
// icon, or a question mark while it is locked, the tier badge, the alert badge of a tier not yet looked at and the
// mark of a row that pays a coin bonus). Unlocking a tier and clearing the alert, which may give a hidden Veriduvi,
// happen here.
#pragma once

#include "core/menu_item_base.h"
#include "engine/scene/handle.h"
#include "goals/achievements/achievement_model.h"

namespace gh {

class Button;
class DB_AchievementsRow;
class Label;
class Node;

class MenuItemAchieve : public MenuItemBase, public AchievementModel {
 public:
  // Set by the row's template.
  Handle<Node> IconQ, goBadgeParent, sprCheck, goBadgeAlert, goBadgeReward;
  Handle<Label> LabelBadge;
  Handle<gh::Button> Button;

  // A visible row: the model, the locked look, the saved state, then the look of what is reached.
  void SetEntry(const DB_AchievementsRow& source, int id);
  // Refreshes an unlocked row's tile: the icon in colour, the tier in Roman numerals or the check once complete.
  void UpdateItem();
  // One tier more has been reached (the tier is already counted): saved, alerted and, for a row that pays a bonus,
  // the controller's coins recomputed.
  void Unlock();
  // The player looked at the row. False when no alert showed; otherwise the alert goes and a hidden Veriduvi may be
  // found: always the first time, with a dialog, and one time in five after that.
  bool TurnOffBadgeAlert();
  // Back to locked, as a new player has it (developer tools).
  void DebugLock();

  bool AlertShowing() const;

 private:
  void SetLockedLook();
  void SetAlert(bool on);
};

}  // namespace gh
