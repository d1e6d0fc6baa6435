/*
 * Keeps a timed boost running and shows it in a window. AdBoost turns a countdown into a value of
 * 0 or 1 that other code reads through statics, has PanelMain recompute when the value may have
 * changed, and saves the end time so that Start can rebuild the timer. BoostPanel keeps no boost
 * state of its own: while shown it polls TimeLeft about once a second, and a finished video comes
 * back through WatchedAd, which starts or lengthens the countdown.
 */
#include "economy/boost/ad_boost.h"

#include <cmath>

#include "core/d.h"
#include "core/date_time_timer.h"
#include "core/game_text.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/timer_manager.h"
#include "core/unix_time_calculator.h"
#include "engine/base/composite_format.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_system.h"
#include "goals/video_mediation.h"

namespace gh {

namespace {

DateTime LocalNow() {
  const TimerManager* timers = TimerManager::InstanceIfAny();
  return timers ? timers->Clock().Now() : DateTime();
}

}  // namespace

AdBoost::AdBoost() = default;
AdBoost::~AdBoost() = default;

float AdBoost::BoostValue() {
  const AdBoost* boost = InstanceIfAny();
  return boost ? boost->_boostValue : 0;
}

TimeSpan AdBoost::TimeLeft() {
  const AdBoost* boost = InstanceIfAny();
  return boost ? boost->_timeLeft : TimeSpan();
}

// A saved boost resumes with what is left of it; one that ended while the game was closed is switched off.
void AdBoost::Start() {
  // Without the key no boost was ever saved. TimerDone stores false under it instead of removing
  // it, so from then on the saved end decides.
  if (!MySettings::HasKey(SaveKeys::boostTimeActive)) return;
  const int endSeconds = MySettings::Load(SaveKeys::boostTimeRemaining, 0);
  const TimeSpan remaining = UnixTimeCalculator::FromUnixTime(endSeconds) - LocalNow();
  // An end 3600 seconds ahead restarts the timer with one hour; an end 60 seconds ago gives -60
  // and falls through to the switch-off.
  if (remaining.TotalSeconds() > 0) {
    StartTimer(remaining);
    return;
  }
  TimerDone();
  Recompute();
}

// Replaces any earlier timer. Without a timer manager it returns before touching the state or the
// save.
void AdBoost::StartTimer(TimeSpan duration) {
  TimerManager* timers = TimerManager::Instance();
  if (!timers) return;
  _timer = std::make_unique<DateTimeTimer>(*timers, duration, TimeSpan::FromHours(kMaxHours));
  // Both callbacks hold a handle instead of this, so one that fires after the boost object is gone
  // does nothing.
  _timer->SetOnDone([self = Handle<AdBoost>(this)] {
    if (self) self->TimerDone();
  });
  _timer->SetOnUpdate([self = Handle<AdBoost>(this)] {
    if (self) self->OnUpdate();
  });
  _timer->StartTimer();
  _timerActive = true;
  // Set before Recompute, because the controller's sums take the boost from BoostValue.
  _boostValue = 1;
  _timeLeft = _timer->TimeLeft();
  Recompute();
  SaveEnd();
}

// A further video lengthens the timer's whole duration by four hours and counts it from now.
void AdBoost::WatchedAd() {
  if (_timerActive && _timer) {
    _timer->ChangeDuration(TimeSpan::FromHours(kHoursPerVideo));
    _timeLeft = _timer->TimeLeft();
    Recompute();
    // The end has moved, so it is saved again; otherwise a restart would resume with the earlier
    // one.
    SaveEnd();
    return;
  }
  StartTimer(TimeSpan::FromHours(kHoursPerVideo));
}

void AdBoost::OnUpdate() {
  if (!_timer) return;
  const TimeSpan left = _timer->TimeLeft();
  _timeLeft = left.TotalSeconds() < 0 ? TimeSpan() : left;
}

// Leaves the _timer object alive: this also runs from that timer's own done callback, and freeing
// it there would destroy the callback in mid-call. WatchedAd therefore checks _timerActive as well
// as the pointer.
void AdBoost::TimerDone() {
  _timerActive = false;
  _boostValue = 0;
  _timeLeft = TimeSpan();
  Recompute();
  MySettings::Save(SaveKeys::boostTimeActive, false);
}

void AdBoost::Recompute() {
  if (PanelMain* main = PanelMain::InstanceIfAny()) {
    main->CalculatePassiveBTC();
    main->Software_SetTapValue();
  }
}

void AdBoost::SaveEnd() {
  if (!_timer) return;
  MySettings::Save(SaveKeys::boostTimeRemaining, int(UnixTimeCalculator::ToUnixTime(_timer->EndTime())));
  MySettings::Save(SaveKeys::boostTimeActive, true);
}

// ---- The window ----

bool BoostPanel::isActive() {
  const Scene* scene = Scene::Current();
  const BoostPanel* panel = scene ? scene->Find<BoostPanel>() : nullptr;
  return panel && panel->_isActive;
}

std::string BoostPanel::TimeLeftText(TimeSpan left) {
  // Rounds down so that the minutes are not counted twice: 14399 seconds is 3.9997 hours and reads
  // 3H 59M 59S.
  const int64_t hours = int64_t(std::floor(left.TotalHours()));
  return Format("{0}H {1}M {2}S", hours, left.Minutes(), left.Seconds());
}

void BoostPanel::Setup() {
  EnableSteps();
  if (UiSystem* ui = scene().Find<UiSystem>()) ui->OnBack.Subscribe(*this, &BoostPanel::OnBackKey);
}

void BoostPanel::OnBackKey() {
  if (!_isActive) return;
  if (GameText* words = GameText::InstanceIfAny()) {
    const PlayScreenState state = words->State();
    if (state.popupShowing || state.popupBusy) return;
  }
  scene().AtEndOfFrame(*this, [self = Handle<BoostPanel>(this)] {
    if (self) self->CloseWindow();
  });
}

void BoostPanel::Start() {
  // Remembered because CloseWindow slides the body 800 to the left and OpenWindow has to put it
  // back.
  if (Node* body = window.get()) _defaultPosition = body->position();
  if (Node* panel = Panel.get()) panel->SetShown(false);
}

void BoostPanel::Step(float dt) {
  const Node* panel = Panel.get();
  if (!panel || !panel->IsShown()) return;
  if (_updateTimer >= 1) {
    _updateTimer = 0;
    UpdateIfAd();
  } else {
    _updateTimer += dt;
  }
}

void BoostPanel::UpdateIfAd() {
  const TimeSpan left = AdBoost::TimeLeft();
  if (Label* label = timeLeftLabel.get()) label->SetText(TimeLeftText(left));
  if (Sprite* bar = progressBar.get()) {
    // Four hours left is 14400 / 86400, a sixth of the full width. At zero the bar is hidden, and
    // its width never goes below 1.
    const float share = std::min(1.f, float(left.TotalSeconds() / AdBoost::kBarFullSeconds));
    bar->node().SetShown(share > 0);
    bar->SetSize({std::max(progressFullWidth * share, 1.f), bar->size().y});
  }
  VideoMediation* ads = VideoMediation::InstanceIfAny();
  const bool available = ads && ads->VideoOffersAvailable();
  if (Button* watch = watchButton.get()) watch->SetEnabled(available);
  if (Node* noAd = noAdAnim.get()) noAd->SetShown(!available);
}

void BoostPanel::OpenWindow() {
  _isActive = true;
  _updateTimer = 0;
  UpdateIfAd();
  Node* body = window.get();
  if (!body) return;
  // Stops a closing animation still in flight, which would go on shrinking the body and hide Panel
  // when it ended.
  scene().tweens().KillTarget(*body);
  if (Node* panel = Panel.get()) panel->SetShown(true);
  if (Node* tint = backgroundTint.get()) tint->SetShown(true);
  body->SetScale(0.f);
  body->SetRotation(0);
  body->SetPosition(_defaultPosition);
  Tween(*body).Scale(1, 0.75f).Ease(Ease::OutBounce);
}

void BoostPanel::CloseWindow() {
  if (!_isActive) return;
  // Cleared before the half-second animation, so the window counts as closed at once and a second
  // call does nothing.
  _isActive = false;
  if (Node* tint = backgroundTint.get()) tint->SetShown(false);
  Node* body = window.get();
  if (!body) return;
  scene().tweens().KillTarget(*body);
  Tween(*body).MoveBy({-800, 0}, 0.5f).Ease(Ease::Linear);
  Tween(*body).Scale(0, 0.5f).Ease(Ease::Linear);
  Tween(*body).Rotate(body->rotation() - 360, 0.5f).Ease(Ease::Linear).OnComplete([panel = Panel] {
    if (Node* shown = panel.get()) shown->SetShown(false);
  });
}

void BoostPanel::PressedWatchButton() {
  VideoMediation* ads = VideoMediation::InstanceIfAny();
  // Asked again at the press, since the button's state can be up to a second old.
  if (!ads || !ads->VideoOffersAvailable()) return;
  ads->ShowVideo(MyAdLocation::adBoost, MyVideoProviders::all, [self = Handle<BoostPanel>(this)](int result) {
    if (result != 1) return;
    // The reward does not depend on the window: the handle guards just the refresh, so a panel
    // destroyed during the video costs the player nothing.
    if (AdBoost* boost = AdBoost::Instance()) boost->WatchedAd();
    if (self) self->UpdateIfAd();
  });
}

}  // namespace gh
