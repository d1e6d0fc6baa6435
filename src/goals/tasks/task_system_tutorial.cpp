// The tutorial side of the tasks: the floating task window, the four scripts, the forced clicks and the bottom bar.
#include <algorithm>

#include "core/coin_spawn_collider.h"
#include "core/d.h"
#include "core/game_vars.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/smart_phone.h"
#include "data/game_db.h"
#include "data/investment_entry.h"
#include "engine/scene/scene.h"
#include "engine/scene/sequence.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "goals/tasks/task_system.h"
#include "services/quorvel_analytics.h"

namespace gh {

namespace {

// Steps the floating window through the tutorial and keeps the player on one button at a time. A
// StartTask method sets its goal and, by _currentTaskStage, shows the window, takes it away or
// starts a forced click. Presses on the window reach Click_Window, which goes by _windowState to
// show the next text, call CompleteTask or go on to ProcessTask. A forced click locks the other
// buttons, points the hand and arms its target; the press on it unlocks them and can start the
// next click. _windowLeaving and _tutClickSerial keep late presses and old subscriptions from
// taking a step.
PanelMain* Main() { return PanelMain::InstanceIfAny(); }

void PlaySound(std::string_view name, float volume = 1, float pitch = 1) {
  if (PanelMain* main = Main()) main->neighbours().PlaySound(name, volume, pitch);
}

void SetScrollsFrozen(Node* a, Node* b, bool frozen, bool reset) {
  for (Node* node : {a, b}) {
    ScrollView* view = node ? node->Get<ScrollView>() : nullptr;
    if (!view) continue;
    if (reset) view->ResetPosition();
    view->SetFrozen(frozen);
  }
}

}  // namespace

// ---- The window ----

void TaskSystem::ResetObjects() {
  // Blanks the window before a caller shows its own parts, so it has to run first: StartTask_0
  // shows the tap hand after it, and the other order would hide the hand again.
  if (Node* root = _goParent.get()) root->SetPosition({0, 200});
  if (Node* hand = _sprHandTap.get()) hand->SetShown(false);
  if (Node* part = _goTaskParent.get()) part->SetShown(false);
  if (Label* label = _LabelContents.get()) {
    label->node().SetShown(true);
    label->SetText("");
  }
  if (Node* check = _sprCheck.get()) check->SetShown(false);
}

void TaskSystem::WindowOn(TaskWindowState state) {
  _windowState = state;
  // Cleared here because killing the exit tweens below also drops the completion that would have
  // cleared it, and Click_Window ignores presses while it is set.
  _windowLeaving = false;
  if (state == TaskWindowState::task) PlaySound("fanfare1");
  Node* root = _goParent.get();
  Node* fg = WindowFG.get();
  // The last window's exit must not hide this one: its tweens go, completions and all.
  if (fg) scene().tweens().KillTarget(*fg);
  if (root) {
    scene().tweens().KillTarget(*root);
    root->SetShown(true);
  }
  CoinSpawnCollider::StopAutoTap();
  if (!fg) return;
  fg->SetScale(0);
  fg->SetPosition({});
  fg->SetRotation(0);
  Tween(*fg).Scale(1, 0.5f).Ease(Ease::OutQuint);
  if (Sprite* bg = _sprBG.get())
    if (Button* press = bg->node().Get<Button>()) press->SetSize(bg->size());
}

void TaskSystem::WindowOff() {
  Node* fg = WindowFG.get();
  Node* root = _goParent.get();
  // Presses are ignored from here until gone runs. The state keeps its value during the
  // half-second flight and becomes none only when that ends, or at once if no window is up.
  _windowLeaving = true;
  auto gone = [self = Handle<TaskSystem>(this)] {
    if (!self) return;
    if (Node* r = self->_goParent.get()) r->SetShown(false);
    self->_windowState = TaskWindowState::none;
    self->_windowLeaving = false;
  };
  if (!fg || !root || !root->IsShown()) {
    gone();
    return;
  }
  PanelMain* main = Main();
  Label* line = main ? main->_LabelTaskStatus.get() : nullptr;
  // The place of the HUD task line in the space of the window's parent, so that the window seems
  // to fly into the line; without the line it heads for a fixed point below.
  const Vec2 target = line ? fg->parent()->WorldToLocal(line->node().WorldPosition()) : Vec2{0, -400};
  Tween(*fg).Move(target, 0.5f);
  Tween(*fg).Scale(0, 0.5f);
  Tween(*fg).Rotate(fg->rotation() - 360, 0.5f).OnComplete(std::move(gone));
}

// Sends the window off to the left and, unlike WindowOff, leaves _windowState as it was.
void TaskSystem::AnimateOff() {
  Node* fg = WindowFG.get();
  Node* root = _goParent.get();
  if (!fg || !root || !root->IsShown()) return;
  _windowLeaving = true;
  Tween(*fg).MoveBy({-800, 0}, 0.5f);
  Tween(*fg).Scale(0, 0.5f);
  Tween(*fg).Rotate(fg->rotation() - 360, 0.5f).OnComplete([self = Handle<TaskSystem>(this)] {
    if (!self) return;
    if (Node* r = self->_goParent.get()) r->SetShown(false);
    self->_windowLeaving = false;
  });
}

void TaskSystem::Event_OnPressDown() {
  PanelMain* main = Main();
  // A press that comes while the idle timer is still this low counts as part of a run of fast taps
  // and does not step the window.
  if (main && main->_timeIdleTimer <= GameVars::MinTimeIgnoreFastTaps) return;
  Click_Window();
}

void TaskSystem::Click_Window() {
  // The first press during typing only asks for the whole text: AnimateTextCR sees the cleared
  // flag, writes the rest and ends. The window moves on with the next press.
  if (_bAnimatingText) {
    _bAnimatingText = false;
    return;
  }
  // A press while the window leaves would take a step that nobody sees.
  if (_windowLeaving) return;
  PlaySound("UIClickTap2");
  const std::string text1 = _currentTaskRow ? _currentTaskRow->_RewardText1 : std::string();
  const std::string text2 = _currentTaskRow ? _currentTaskRow->_RewardText2 : std::string();
  // CompleteTask comes after whatever reward texts the row has: with only the first filled, one
  // press shows it and the next completes the task. An empty first text skips the second as well,
  // and without a row the first press completes it.
  switch (_windowState) {
    case TaskWindowState::complete:
      if (!text1.empty())
        ShowRewardText(text1);
      else
        CompleteTask(nullptr);
      break;
    case TaskWindowState::rewardtext:
      if (text2.empty())
        CompleteTask(nullptr);
      else
        ShowRewardText2(text2);
      break;
    case TaskWindowState::rewardtext2:
      CompleteTask(nullptr);
      break;
    case TaskWindowState::task:
    case TaskWindowState::tutorial:
      ProcessTask();
      break;
    default:
      break;
  }
}

void TaskSystem::ShowRewardText(std::string text) { ShowRewardTextAs(TaskWindowState::rewardtext, std::move(text)); }

void TaskSystem::ShowRewardText2(std::string text) { ShowRewardTextAs(TaskWindowState::rewardtext2, std::move(text)); }

void TaskSystem::ShowRewardTextAs(TaskWindowState state, std::string text) {
  ResetObjects();
  if (Node* part = _goTaskParent.get()) part->SetShown(false);
  WindowOn(state);
  StartSequence(AnimateTextCR(std::move(text)));
}

Sequence TaskSystem::AnimateTextCR(std::string text) {
  Label* label = _LabelContents.get();
  if (!label) co_return;
  // The full text is set once to have the label wrap and measure it, then typed from the wrapped
  // copy, so that a word doesn't start on one line and jump to the next.
  label->SetText(text);
  const std::string wrapped = label->WrappedText();
  const float h = label->TextSize().y;
  label->SetText("");
  if (Sprite* bg = _sprBG.get()) bg->SetSize({380, std::max(150.f, h + 80)});
  co_await Seconds(0.1f);
  _bAnimatingText = true;
  double nextSound = scene().time();
  for (size_t i = 1; i <= wrapped.size(); ++i) {
    // Whole UTF-8 characters only.
    if (i < wrapped.size() && (static_cast<unsigned char>(wrapped[i]) & 0xC0) == 0x80) continue;
    co_await Seconds(1.0f / 60);
    if (!_bAnimatingText) break;
    if (Label* l = _LabelContents.get()) l->SetText(wrapped.substr(0, i));
    if (scene().time() >= nextSound) {
      PlaySound("talkingSounds_4", 0.5f, 1);
      nextSound = scene().time() + 0.12;
    }
  }
  if (Label* l = _LabelContents.get()) l->SetText(wrapped);
  _bAnimatingText = false;
}

// ---- The scripts ----

void TaskSystem::StartTask_0() {
  _goalType = TaskGoalType::coins;
  _goalCoinAmt = 50;
  ResetObjects();
  switch (_currentTaskStage) {
    case 0:
      if (Node* hand = _sprHandTap.get()) hand->SetShown(true);
      StartSequence(AnimateTextCR(_currentTaskRow ? _currentTaskRow->_Instructions : std::string()));
      WindowOn(TaskWindowState::tutorial);
      break;
    case 1:
      QuorvelAnalytics::CompleteTutorialStep(QuorvelFTUEStep::Popup_TapQuickly);
      RewardInfoSet();
      WindowOn(TaskWindowState::task);
      break;
    case 2:
      WindowOff();
      break;
    default:
      break;
  }
}

void TaskSystem::StartTask_5() {
  _goalType = TaskGoalType::investment;
  _goalTotal = 1;
  // One piece of the investment with level 1. The goal is set before ShowThenForceClicks, whose
  // CheckTaskComplete call tests it.
  _ieGoalLevel = 1;
  ShowHud();
  ShowThenForceClicks(BottomBarButtonType::Investments, TutorialClickButton::AppInvestments,
                      TutorialClickButton::LotteryTickets);
}

void TaskSystem::StartTask_10() {
  _goalType = TaskGoalType::coins;
  _goalCoinAmt = 200;
  ResetObjects();
  switch (_currentTaskStage) {
    case 0: {
      // The start-up offline call arms offline earnings for a player who began with the tutorial; it asks for the
      // next task itself, which takes this one a step on, so the step is put back afterwards.
      if (PanelMain* main = Main()) main->OfflineAward(true, false, "Tutorial Task 10", 0);
      _currentTaskStage = 0;
      _windowState = TaskWindowState::none;
      RewardInfoSet();
      WindowOn(TaskWindowState::task);
      if (PanelMain* main = Main(); main && main->neighbours().PhoneOpen()) main->neighbours().ClosePhone();
      break;
    }
    case 1:
      WindowOff();
      break;
    default:
      break;
  }
}

void TaskSystem::StartTask_15() {
  _goalType = TaskGoalType::dorozevo;
  _goalVersion = 1.3f;
  ShowThenForceClicks(BottomBarButtonType::Upgrades, TutorialClickButton::AppUpgrades,
                      TutorialClickButton::DorOzevoUpgrade);
}

void TaskSystem::ShowThenForceClicks(BottomBarButtonType bar, TutorialClickButton app, TutorialClickButton row) {
  // Stage 0 shows the task and waits for the press; stage 1 takes the window away and starts the
  // two clicks; later stages do nothing here.
  if (_currentTaskStage == 0) {
    RewardInfoSet();
    WindowOn(TaskWindowState::task);
    return;
  }
  if (_currentTaskStage != 1) return;
  WindowOff();
  // Only true when the window was not up, as on a resume: the state goes back to none at the end of the slide.
  if (CheckTaskComplete()) return;
  BottomBarEnable(bar, true);
  // The second click is started only by the first press, as the row lies on the page that the app
  // button opens; it keeps the half-second delay to give the page time.
  TutorialForceClick(app, HandFlip::none, true, [self = Handle<TaskSystem>(this), row] {
    if (self) self->TutorialForceClick(row, HandFlip::none, false, {});
  });
}

// ---- Forced clicks ----

bool TaskSystem::HandPointerShowing() const {
  const Node* hand = _sprHandPoint.get();
  const Node* parent = hand ? hand->parent() : nullptr;
  return parent && parent->IsShown();
}

void TaskSystem::TutorialForceClick(TutorialClickButton clickButton, HandFlip flip, bool bSkipDelay,
                                    std::function<void()> aDone) {
  StartSequence(TutorialForceClickCR(clickButton, flip, bSkipDelay, std::move(aDone)));
}

Node* TaskSystem::ForceClickTarget(TutorialClickButton clickButton) {
  switch (clickButton) {
    case TutorialClickButton::SmartPhone: {
      SmartPhone* phone = SmartPhone::InstanceIfAny();
      return phone ? phone->goHUDMenuButton.get() : nullptr;
    }
    case TutorialClickButton::AppInvestments:
      return _tutorialInvestmentsApp.get();
    case TutorialClickButton::AppUpgrades:
      return _tutorialUpgradesApp.get();
    case TutorialClickButton::LotteryTickets:
      return FindLotteryTicketsRow ? FindLotteryTicketsRow() : nullptr;
    case TutorialClickButton::DorOzevo:
      return _tutorialUpgradesDorozevo.get();
    case TutorialClickButton::DorOzevoUpgrade:
      return _tutorialUpgradesUpgrade.get();
    case TutorialClickButton::TaskWindow:
      return _sprBG ? &_sprBG->node() : nullptr;
  }
  return nullptr;
}

// Raising the serial makes older subscriptions on the target inert, as they compare it with their
// own. The locked buttons are left to TutorialResetButtons.
void TaskSystem::DisarmForcedClick() {
  _tutClick = {};
  _tutClickDone = nullptr;
  ++_tutClickSerial;
}

Sequence TaskSystem::TutorialForceClickCR(TutorialClickButton clickButton, HandFlip flip, bool bSkipDelay,
                                          std::function<void()> aDone) {
  CoinSpawnCollider::StopAutoTap();
  // An armed click that is replaced must give its buttons back first: the sweep below records only
  // enabled buttons and clears the old list, so those still locked would stay locked for good.
  if (_tutClick || _tutClickDone) {
    DisarmForcedClick();
    TutorialResetButtons();
  }
  SmartPhone* phone = SmartPhone::InstanceIfAny();
  if (clickButton == TutorialClickButton::SmartPhone && phone && phone->isPhoneOpen) {
    if (aDone) aDone();
    co_return;
  }
  // The hand points at a button of the bottom bar, which an open phone keeps out of sight: then the phone goes, and
  // the hand waits for the bar to slide back in.
  bool barReturning = false;
  if ((clickButton == TutorialClickButton::AppInvestments || clickButton == TutorialClickButton::AppUpgrades) &&
      phone) {
    barReturning = phone->isPhoneOpen;
    if (barReturning)
      phone->ClosePhone();
    else
      phone->AppClose();
  }
  Node* target = ForceClickTarget(clickButton);
  Button* button = target ? target->Get<Button>() : nullptr;
  if (!button) {
    // Nothing to point at (the page that owns it is not there): nothing is locked either.
    D::LogW("TaskSystem: no forced-click target {0}", static_cast<int>(clickButton));
    co_return;
  }
  Handle<Button> targetButton(button);
  if (clickButton != TutorialClickButton::TaskWindow) {
    // The target is locked too until the wait is over, so a press can't land before the click is
    // armed.
    button->SetEnabled(false);
    _lDisabledButtons.clear();
    std::vector<Button*> all;
    scene().root().GetInChildren(all);
    // Only buttons that were on are noted, so that the release does not switch on one that was off
    // before, such as a closed button of the bottom bar.
    for (Button* other : all)
      if (other != button && other->enabled()) {
        other->SetEnabled(false);
        _lDisabledButtons.emplace_back(other);
      }
    SetScrollsFrozen(_tutorialInvestmentsScroll.get(), _tutorialUpgradesScroll.get(), true, false);
    if (Node* hand = _sprHandPoint.get(); hand && hand->parent()) hand->parent()->SetShown(false);
    if (barReturning)
      co_await Seconds(0.8f);
    else if (!bSkipDelay)
      co_await Seconds(0.5f);
    // The pages go back to their start before the target's position is read, so that the hand
    // finds the row in its usual place and not scrolled away.
    SetScrollsFrozen(_tutorialInvestmentsScroll.get(), _tutorialUpgradesScroll.get(), true, true);
    if (PanelMain* main = Main()) main->neighbours().CloseAllPopups();
    if (Button* b = targetButton.get()) b->SetEnabled(true);
  }
  Button* armed = targetButton.get();
  Node* hand = _sprHandPoint.get();
  if (!armed) co_return;
  if (hand && hand->parent()) {
    Node& holder = *hand->parent();
    holder.SetShown(true);
    const float sx = flip == HandFlip::horizontal ? -1.f : 1.f;
    // Flips only when the sign is wrong, so a second horizontal click in a row does not turn the
    // hand back: 1 becomes -1, and -1 stays.
    if (hand->scale().x * sx < 0) hand->SetScale({-hand->scale().x, hand->scale().y});
    Vec2 offset = clickButton == TutorialClickButton::TaskWindow ? Vec2{160, 12}
                  : flip == HandFlip::none                       ? Vec2{34, -22}
                                                                 : Vec2{-34, -22};
    holder.SetWorldPosition(armed->node().WorldPosition() + offset);
  }
  _tutClick = targetButton;
  _tutClickDone = std::move(aDone);
  const uint64_t serial = ++_tutClickSerial;
  // Subscriptions are not taken back here, so a button used twice can call both; the serial lets
  // just the latest act.
  armed->Clicked.Subscribe(*this, [self = Handle<TaskSystem>(this), serial](Button&) {
    TaskSystem* ts = self.get();
    if (!ts || ts->_tutClickSerial != serial) return;
    // The callback is moved out before disarming clears it, and runs last because it may start the
    // next forced click, which must find this one disarmed and its buttons released.
    std::function<void()> done = std::move(ts->_tutClickDone);
    ts->DisarmForcedClick();
    ts->TutorialResetButtons();
    if (done) done();
  });
}

void TaskSystem::TutorialResetButtons() {
  if (Node* hand = _sprHandPoint.get(); hand && hand->parent()) hand->parent()->SetShown(false);
  for (Handle<Button>& handle : _lDisabledButtons)
    if (Button* b = handle.get()) b->SetEnabled(true);
  _lDisabledButtons.clear();
  SetScrollsFrozen(_tutorialInvestmentsScroll.get(), _tutorialUpgradesScroll.get(), false, false);
}

// ---- The bottom bar ----

void TaskSystem::BottomBarEnable(BottomBarButtonType type, bool isEnabled) {
  if (type == BottomBarButtonType::All) {
    for (Handle<Button>& handle : _BottomBarButtons)
      if (Button* b = handle.get()) b->SetEnabled(isEnabled);
    return;
  }
  // The enum value is the index, so _BottomBarButtons must be filled in the same order; an index
  // past its end, as before the play screen sets it, does nothing.
  const size_t index = static_cast<size_t>(type);
  if (index < _BottomBarButtons.size())
    if (Button* b = _BottomBarButtons[index].get()) b->SetEnabled(isEnabled);
}

void TaskSystem::BottomBarSyncTutorial() {
  // Leaves the bar alone before the start and once the tutorial is done. In between it locks the
  // bar, then frees Investments when _highestTaskCompleted is 1 or 2; at -1 and 0 the bar stays
  // locked.
  if (!_started || isTutorialComplete()) return;
  BottomBarEnable(BottomBarButtonType::All, false);
  if (_highestTaskCompleted > 0) BottomBarEnable(BottomBarButtonType::Investments, true);
}

}  // namespace gh
