// The welcome-back popup: the controller hands it what the investments earned while the player was away, it counts
// the amount up, offers a rewarded video that doubles it and pays it as one coin flying from the character. While it
// is up no other surprise shows and the phone stays shut (the controller's spawn gate reads isVisible).
//
// The controller banks the amount as uncollected until this popup pays it, so quitting with the popup open loses
// nothing and pays nothing twice. A later amount that arrives while the popup is up is added, undoubled, to the one
// on screen; an amount that the controller has meanwhile credited elsewhere (an era change, a restore) is not paid
// again.
#pragma once

#include <cstdint>

#include "core/game_era.h"
#include "core/singleton.h"
#include "engine/scene/handle.h"

namespace gh {

class Label;
class Node;
enum class SoundName : int;

class OfflineRewards : public Singleton<OfflineRewards> {
 public:
  static constexpr int kCountSteps = 30;
  static constexpr float kQueueRetrySeconds = 1;

  static bool isVisible();
  static bool isWatching();

  // Set by the screen.
  Handle<Node> panel, goWindowMain, goWindowAdCollect;
  Handle<Label> lblBitcoins, lblBitcoinDouble, lblAdBitcoins, lblAdBitcoinsDouble, lblLoading;
  Handle<Node> ButtonEnabled, ButtonStartingAd, ButtonLoading;

  double Balance = 0;      // what a collect pays; doubled in place after a watched video
  int64_t PausedSecs = 0;  // how long the player was away
  float _fQueueTime = 0;   // game time of the next try to display; 0 when none is waiting
  SoundName SoundCount{};  // the tick of the count-up, set up as the talking tick

  void Setup() override;
  void Start() override;
  void Step(float dt) override;

  // Offers the controller's uncollected total for that many seconds away.
  void Show(double dReward, int64_t lPaused);

  void Click_Watch();
  void Click_Close();
  void Click_AdCollect();

 private:
  void QueueShow();
  Sequence CountBitcoinsCR();
  void FadeInWatchAd();
  void TryShowVideo();
  void OnVideoDone(int result);
  void OnFailurePopupClosed();
  void ShowAdCollect();
  void AwardOffline();
  void Close();
  void Track(int state, double amount) const;
  float Now() const;

  bool _visible = false;
  bool _watching = false;
  bool _counted = false;  // the count-up has ended and the label shows Balance
  bool _doubled = false;  // the video paid off and the second window is up
  double _banked = 0;     // the controller's uncollected total that this popup stands for, undoubled
  GameEra _era = GameEra::none;
  uint64_t _countUp = 0;
};

// An earlier form of the welcome back: amounts add up in a running total, a "CLAIM" icon waits in the HUD, and a tap
// on it opens a queued dialog that offers the doubling video. Nothing in the game feeds it any more.
class OfflineRewardsOld : public Singleton<OfflineRewardsOld> {
 public:
  enum class ThisState { none, queued, visible, open };

  Handle<Node> claimIcon;  // set by the screen

  ThisState state() const { return _state; }
  double total() const { return _total; }

  void Setup() override;
  void Start() override;
  void Step(float dt) override;

  void SpawnOffline(double biReward, int64_t pausedSecs);
  void Click_Claim();

 private:
  void OnDialog(int button);
  void OnVideo(int result);
  void Pay(double amount);
  void Finish();

  ThisState _state = ThisState::none;
  double _total = 0;
  int64_t _pausedSecs = 0;
  float _nextTry = 0;
};

}  // namespace gh
