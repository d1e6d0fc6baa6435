// The Casino app of the phone: a slot machine with two kinds of spin. A standard spin costs 10 Deraravuv, or nothing
// once a day, and wins coins, a buff or 35 Deraravuv; a premium spin is bought in the store and wins 25 to 500
// Deraravuv. The reel steps for about two seconds and the outcome is drawn from a shuffle bag, so over each cycle of
// a bag the outcomes come exactly in their ticket counts.
//
// A spin is paid once whatever happens to its page: its kind is saved when it starts, a spin whose app is left pays at
// once, and one cut off by a quit pays at the next start.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "core/app_base.h"
#include "core/shuffle_bag.h"
#include "engine/scene/handle.h"

namespace gh {

class Label;
class Node;
class Sprite;

class AppCasino : public AppBase {
 public:
  enum class PageName : int { Main = 0, Info = 1, Standard = 2, Premium = 3 };
  enum class RewardType : int { Coin1 = 0, Coin2 = 1, Coin3 = 2, Passive = 3, Tap1 = 4, Hb1 = 5 };
  struct SpinEntry {
    std::string icon;
    int reward = 0;  // Deraravuv of a premium outcome
    RewardType rewardType = RewardType::Coin1;
  };
  // What a spin that has started will pay, as it is saved until it is paid.
  enum class PendingSpin : int { none = 0, standard = 1, premium = 2 };

  static constexpr float kSpinFPS = 0.1f;
  static constexpr int kSpinsTilDone = 20;

  // Set by the screen.
  Handle<Node> _goMainPage, _goSpinPage, _goInfoPage;
  Handle<Sprite> _IconSpin, _SlotMachine, _Veriduvi;
  Handle<Label> _LabelCost, _LabelReward, _LabelOdds3, _LabelOdds3Title, _LabelStandardSpin;
  Handle<Node> _BlockInput, _ButtonOddsParent;
  // The reel draws its symbols from sprites named after the icons with this in front.
  std::string reelSpritePrefix;

  static AppCasino* Instance();
  static bool OnDeviceBackButtonPressed();

  void Setup() override;
  void Start() override;
  void Init() override;
  void OnShown() override;
  void OnHidden() override;
  void Step(float dt) override;

  void Click_StandardSpin(Node* sender);
  void Click_PremiumSpin(Node* sender);
  void Click_Info(Node* sender);
  void Click_InfoOK(Node* sender);
  void Click_BackToMain(Node* sender);
  void Click_Spin();
  // A bought premium spin, from the store's grant.
  void OnPurchaseSpin();
  void StartPremiumSpin();
  void CheckOwnedSpins();

  PageName currentPage() const { return _currentPage; }
  bool spinning() const { return _bSpinning; }
  int OwnedSpins() const;

  // The bags, built on the first spin of the run (tests draw from them to check their odds).
  SpinEntry DrawStandard();
  SpinEntry DrawPremium();
  // The next symbol that the standard reel shows while it runs.
  SpinEntry DrawReelIcon();

 private:
  void OpenPage(Node* sender, PageName page);
  void UpdateMainPage();
  void UpdateStandardSpinCost();
  void SetUpPremiumPage();
  void StartSpin();
  void DoNextIcon();
  void FinishSpin();
  void PayPending(PendingSpin kind);
  void DoStandardRewards(const SpinEntry& se);
  void DoPremiumReward(const SpinEntry& se);
  void SetStandardIcon(const std::string& icon);
  void SetPremiumIcon(const std::string& icon);
  void SetReel(const std::string& icon, float scale);
  void SetReward(const std::string& text);
  void PulseReward();
  void BuildBags();
  void SaveOwnedSpins(int count);
  void SavePending(PendingSpin kind);
  float Now() const;
  Node* PageNode(PageName page) const;

  PageName _currentPage = PageName::Main, _lastPage = PageName::Main;
  bool _bSpinning = false;
  PendingSpin _spinKind = PendingSpin::none;
  float _timeTilNextIcon = 0;
  int _spins = 0, _iconCnt = 1;
  bool _grantedWhileSpinning = false;
  std::mt19937 _rng;
  std::optional<ShuffleBag<SpinEntry>> _shuffleStandard, _shufflePremium, _shuffleStdIcons;
};

}  // namespace gh
