// The achievements' rules and their banner. The game tells it what the player did (bought an investment or a DorOzevo
// version, opened a box, switched a room item, reinvested) and ticks it once a second for the balance and tap goals;
// each tier reached is saved, reported and announced by a banner that slides in beside the play screen. The banner
// queue also carries the task system's "TASK COMPLETE" notices (first in line) and information such as a newly
// opened era, at most six waiting. It sums the coin bonus of the tiers reached, keeps the Achievements app's badge
// and answers the Investments page's tier questions from the page's counters.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "data/achievements/achievement_type.h"
#include "engine/base/math.h"
#include "engine/scene/handle.h"

namespace gh {

class Label;
class MenuItemAchieve;
class Node;
class PanelMainNeighbours;
class Sprite;
struct AchievementModel;
struct InvestmentEntry;
struct UpgradeEntry;

class AchievementSystem : public Singleton<AchievementSystem> {
 public:
  enum class AchvEntryType : int { info = 0, achievement = 1, task = 2 };
  struct AchvEntry {
    std::string name;
    std::string title;
    std::function<void()> action;  // run when the banner is pressed; may be empty
    AchvEntryType type = AchvEntryType::info;
  };
  static constexpr size_t kMaxWaiting = 6;
  static constexpr float kSlide = 301;  // from the resting place, off the screen's left, into view
  static constexpr float kShowSeconds = 4;

  void Setup() override;
  void Start() override;

  // ---- Event checks ----
  void OnSoftwarePurchase();
  void OnUpgradeInv();
  void OnBoxOpen();
  void OnLoseInvestment();
  void OnResetGame();
  void OnPurchase(const InvestmentEntry& ie, bool bStartup);
  void CheckUnlockInvestAchievement(const InvestmentEntry& ie, bool bStartup);
  void CheckPurchaseCounts();
  void OnSwitchRoomItem(const UpgradeEntry& ue);
  // ---- Timed checks, from the controller's second ----
  void OnSecondCheck();
  void OnTapsPerSecond(float tapsPerSec);
  // A returning player's start: every event check once, then the coins recomputed.
  void SyncEverything();

  // ---- Unlocking ----
  MenuItemAchieve* FindAchievementByType(AchievementType type);
  void QuietUnlock(MenuItemAchieve& mi);
  void UnlockActual(MenuItemAchieve& mi, bool bShowBanner, bool bReportToGC);
  void StandardUnlock(MenuItemAchieve& mi) { UnlockActual(mi, true, true); }
  void InvestAchievementUnlock(AchievementModel& mi, bool bStartup);

  // The achievements' share of the global coin multiplier: the current tier's bonus of each row, as a fraction.
  double GetAwardBonuses();
  double _currentBonusTotal = 0;  // the same in percent, for the Stats page

  // ---- The Investments page's tier display ----
  int GetInvestNumberForNextTier(const InvestmentEntry& ie) const;
  int GetInvestNumberForLastTier(const InvestmentEntry& ie) const;
  bool IsInvestAtMax(const InvestmentEntry& ie) const;

  // The Achievements app's badge, kept here so that it is right while the page is closed.
  static void BadgeEnable(bool enable);
  bool isBadgeVisible = false;

  // ---- The banner queue ----
  static void ShowTask(std::string name, std::function<void()> action = {});
  static void ShowAchievement(std::string name, std::function<void()> action = {});
  static void ShowInfo(std::string title, std::string name, std::function<void()> action = {});
  void Show(AchvEntryType type, std::string title, std::string name, std::function<void()> action);
  void ShowNext();
  void CloseWindow(bool bSave, bool bShowNext);
  void SaveForLater(AchvEntry ae);
  static void ClearQueueAndClose();
  void Clicked();
  void Click_Close() { Clicked(); }
  void OnPress(bool isDown);
  void UpdateParentPosition();
  void OnPhoneOpen();
  void OnPhoneClose();

  // ---- Developer tools ----
  void DebugTestUnlock(AchievementType type, bool bQuiet, bool bRelock);
  void Debug_UnlockEverything();
  void Debug_LockEverything();

  // The page's rows are about to go (era change, reset): nothing may hold on to them.
  void ForgetRows();
  int RandomInt(int lo, int hiExclusive);

  // Set by the screen: the banner, its texts, icon and plate, and the two heights it rests at.
  Handle<Node> _goParent, goTopBos, goTaskLabelPos;
  Handle<Label> _LabelTitle, _LabelContents;
  Handle<Sprite> _Icon, _WindowBG;

  bool isVisible = false;
  std::function<void()> aDone;
  std::vector<AchvEntry> lEntries;
  AchvEntry currentEntry;
  bool hasCurrentEntry = false;
  Vec2 v3TopPos, v3BottomPos, v3LastTween;
  int _tapFastTimes = 0;

 private:
  Sequence BannerCR(AchvEntry entry);
  void ReportToAnalytics(const MenuItemAchieve& mi);
  void CheckMineVersion(MenuItemAchieve& mi);
  bool PhoneOrCustomizerOpen() const;
  PanelMainNeighbours* Around() const;
  std::vector<MenuItemAchieve*> Rows() const;

  Handle<MenuItemAchieve> _mi_BUYX, miTapFast;
  uint64_t _bannerSequence = 0;
  std::mt19937 _rng;
};

}  // namespace gh
