// The three timed boosts (the investment buff, the tap buff and the turbo miner) and the HUD status labels they and
// the phone use. Buff times run on the game clock, so time spent closed does not count.
#include <algorithm>

#include "core/d.h"
#include "core/game_vars.h"
#include "core/gh_size.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/quorvel.h"
#include "core/time_span.h"
#include "engine/base/composite_format.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"

namespace gh {

namespace {
// These colours mark the label states: green for normal income and the tap prompt, yellow while
// income is raised, orange while it is lowered.
constexpr Color kIncomeGreen = Color::Rgb(0x00ff00);
constexpr Color kGainYellow = Color::Rgb(0xffff00);
constexpr Color kLoseOrange = Color::Rgb(0xf18600);
}  // namespace

// A positive iMod raises income, while zero or less starts the losing kind. Starting the same gain
// again adds time: with 3x running and 40 seconds left, another 3x for 60 seconds leaves 100. In
// other cases the time counts afresh from now.
void PanelMain::BuffStartPassive(float seconds, int iMod, bool bResume) {
  const float now = Now();
  if (iMod > 0 && !bResume) _neighbours->PlaySound("fanfare1_alt");
  // Read before _currentPassiveBuff is overwritten below, because both the time and the multiplier
  // depend on what was running.
  const bool gainRunning = _currentPassiveBuff == BuffPassiveType::GainPassive;
  if (gainRunning && _iPassiveBuffMod == iMod) {
    _timeBuffPassiveFinished += seconds;
    _neighbours->ShowPopup({.style = "Phone",
                            .title = "EXTENDED TIME",
                            .text = "Your existing Investment bonus was extended!",
                            .button2 = "OK!"});
  } else {
    _timeBuffPassiveFinished = now + seconds;
  }
  // A gain started over another gain keeps the larger multiplier, so 2x started over 5x stays at
  // 5x. A losing buff replaces whatever ran.
  _iPassiveBuffMod = iMod > 0 && gainRunning ? std::max(_iPassiveBuffMod, iMod) : iMod;
  _currentPassiveBuff = iMod > 0 ? BuffPassiveType::GainPassive : BuffPassiveType::LosePassive;
  const Color colour = iMod > 0 ? kGainYellow : kLoseOrange;
  MySettings::Save(SaveKeys::passiveBuffType, int(_currentPassiveBuff));
  MySettings::Save(SaveKeys::passiveBuffLeft, seconds);
  // The multiplier in force, which a resume must bring back.
  MySettings::Save(SaveKeys::passiveBuffMod, _iPassiveBuffMod);
  // Comes after the new type and multiplier are set, so that the income is worked out with them in
  // place.
  CalculatePassiveBTC();
  if (_LabelSpeed) {
    _LabelSpeed->SetColour(colour);
    _LabelSpeed->node().SetScale(1.1f);
    // Loops without end; BuffPassiveDone stops it by this id and puts the scale back to 1.
    Tween(_LabelSpeed->node()).Scale(0.9f, 0.5f).Ease(Ease::OutSine).Loops(-1, LoopType::Yoyo).Id("PulsatePassive");
  }
  if (_LabelInvestStatus) {
    // The label starts invisible. With the phone open it stays so until
    // StatusLabelsHideOrEnd(false) fades it in.
    _LabelInvestStatus->SetColour(colour.WithAlpha(0));
    if (!_neighbours->PhoneOpen()) Tween(*_LabelInvestStatus).Alpha(1, 0.5f);
  }
  BuffPassiveUpdate(true);
}

void PanelMain::BuffPassiveUpdate(bool) {
  if (!_LabelInvestStatus) return;
  // Held at zero, so that a frame drawn just after the finish time shows no negative time.
  const float left = std::max(0.0f, _timeBuffPassiveFinished - Now());
  _LabelInvestStatus->SetText(
      Format("{0}x Investment: {1}", _iPassiveBuffMod, Quorvel::TimeSpanString(TimeSpan::FromSeconds(left))));
}

// May be called with no buff running, as after a cloud restore. The label effects, the income and
// the event timer are then left alone, but the saved buff is still cleared and the recharge alert
// still sounds.
void PanelMain::BuffPassiveDone() {
  const BuffPassiveType was = _currentPassiveBuff;
  _currentPassiveBuff = BuffPassiveType::none;
  if (was != BuffPassiveType::none) {
    scene().tweens().Kill("PulsatePassive");
    if (_LabelSpeed) {
      _LabelSpeed->node().SetScale(1);
      _LabelSpeed->SetColour(kIncomeGreen);
    }
    // The type is already none here, so the income is worked out without the buff.
    CalculatePassiveBTC();
    // The next card event comes 45 to 90 game seconds after the buff ends.
    _timeTilNextEvent = Now() + RandomRange(45, 90);
  }
  if (_LabelInvestStatus) Tween(*_LabelInvestStatus).Alpha(0, 1);
  MySettings::Save(SaveKeys::passiveBuffType, int(BuffPassiveType::none));
  MySettings::Save(SaveKeys::passiveBuffLeft, 0.0f);
  BoxEnsureTime(2);
  OnRechargeAlert(RechargeAlertType::Investment);
}

void PanelMain::BuffStartTap(float seconds, float modifier) {
  const float now = Now();
  _currentTapBuff = BuffTapType::Tap;
  _currentTapBuffModifier = modifier;
  _timeBuffTapFinished = now + seconds;
  // Worked out once at the start: a tap value of 200 with modifier 5 gives 1000 for the buff.
  _biBuffTapValue = _biTapValue * modifier;
  // With a buff value of 1000 and 10 seconds, the bonus is 1000 * 10 * 12 = 120000. It is paid
  // when the popup closes, and the return below comes before the HUD is hidden, so BuffTapDone has
  // nothing to restore.
  if (_DebugFastMode) {
    // Balancing only: the whole buff is simulated at twelve taps a second.
    const double bonus = _biBuffTapValue * int(seconds) * 12;
    _DebugTimePassed += seconds;
    PopupRequest popup{
        .style = "Phone",
        .title = "TAP BUFF VALUE:",
        .text = Format("{0}\n\n{3:0}x Tap Val: {1}\n* 12/sec Taps\n* {2:0} Seconds", GHSize::Pretty(bonus, "{0:0.##}"),
                       GHSize::Pretty(_biTapValue, "{0:0.##}"), seconds, modifier),
        .button2 = "OK!",
        .paysOnClose = true};
    // The handle is checked in both callbacks, because the controller may be gone before the popup
    // closes or the delay ends.
    popup.callback = [self = Handle<PanelMain>(this), bonus](int, const std::string&) {
      if (!self) return;
      self->BitcoinChange(bonus);
      self->scene().Delay(*self, 0.1f, [self] {
        if (self) self->BoxSpawnCheck();
      });
    };
    _neighbours->ShowPopup(std::move(popup));
    _currentTapBuff = BuffTapType::none;
    return;
  }
  // What is hidden, muted or blocked from here on is brought back by BuffTapDone, so a change to
  // one needs its counterpart in the other.
  _neighbours->CloseAllPopups();
  _neighbours->SetCharacterTappable(false);
  _neighbours->ShowHUD(false);
  _neighbours->Notify("BundleIcon.VisibleForEvent", "false");
  if (_goTasksLabel) _goTasksLabel->SetShown(false);
  _neighbours->BoxCloseOrHide();
  // Starts at zero for each buff, since BuffTapDone reports this total as the amount mined.
  _biTapBuffTotal = 0;
  if (_LabelTopStatus) {
    // Ends a fade still waiting from TopStatusFade, which would otherwise make the prompt vanish
    // during the buff.
    scene().tweens().KillTarget(*_LabelTopStatus);
    _LabelTopStatus->node().SetShown(true);
    _LabelTopStatus->SetAlpha(1);
    _LabelTopStatus->SetText("TAP FAST NOW!");
    TextStyle style = _LabelTopStatus->style();
    style.size = 46;
    _LabelTopStatus->SetStyle(style);
    _LabelTopStatus->SetColour(kIncomeGreen);
    // Stops an earlier pulse and returns the scale to 1, so the new pulse starts from full size.
    OnFinished_LabelMinedHb();
    Tween(_LabelTopStatus->node()).Scale(0.8f, 0.5f).Ease(Ease::OutSine).Loops(-1, LoopType::Yoyo).Id("PulsateTop");
  }
  _neighbours->MuteMusicAndAmbience(true);
  if (_neighbours->MusicEnabled()) _neighbours->BonusTapLoop(true);
}

void PanelMain::BuffTapStatusUpdate(bool) {
  if (!_LabelTopStatus) return;
  _LabelTopStatus->SetText(Format("TAP FAST NOW!\n{0}x Tap - {1:F2}s", _currentTapBuffModifier,
                                  std::max(0.0f, _timeBuffTapFinished - Now())));
}

// Undoes BuffStartTap, shows the total mined for a few seconds, then gives boxes, events and
// waiting popups their turn.
void PanelMain::BuffTapDone() {
  _neighbours->SetCharacterTappable(true);
  _neighbours->ShowHUD(true);
  _neighbours->Notify("BundleIcon.VisibleForEvent", "true");
  if (_goTasksLabel) _goTasksLabel->SetShown(true);
  _neighbours->BonusTapLoop(false);
  _neighbours->MuteMusicAndAmbience(false);
  _neighbours->PlaySound("fanfare1_alt");
  if (_LabelTopStatus) {
    scene().tweens().Kill("PulsateTop");
    OnFinished_LabelMinedHb();
    _LabelTopStatus->SetText(Format("You mined {0} !", GHSize::Pretty(_biTapBuffTotal, "{0:0.##}")));
    TopStatusFade();
  }
  // Cleared before boxes, events and the next popup are let back in, so that they find no tap buff
  // running.
  _currentTapBuff = BuffTapType::none;
  BoxEnsureTime(2);
  EventEnsureTime(5);
  _neighbours->BoxSetVisible(true);
  _neighbours->ShowNextPopup();
}

// A new start replaces the time left instead of adding to it: 30 seconds started with 50 left
// gives 30.
void PanelMain::BuffTurboMinerStart(float seconds, int iMod, bool) {
  _timeBuffTurboMinerFinished = Now() + seconds;
  _iBuffTurboMinerMod = iMod;
  MySettings::Save(SaveKeys::buffTurboMinerLeft, seconds);
  MySettings::Save(SaveKeys::buffTurboMinerMod, iMod);
}

// Only the finish time and its saved value are cleared; the multiplier keeps its last value.
void PanelMain::BuffTurboMinerDone() {
  _timeBuffTurboMinerFinished = 0;
  MySettings::Save(SaveKeys::buffTurboMinerLeft, 0.0f);
  OnRechargeAlert(RechargeAlertType::TurboMiner);
}

// The sound and the button pulse come with every type, the spoken line only with the two named
// here.
void PanelMain::OnRechargeAlert(RechargeAlertType type) {
  if (type == RechargeAlertType::Investment)
    _neighbours->Say("Uh oh, market is crashing, recharge with a Market Spike supercharge!", false);
  else if (type == RechargeAlertType::TurboMiner)
    _neighbours->Say("Turbo Miner needs recharging!", false);
  _neighbours->PlaySound("PowerDown");
  if (Node* button = _btnSupercharge.get()) {
    // A second alert during a pulse restarts it, instead of having two tweens pull at one scale.
    scene().tweens().KillTarget(*button);
    button->SetScale(2.5f);
    Tween(*button)
        .Scale(1.5f, 0.2f)
        .Ease(Ease::OutSine)
        .Loops(25, LoopType::Yoyo)
        .Id("PulsateSupercharge")
        .OnComplete([handle = Handle<Node>(button)] {
          // An odd number of back-and-forth loops ends at 1.5, so the button is set to its resting
          // scale of 2 here.
          if (handle) handle->SetScale(2);
        });
  }
}

void PanelMain::StatusLabelsHideOrEnd(bool bHide) {
  if (_TaskLineTouch) _TaskLineTouch->SetTakesInput(!bHide);
  if (bHide) {
    if (_LabelTopStatus) {
      // Without this, a fade in progress would go on writing the alpha after it is set to 0.
      scene().tweens().KillTarget(*_LabelTopStatus, TweenChannel::Alpha);
      _LabelTopStatus->SetAlpha(0);
    }
    if (_currentPassiveBuff != BuffPassiveType::none && _LabelInvestStatus) Tween(*_LabelInvestStatus).Alpha(0, 0.2f);
    if (Node* task = _goTasksLabel.get()) {
      scene().tweens().KillTarget(*task);
      // The move below is relative, so starting from the origin keeps repeated hides from pushing
      // the line ever further left.
      task->SetPosition({});
      Tween(*task).MoveBy({-530, 0}, 0.7f).Ease(Ease::OutQuint);
    }
    if (_LabelTapStatus) _LabelTapStatus->node().SetShown(false);
    return;
  }
  // Only the node is shown; the alpha stays as it was, so a message hidden at alpha 0 does not
  // come back.
  if (_LabelTopStatus) _LabelTopStatus->node().SetShown(true);
  if (_currentPassiveBuff != BuffPassiveType::none && _LabelInvestStatus) Tween(*_LabelInvestStatus).Alpha(1, 0.5f);
  if (Node* task = _goTasksLabel.get()) {
    scene().tweens().KillTarget(*task);
    task->SetPosition({});
  }
  if (_LabelTaskStatus) {
    _LabelTaskStatus->SetAlpha(0);
    Tween(*_LabelTaskStatus).Alpha(1, 0.5f);
  }
  if (_LabelTapStatus) _LabelTapStatus->node().SetShown(true);
}

void PanelMain::TapStatusHide(bool hide) {
  if (!_LabelTapStatus) return;
  // A label already fully at the wanted alpha gets no new tween, which makes repeated calls
  // harmless.
  const float alpha = _LabelTapStatus->alpha();
  if (hide && alpha != 0)
    Tween(*_LabelTapStatus).Alpha(0, 0.2f);
  else if (!hide && alpha != 1)
    Tween(*_LabelTapStatus).Alpha(1, 0.5f);
}

void PanelMain::OnFinished_LabelMinedHb() {
  if (!_LabelTopStatus) return;
  scene().tweens().KillTarget(_LabelTopStatus->node(), TweenChannel::Scale);
  _LabelTopStatus->node().SetScale(1);
}

void PanelMain::TopStatusFade() {
  // Shown at once, held, then faded out: the label's fade animation played from the start.
  if (!_LabelTopStatus) return;
  _LabelTopStatus->node().SetShown(true);
  _LabelTopStatus->SetAlpha(1);
  // Three seconds of hold and one of fading, so the message is gone after four.
  Tween(*_LabelTopStatus).Alpha(0, 1).Delay(3);
}

}  // namespace gh
