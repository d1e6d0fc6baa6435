// The Achievements app on the phone: the era's achievements, then those of every era, as a grid of tiles, and a
// detail panel for the tile last pressed (its title or hint, what the next tier asks, tier and points bars, and the
// coin bonus it pays). Pressing a tile clears its alert. The page builds the achievement rows the rules read, and
// invisible tier counters of the era's investments for the Investments page, and rebuilds both on every era change
// and reset.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/app_base.h"
#include "engine/base/math.h"
#include "engine/scene/handle.h"
#include "goals/achievements/achievement_model.h"

namespace gh {

class DB_AchievementsRow;
class Label;
class MenuItemAchieve;
class Panel;
class Sprite;

class AppAchievements : public AppBase {
 public:
  static AppAchievements* InstanceIfAny();

  void Init() override;
  void OnShown() override;
  void OnHidden() override;
  void Clicked(Object* item) override;
  void OnScrollViewReady() override;

  void OnEraChange();
  void ScrollToFirstAchievementBadge();
  int UpdateBadgeStatus();
  static void OnUnlock(MenuItemAchieve& mi);
  void SetTotals();
  void SetItemInfo(MenuItemAchieve& mi);
  void SetRewardInfo(MenuItemAchieve& mi);
  void ResetToDefaults();

  bool listCreated = false;
  std::vector<Handle<MenuItemAchieve>> lItems;
  std::vector<AchievementModel> lInvestItems;
  int _PointsTotal = 0, _PointsCurrent = 0;

  // Set by the screen.
  std::string _goItemTemplate;  // the scene template of a tile
  Handle<Node> _gridMenu, _PanelInfo, _goRewardBox, _goProgressCurrent, _goProgressPoints;
  Handle<Panel> _listPanel;  // clips the grid; it gives room to the reward box when that shows
  Handle<Label> _LabelName, _LabelDesc, _LabelPoints, _LabelReward, _LabelProgressCurrent, _LabelProgressPoints,
      _LabelProgressTotal;
  Handle<Sprite> _sprProgressCurrent, _sprProgressPoints, _sprProgressTotal;
  Rect clipWithoutReward, clipWithReward;
  Vec2 infoAtWithoutReward, infoAtWithReward;

 private:
  void CreateItemList();
  void AddItem(const DB_AchievementsRow& row, int item);
  void AddInvestItem(const DB_AchievementsRow& row);
  void ScrollToAchievementBadge(MenuItemAchieve& mi);
  void SetBar(const Handle<Sprite>& bar, float fill);
  // The bars' full widths, read when the page starts: a fill stretches its sprite to its share.
  std::vector<std::pair<Handle<Sprite>, float>> barWidths_;
};

}  // namespace gh
