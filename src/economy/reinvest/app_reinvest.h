// The Reinvest app: from software version 25.0 the player restarts the era for a lasting coin bonus (each reinvest
// adds 20 % while in that era), and every milestone of reinvests reveals one of the era's reward items, in an order
// fixed by the player's seed. A reveal not yet due can be bought early with Deraravuv. Revealed items stay unlocked
// through later reinvests, can be placed in the room and add their bonus to the coin multiplier.
//
// A reveal runs on the controller's sequences, so it goes on when the phone closes; while it runs, neither the reveal
// nor the early-unlock button does anything, and an era change ends it with the item already saved as revealed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/app_base.h"
#include "core/time_span.h"
#include "data/upgrade_entry.h"
#include "economy/reinvest/reinvest_rules.h"

namespace gh {

class Button;
class Label;
class MenuItemUpgrades;
class Sprite;

class AppReinvest : public AppBase {
 public:
  struct ReinvestEntry {
    int riTotal = 0;  // reinvests at which this entry's item becomes due
  };
  // One reward row: the room-item row bound to the era's entry, and a copy of that entry. The copy outlives the
  // era's list, which an era change rebuilds before this app hears of it.
  struct Row {
    Handle<MenuItemUpgrades> item;
    UpgradeEntry entry;
    Node* node() const;
  };

  static AppReinvest* Instance();

  // ---- Set by the screen ----
  // Makes one reward row under the grid, named as given; the screen owns its look.
  std::function<MenuItemUpgrades&(Node& grid, const std::string& name)> MakeRow;
  // Paints a button's face green (true) or grey.
  std::function<void(Button&, bool green)> PaintButton;
  Handle<Node> gridMenu;
  Handle<Button> ButtonReinvest;
  Handle<Label> LabelRIStatus, LabelCol1, LabelCol2, LabelCol3, LabelHBUnlock, LabelUnlockStatus;
  Handle<Node> goButtonHBUnlock, goButtonUnlock;
  Handle<Label> LabelButtonUnlock;
  Handle<Button> ButtonUnlock;
  Handle<Node> goUnlockProgress, goUnlockAllProgress;
  Handle<Label> LabelUnlockProgress, LabelUnlockAllProgress;
  Handle<Sprite> SpriteUnlockProgress, SpriteUnlockAllProgress;
  Handle<Node> _UnlockPanel;
  Handle<Sprite> _UnlockIcon;
  Handle<Label> _UnlockLabel;
  Handle<Sprite> SpriteUnlockHb;
  float unlockPanelY = 363;  // the reveal panel slides in from the left to x 0 at this height
  float barWidth = 200;      // the progress bars' full width; they grow from their left end

  // ---- State ----
  std::vector<Row> menuItems;
  std::vector<ReinvestEntry> reList;
  int64_t hbCurrentUnlockCost = 250;
  int riCurrentNeeded = 0;

  void Init() override;
  void OnShown() override;
  void Clicked(Object* item) override;

  void UpdateReinvest();
  void Click_Reinvest();
  void Click_UnlockItem();
  void Click_UnlockNow();
  void Click_HelpMain();
  void Click_JumpToTop();
  void OnEraChange();
  double GetUnlockedBonus() const;
  void UnlockNextItem();
  void UnlockNextItemActual();
  bool TryUnlockItem(Row& row);
  Sequence UnlockItemAnimationCR(int revealed, Handle<AppReinvest> self);
  void UpdateListAfterUnlock();
  void BuyUnlockNow();
  void CreateItemList();
  void CreateReinvestTable();
  static bool OnDeviceBackButtonPressed() { return false; }
  static TimeSpan GetTimeSinceLastReinvest();
  static int64_t ReinvestsToTokens(int ri);
  void DebugReset(std::vector<UpgradeEntry*> ueList);

  // Where the unlock area stands now.
  ReinvestRules::Progress Measure() const;
  bool isRevealing() const { return _revealing; }
  int Revealed() const;

 private:
  bool IsUnlocked(const UpgradeEntry& ue) const;
  void SetUnlocked(Row& row, bool unlocked);
  void EndReveal();

  bool _revealing = false;
  uint64_t _revealSequence = 0;
  int _scrollRow = -1;
};

}  // namespace gh
