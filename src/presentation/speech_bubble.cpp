/*
 * Messages wait in _lEntries until Step, polling about ten times a second, finds the bubble free
 * and starts ShowActualCR, which pops the bubble in and types the text. A tap first completes the
 * text and then closes the bubble; a timeout closes it too. Closing takes two stages: DoClose
 * hides the bubble and runs the message's action, and the next poll in Step clears _isVisible. The
 * stock comments draw lines from pools filled for the current era and go out through Show, which
 * replaces whatever is on screen or queued.
 */
#include "presentation/speech_bubble.h"

#include <algorithm>
#include <random>

#include "core/my_list_extensions.h"
#include "core/my_settings.h"
#include "core/platform_host.h"
#include "data/misc_lines/db_misc_lines.h"
#include "engine/scene/scene.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace gh {

namespace {

constexpr const char* kTalk = "talkingSounds_3";

}  // namespace

// ---- Static entry points ----

SpeechBubble* SpeechBubble::Live() { return Instance(); }

void SpeechBubble::Show(std::string msg, float delay, bool popToFront, float autoCloseSecs, PopupAction action) {
  if (msg.empty()) return;
  SpeechBubble* self = Live();
  if (!self) return;
  if (self->neighbours().DebugFastMode()) return;
  // The message being replaced still gets its action run, through DoClose.
  ClearQueueAndClose();
  SpeechEntry entry{std::move(msg), std::move(action), delay, autoCloseSecs};
  if (popToFront)
    self->_lEntries.insert(self->_lEntries.begin(), std::move(entry));
  else
    self->_lEntries.push_back(std::move(entry));
  // Needed because closing the old bubble has just set shouldShowNext to false, and Step shows
  // nothing while that is so.
  ShowNext();
}

void SpeechBubble::CloseWindow(bool bShowNext) {
  if (SpeechBubble* self = Live()) self->DoClose(bShowNext);
}

void SpeechBubble::ClearQueueAndClose() {
  SpeechBubble* self = Live();
  if (!self) return;
  if (self->_isVisible) self->DoClose(false);
  self->_lEntries.clear();
}

void SpeechBubble::ShowNext() {
  if (SpeechBubble* self = Live()) self->shouldShowNext = true;
}

// The entry is copied to the head of the queue but not asked for: it waits until shouldShowNext is
// set, and a later Show clears it away.
void SpeechBubble::SaveForLater(const SpeechEntry* we) {
  SpeechBubble* self = Live();
  if (self && we) self->_lEntries.insert(self->_lEntries.begin(), *we);
}

bool SpeechBubble::isVisible() {
  const SpeechBubble* self = InstanceIfAny();
  return self && self->_isVisible;
}

// ---- Scheduler ----

bool SpeechBubble::PhoneBlocks() const { return neighbours().PhoneOpen(); }

void SpeechBubble::Step(float dt) {
  // The timers stand still while nothing may be shown, so time behind an open phone does not count
  // towards an entry's startDelay.
  if (!_isVisible && (!shouldShowNext || _lEntries.empty() || isWindowCRActive || PhoneBlocks())) return;
  _timer += dt;
  _pollTimer += dt;
  if (_pollTimer < 0.1f) return;
  _pollTimer = 0;
  if (!_isVisible) {
    if (_timer > _lEntries.front().startDelay) {
      // The same timer now measures autoCloseSecs, so the pop-in and the typing count towards it:
      // a value of 3 closes three seconds after this point.
      _timer = 0;
      currentEntry = std::move(_lEntries.front());
      _lEntries.erase(_lEntries.begin());
      _showSequence = StartSequence(ShowActualCR());
    }
  } else if (_timer > currentEntry.autoCloseSecs) {
    _timer = 0;
    DoClose(true);
    // This is where _isVisible is cleared. After a tap, DoClose has set autoCloseSecs to 0, so the
    // next poll comes through here and frees the bubble for the next entry.
    _isVisible = false;
  }
}

// ---- Showing ----

Sequence SpeechBubble::ShowActualCR() {
  aDone = currentEntry.action;
  _completeNow = false;
  _isVisible = true;
  isWindowCRActive = true;
  Label* label = LabelSpeechBubble.get();
  Box* bg = BubbleBackground.get();
  if (label) label->SetText("");
  if (Node* bubble = SpeechBubbleParent.get()) bubble->SetShown(true);
  if (bg) {
    scene().tweens().KillTarget(bg->node());
    bg->node().SetScale(0);
  }
  co_await EndOfFrame();
  co_await EndOfFrame();

  std::string full = currentEntry.msg;
  if (label) {
    // The whole text is set so that it can be measured, then blanked again with no wait in
    // between. Typing the wrapped version keeps the line breaks in place as the text grows.
    label->SetText(neighbours().ProcessGameText(currentEntry.msg));
    Vec2 printed = label->TextSize();
    if (bg) {
      bg->SetSize({std::min(kMaxWidth, 15 + printed.x / kUnit) * kUnit, (16 + printed.y / kUnit) * kUnit});
      Tween(bg->node()).Scale(1, 0.4f).Ease(Ease::OutQuint).OnComplete(*this, &SpeechBubble::FitTapArea);
    }
    full = label->WrappedText();
    label->SetText(_completeNow ? full : "");
  }
  _fullText = full;
  // A tap during the two waits above has already set _completeNow, and the typing is then skipped.
  _isTextAnimating = !_completeNow;
  bool instant = neighbours().DebugEditorMode();
  if (!instant && _isTextAnimating) {
    _pauseEnd = scene().time() + 0.2;
    co_await Until(this, &SpeechBubble::PauseOver);
  }

  // Two characters a frame of 1/30 s, with a talking tick at most every 0.12 s.
  double nextTick = scene().time();
  std::string typed;
  size_t at = 0;
  auto append = [&](bool first) {
    if (at >= full.size()) return;
    // The time is moved on by a fixed step, not set from the clock, so a slow frame does not lower
    // the average rate of ticks.
    if (!first && (instant || scene().time() >= nextTick)) {
      neighbours().PlaySound(kTalk, 0.5f);
      nextTick += 0.12;
    }
    // One whole UTF-8 character.
    size_t length = 1;
    while (at + length < full.size() && (static_cast<unsigned char>(full[at + length]) & 0xC0) == 0x80) ++length;
    // A two-byte character such as C3 A9 gives length 2, so the label never gets half a character.
    typed.append(full, at, length);
    at += length;
    if (label) label->SetText(typed);
  };
  if (_isTextAnimating) append(true);
  while (at < full.size() && _isTextAnimating) {
    if (!instant) co_await Seconds(1.f / 30);
    // Tested again because a tap or a close can come during the wait.
    if (!_isTextAnimating) break;
    append(false);
    append(false);
  }
  if (label) label->SetText(full);
  neighbours().StopSound(kTalk);
  _isTextAnimating = false;
  // From here a tap closes the bubble, and Step may start another sequence.
  isWindowCRActive = false;
}

// A tap during the pause clears _isTextAnimating and ends it early. The small tolerance absorbs
// rounding in the summed time.
bool SpeechBubble::PauseOver() const { return !_isTextAnimating || scene().time() + 1e-6 >= _pauseEnd; }

void SpeechBubble::FitTapArea() {
  if (TouchArea* tap = BubbleTapArea.get(); tap && BubbleBackground) tap->SetSize(BubbleBackground->size());
}

void SpeechBubble::Click_Bubble() {
  // During the pop-in and the typing a tap only completes the text.
  if (isWindowCRActive) {
    if (_isTextAnimating && LabelSpeechBubble) LabelSpeechBubble->SetText(_fullText);
    // Matters when the tap comes before the text is ready: ShowActualCR reads it and shows
    // everything at once.
    _completeNow = true;
    _isTextAnimating = false;
    return;
  }
  DoClose(true);
}

void SpeechBubble::DoClose(bool bShowNext) {
  if (!_isVisible) return;
  // The action is taken out before it is called, so it runs once even if it closes the bubble or
  // shows another itself, and also when Step calls DoClose again.
  PopupAction action = std::move(aDone);
  aDone = {};
  action(0, "");
  _isTextAnimating = false;
  currentEntry.autoCloseSecs = 0;
  shouldShowNext = bShowNext;
  if (Node* bubble = SpeechBubbleParent.get()) bubble->SetShown(false);
}

// ---- Stock comments ----

void SpeechBubble::CharInitLines() {
  for (auto* pool : {&_charIdleLines, &_charClickLines, &_charGoodEventLines, &_charBadEventLines, &_charTimeTravel})
    pool->clear();
  SaveStore* store = SaveStore::Current();
  int era = store ? static_cast<int>(store->currentEra) : 1;
  for (const auto& row : DB_MiscLines::Instance().Rows) {
    if (row._Line.empty()) continue;
    if (row._Type == "Idle") {
      _charIdleLines.push_back(row._Line);
    } else if (row._Type == "ClickChar") {
      // Idle and click lines are taken whatever their era; the three kinds below have to match the
      // current one, or 1 without a save.
      _charClickLines.push_back(row._Line);
    } else if (row._Era == era) {
      if (row._Type == "CharGoodEvent") _charGoodEventLines.push_back(row._Line);
      if (row._Type == "CharBadEvent") _charBadEventLines.push_back(row._Line);
      if (row._Type == "CharTimeTravel") _charTimeTravel.push_back(row._Line);
    }
  }
  MyListExtensions::Shuffle(_charIdleLines, _random);
  MyListExtensions::Shuffle(_charClickLines, _random);
}

void SpeechBubble::OnEraChange() { CharInitLines(); }

bool SpeechBubble::CanComment() const {
  if (_isVisible || PhoneBlocks() || PopupWindow::isVisible()) return false;
  return !neighbours().OfflinePopupVisible() && !neighbours().RandomEventVisible();
}

// Goes through the whole pool before a line can repeat, then shuffles and starts over. The
// position outlives a refill of the pool, so it is checked first: 7 in a pool of 5 becomes 0.
std::string SpeechBubble::NextComment(std::vector<std::string>& pool, int& position) {
  if (pool.empty()) return {};
  if (position >= static_cast<int>(pool.size())) position = 0;
  std::string line = pool[position];
  if (++position >= static_cast<int>(pool.size())) {
    MyListExtensions::Shuffle(pool, _random);
    position = 0;
  }
  return line;
}

void SpeechBubble::CharIdleComment() {
  if (!CanComment()) return;
  if (neighbours().CustomizerOpen() || !neighbours().TutorialAllowsRandomEvents()) return;
  Show(neighbours().ProcessGameText(NextComment(_charIdleLines, _currentCharIdleLine)));
}

void SpeechBubble::CharClickComment() {
  if (!CanComment()) return;
  Show(neighbours().ProcessGameText(NextComment(_charClickLines, _currentCharClickLine)));
}

// CanComment is not asked, so a response replaces a bubble on show. The option joins a copy of the
// pool, as one more candidate for this draw only.
void SpeechBubble::CharEventResponse(bool bPositive, std::string sOption) {
  std::vector<std::string> lines = bPositive ? _charGoodEventLines : _charBadEventLines;
  if (!sOption.empty()) lines.push_back(std::move(sOption));
  if (lines.empty()) return;
  Show(MyListExtensions::PickRandom(lines, _random));
}

void SpeechBubble::CharTimeTravelResponse() {
  if (_charTimeTravel.empty()) return;
  Show(MyListExtensions::PickRandom(_charTimeTravel, _random));
}

Sequence SpeechBubble::crTestSpeechBubble() {
  for (;;) {
    for (int i = 0; i < 6 && !_charIdleLines.empty(); ++i) {
      Show(MyListExtensions::PickRandom(_charIdleLines, _random), 0, false, 3);
      co_await Seconds(std::uniform_real_distribution<float>(0, 1)(_random));
    }
    // This wait also runs when the pool is empty; without it the endless loop would never give up
    // control.
    co_await Seconds(3);
  }
}

// ---- Life cycle ----

void SpeechBubble::Setup() {
  Singleton::Setup();
  // Seeding comes before Start, where CharInitLines does the first shuffle.
  if (PlatformHost* host = PlatformHost::InstanceIfAny()) _random.seed(host->platform().clock().RandomSeed());
  for (const Handle<Node>& part : {SpeechBubbleParent, BlockSpeechInput, FingerPointer})
    if (Node* node = part.get()) node->SetShown(false);
  EnableSteps();
}

void SpeechBubble::Start() { CharInitLines(); }

}  // namespace gh
