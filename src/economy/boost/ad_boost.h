// The video boost: each rewarded video watched in the boost window adds four hours, up to a day, during which the
// controller's coin multiplier gains 1.0. The end is kept on the device's local clock, so the boost runs on while the
// game is closed and resumes at the next start. BoostPanel is its window: the time left, a bar of the day and the
// button that plays the video.
#pragma once

#include <memory>
#include <string>

#include "core/singleton.h"
#include "core/time_span.h"
#include "engine/scene/handle.h"

namespace gh {

class Button;
class DateTimeTimer;
class Label;
class Node;
class Sprite;

class AdBoost : public Singleton<AdBoost> {
 public:
  static constexpr double kHoursPerVideo = 4;
  static constexpr double kMaxHours = 24;
  static constexpr double kBarFullSeconds = 86400;

  AdBoost();
  ~AdBoost() override;

  // 1 while the boost runs, else 0; what the controller's multiplier adds.
  static float BoostValue();
  // Time left, never negative.
  static TimeSpan TimeLeft();

  void Start() override;

  void WatchedAd();
  void TimerDone();
  void OnUpdate();

  bool timerActive() const { return _timerActive; }

 private:
  // A running timer of that duration; the boost is on afterwards.
  void StartTimer(TimeSpan duration);
  void Recompute();
  void SaveEnd();

  float _boostValue = 0;
  TimeSpan _timeLeft;
  bool _timerActive = false;
  std::unique_ptr<DateTimeTimer> _timer;
};

class BoostPanel : public Component {
 public:
  // Set by the screen.
  Handle<Node> Panel, window, backgroundTint, noAdAnim;
  Handle<Label> timeLeftLabel;
  Handle<Sprite> progressBar;  // its width follows the day's share left
  float progressFullWidth = 0;
  Handle<Button> watchButton;

  // From OpenWindow to CloseWindow: no card event comes up over it.
  static bool isActive();

  // "{0}H {1}M {2}S" with the whole hours of the span, so a full day reads 24H.
  static std::string TimeLeftText(TimeSpan left);

  void Setup() override;
  void Start() override;
  void Step(float dt) override;

  void OpenWindow();
  void CloseWindow();
  void PressedWatchButton();
  void PressedExitButton() { CloseWindow(); }
  // The device's back key closes the window, unless a popup stands over it. The window closes once the key has
  // been heard everywhere, so that no other listener takes it as a back key on the play screen.
  void OnBackKey();
  void UpdateIfAd();

 private:
  Vec2 _defaultPosition;
  float _updateTimer = 0;
  bool _isActive = false;
};

}  // namespace gh
