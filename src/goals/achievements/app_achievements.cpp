/*
 * Turns the achievement table into tiles and tier counters, then works out the totals, the badge
 * and the detail panel from those tiles. Init measures the bars before it builds the list, because
 * building already fills the total bar. A press arrives in Clicked, which clears the tile's alert,
 * fills the panel and recounts the badge. Tiles are held by handle and looked up at each use, so
 * one that is gone is skipped. An era change empties both lists, has the achievement system drop
 * its references and builds again through CreateItemList.
 */
#include "goals/achievements/app_achievements.h"

#include <algorithm>

#include "core/d.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "data/achievements/db_achievements.h"
#include "engine/base/composite_format.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "goals/achievements/achievement_system.h"
#include "goals/achievements/menu_item_achieve.h"

namespace gh {

namespace {

constexpr float kBarMinWidth = 22;  // a fill narrower than this would lose its round ends
constexpr float kRewardOpenSeconds = 0.3f, kRewardCloseSeconds = 0.5f;

// Falls back to Modern when there is no save store, so a list can still be built.
int CurrentEraNumber() {
  SaveStore* store = SaveStore::Current();
  return static_cast<int>(store ? store->currentEra : GameEra::Modern);
}

void Show(const Handle<Node>& node, bool shown) {
  if (Node* n = node.get()) n->SetShown(shown);
}

void SetText(const Handle<Label>& label, const std::string& text) {
  if (Label* l = label.get()) l->SetText(text);
}

}  // namespace

AppAchievements* AppAchievements::InstanceIfAny() {
  Scene* scene = Scene::Current();
  return scene ? scene->Find<AppAchievements>() : nullptr;
}

void AppAchievements::Init() {
  AppBase::Init();
  // Must run while the sprites still have their full size: SetBar resizes the sprites themselves,
  // so a later reading could return the width of a fill.
  for (const Handle<Sprite>* bar : {&_sprProgressCurrent, &_sprProgressPoints, &_sprProgressTotal})
    if (Sprite* s = bar->get()) barWidths_.push_back({*bar, s->size().x});
  CreateItemList();
}

// ---- The list ----

void AppAchievements::CreateItemList() {
  Node* grid = _gridMenu.get();
  if (!grid || _goItemTemplate.empty()) return;
  const int era = CurrentEraNumber();
  // Runs on through both loops, so tiles are named in list order: after 12 rows of the era, the
  // first shared row becomes "Achv_Item 012". A number is used up even when AddItem drops the row.
  int index = 0;
  for (const DB_AchievementsRow& row : DB_Achievements::Instance().Rows) {
    if (row._Era != era || row._Description.empty()) continue;
    // Such a row gives both a counter and a tile. The second loop, over the rows of era 0, makes
    // tiles only.
    if (row._Type == "INV") AddInvestItem(row);
    AddItem(row, index++);
  }
  for (const DB_AchievementsRow& row : DB_Achievements::Instance().Rows)
    if (row._Era == 0 && !row._Description.empty()) AddItem(row, index++);
  if (Grid* layout = grid->Get<Grid>()) {
    const float extent = layout->Reposition();
    if (gh::ScrollView* view = uiScrollView.get()) view->SetContentExtent(extent);
  }
  // Until this is set UpdateBadgeStatus leaves the badge alone, so a list not yet built can't
  // switch it off.
  listCreated = true;
  SetTotals();
}

void AppAchievements::AddItem(const DB_AchievementsRow& row, int item) {
  Node* grid = _gridMenu.get();
  Node* copy = grid ? scene().Instantiate(_goItemTemplate, *grid, Format("Achv_Item {0:d3}", item)) : nullptr;
  MenuItemAchieve* mi = copy ? copy->Get<MenuItemAchieve>() : nullptr;
  if (!mi) return;
  mi->AppParent = this;
  mi->SetEntry(row, row._ID);
  // Whether the player already has this one is known only after SetEntry has loaded the saved
  // state, so the tile has to be made before it can be dropped. A player who has unlocked it keeps
  // the tile.
  if (mi->type == AchievementType::LOSE5 && !mi->isUnlocked) {
    D::LogD("AchievementType.LOSE5 Deprecated - Removing Because Not Already Unlocked");
    // Hidden at once, so that the grid leaves no gap while the node waits for the end of the frame.
    copy->SetShown(false);
    copy->Destroy();
    return;
  }
  lItems.emplace_back(mi);
}

void AppAchievements::AddInvestItem(const DB_AchievementsRow& row) {
  AchievementModel counter;
  counter.SetInvestEntry(row, row._ID);
  lInvestItems.push_back(std::move(counter));
}

// The old tiles and everything that refers to them go first, then the new list is built, all in
// one call.
void AppAchievements::OnEraChange() {
  for (const Handle<MenuItemAchieve>& row : lItems)
    if (MenuItemAchieve* mi = row.get()) {
      // Destroyed nodes stay until the end of the frame, and the new tiles are laid out in the
      // same grid before that.
      mi->node().SetShown(false);
      mi->node().Destroy();
    }
  lItems.clear();
  lInvestItems.clear();
  listCreated = false;
  // Has to come before CreateItemList, so that the system lets go of the old rows and finds the
  // new ones afresh.
  if (AchievementSystem* system = AchievementSystem::InstanceIfAny()) system->ForgetRows();
  if (gh::ScrollView* view = uiScrollView.get()) view->ResetPosition();
  CreateItemList();
  if (gh::ScrollView* view = uiScrollView.get()) view->ResetPosition();
  UpdateBadgeStatus();
}

// ---- The page ----

void AppAchievements::OnShown() {
  AppBase::OnShown();
  ResetToDefaults();
  SetText(_LabelName, "");
  SetText(_LabelDesc, "Select Achievement");
  Show(_goProgressCurrent, false);
  Show(_goProgressPoints, false);
  SetText(_LabelPoints, "");
  SetTotals();
  UpdateBadgeStatus();
}

void AppAchievements::OnHidden() { UpdateBadgeStatus(); }

void AppAchievements::OnScrollViewReady() { ScrollToFirstAchievementBadge(); }

// Returns the number of tiles with an alert and sets the app's badge to match. Before the list
// exists it returns 0 and changes nothing.
int AppAchievements::UpdateBadgeStatus() {
  if (!listCreated) return 0;
  int count = 0;
  for (const Handle<MenuItemAchieve>& row : lItems)
    if (const MenuItemAchieve* mi = row.get(); mi && mi->goBadgeAlert && mi->AlertShowing()) ++count;
  AchievementSystem::BadgeEnable(count > 0);
  return count;
}

// Totals are recounted from all rows, so the row passed in isn't needed. While the page is closed
// nothing is done, since OnShown recounts anyway.
void AppAchievements::OnUnlock(MenuItemAchieve&) {
  AppAchievements* app = InstanceIfAny();
  if (app && app->IsShown()) app->SetTotals();
}

void AppAchievements::SetTotals() {
  _PointsTotal = _PointsCurrent = 0;
  for (const Handle<MenuItemAchieve>& row : lItems) {
    const MenuItemAchieve* mi = row.get();
    if (!mi) continue;
    // The second bound keeps the index below kMaxTiers whatever tierTotal says.
    for (int tier = 0; tier < mi->tierTotal && tier < AchievementModel::kMaxTiers; ++tier)
      _PointsTotal += mi->Points[static_cast<size_t>(tier)];
    _PointsCurrent += mi->PointsReached();
  }
  // With 30 of 120 points the fill is 0.25 and the text reads "Points 30/120 (25%)"; the
  // percentage is argument 0 though it is printed last. An empty list gives 0 instead of dividing
  // by zero.
  const float fill = _PointsTotal > 0 ? static_cast<float>(_PointsCurrent) / static_cast<float>(_PointsTotal) : 0;
  SetBar(_sprProgressTotal, fill);
  SetText(_LabelProgressTotal, Format("Points {1}/{2} ({0:N0}%)", fill * 100, _PointsCurrent, _PointsTotal));
}

// The share is taken of the width measured in Init, not of the present one, or each call would
// shrink the bar further. For a full width of 200, a fill of 0.5 gives 100, and 0.05 gives 10,
// which is raised to 22. A fill of 0 hides the bar, as the minimum width would otherwise show
// progress.
void AppAchievements::SetBar(const Handle<Sprite>& bar, float fill) {
  Sprite* s = bar.get();
  if (!s) return;
  float width = s->size().x;
  for (const auto& [known, full] : barWidths_)
    if (known.get() == s) width = full;
  fill = std::clamp(fill, 0.f, 1.f);
  s->SetSize({std::max(kBarMinWidth, width * fill), s->size().y});
  s->node().SetShown(fill > 0);
}

void AppAchievements::Clicked(Object* item) {
  auto* mi = dynamic_cast<MenuItemAchieve*>(item);
  if (!mi) return;
  mi->TurnOffBadgeAlert();
  SetItemInfo(*mi);
  // Counted after the alert is cleared, so pressing the last tile with an alert also puts out the
  // app's badge.
  UpdateBadgeStatus();
}

void AppAchievements::SetItemInfo(MenuItemAchieve& mi) {
  // Stays in place for a secret row, whose branch returns before any points are written.
  SetText(_LabelPoints, "0");
  const std::string description = mi.row ? mi.row->_Description : "";
  if (mi.isHidden && !mi.isUnlocked) {
    std::string secret = "Secret Achievement";
    if (mi.type == AchievementType::LOSE5) {
      const PanelMain* main = PanelMain::InstanceIfAny();
      secret = Format("Secret Achievement\n[ffff00]Progress: {0}/{1}", main ? main->_StatLoseInvestment : 0,
                      mi.RequiredInts[0]);
    }
    SetText(_LabelDesc, secret);
    const std::string hint = mi.row ? mi.row->_Hint : "";
    SetText(_LabelName, hint.empty() ? "????" : Format("HINT: {0}", hint));
    Show(_goProgressCurrent, false);
    Show(_goProgressPoints, false);
    SetRewardInfo(mi);
    return;
  }
  // A locked row that isn't hidden conceals only its title; its description and reward are still
  // filled in below.
  SetText(_LabelName, mi.isUnlocked ? mi.TitleReached() : "????");
  if (mi.tierTotal > 1) {
    Show(_goProgressCurrent, true);
    Show(_goProgressPoints, true);
    SetText(_LabelProgressCurrent, Format("Tier {0}/{1}", mi.tierUnlocked, mi.tierTotal));
    // Two tiers of five fill the bar to 0.4. The branch guarantees a tierTotal above 1, so the
    // division is sound.
    SetBar(_sprProgressCurrent, static_cast<float>(mi.tierUnlocked) / static_cast<float>(mi.tierTotal));
    const int reached = mi.PointsReached();
    SetText(_LabelProgressPoints, AchievementPointsText(mi));
    SetBar(_sprProgressPoints,
           mi.pointsTotal > 0 ? static_cast<float>(reached) / static_cast<float>(mi.pointsTotal) : 0.f);
    SetText(_LabelPoints, std::to_string(reached));
  } else {
    Show(_goProgressCurrent, false);
    Show(_goProgressPoints, false);
    // A row with a single tier shows what that tier is worth, reached or not, while the branch
    // above shows the points reached.
    SetText(_LabelPoints, std::to_string(mi.Points[0]));
  }
  SetText(_LabelDesc, AchievementDescription(mi));
  SetRewardInfo(mi);
}

// Slides the list's clip and the info panel to one of two layouts set by the screen. The reward
// box itself appears or vanishes at once.
void AppAchievements::SetRewardInfo(MenuItemAchieve& mi) {
  Panel* list = _listPanel.get();
  Node* info = _PanelInfo.get();
  if (!mi.hasBonus) {
    if (list) Tween(*list).Clip(clipWithoutReward, kRewardCloseSeconds).Ease(Ease::OutQuint);
    if (info) Tween(*info).Move(infoAtWithoutReward, kRewardCloseSeconds).Ease(Ease::OutQuint);
    Show(_goRewardBox, false);
    return;
  }
  if (list) Tween(*list).Clip(clipWithReward, kRewardOpenSeconds).Ease(Ease::OutQuint);
  if (info) Tween(*info).Move(infoAtWithReward, kRewardOpenSeconds).Ease(Ease::OutQuint);
  Show(_goRewardBox, true);
  SetText(_LabelReward, AchievementRewardText(mi, mi.row && mi.row->_Era == 0));
}

void AppAchievements::ResetToDefaults() {
  if (Panel* list = _listPanel.get()) {
    // A slide still running from an earlier press would go on overwriting the clip set here; the
    // info panel below needs the same.
    scene().tweens().KillTarget(*list);
    list->SetClip(clipWithoutReward);
  }
  if (Node* info = _PanelInfo.get()) {
    scene().tweens().KillTarget(*info);
    info->SetPosition(infoAtWithoutReward);
  }
  Show(_goRewardBox, false);
}

// ---- Scrolling to the first alert ----

void AppAchievements::ScrollToFirstAchievementBadge() {
  // The first in list order, so the era's own rows come before the shared ones. Without an alert
  // the list stays where it is.
  for (const Handle<MenuItemAchieve>& row : lItems)
    if (MenuItemAchieve* mi = row.get(); mi && mi->AlertShowing()) {
      ScrollToAchievementBadge(*mi);
      return;
    }
}

void AppAchievements::ScrollToAchievementBadge(MenuItemAchieve& mi) {
  gh::ScrollView* view = uiScrollView.get();
  if (!view) return;
  // Offsets count down from the grid's top; the row's line is brought to the top of the window.
  const float top = -mi.node().position().y;
  view->ResetPosition();
  // A row at y -450 asks for offset 450; if the view can scroll only 300, it stops there and the
  // row shows lower in the window.
  view->SetOffset(std::clamp(top, 0.f, view->MaxOffset()));
}

}  // namespace gh
