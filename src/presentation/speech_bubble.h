// What the player's character says: one line at a time in a bubble above the character, popped in, typed out with a
// talking tick and closed by a tap, a timer or the next line. It also owns the character's stock comments (idle,
// tapped, good and bad events, after time travel), drawn from the miscellaneous lines of the design data.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/scene/handle.h"
#include "presentation/popup_window.h"

namespace gh {

class Label;
class Node;
class Box;
class TouchArea;

class SpeechBubble : public Singleton<SpeechBubble>, public HasPopupNeighbours {
 public:
  struct SpeechEntry {
    std::string msg;
    PopupAction action;
    float startDelay = 0;
    float autoCloseSecs = 10;
  };

  // A new line replaces whatever shows or waits. Callers pass delay 0 and a 10 s auto-close. Once a line has begun to
  // show, its action hears (0, "") exactly once when it closes, for whatever reason.
  static void Show(std::string msg, float delay = 0, bool popToFront = false, float autoCloseSecs = 10,
                   PopupAction action = {});
  static void CloseWindow(bool bShowNext);
  static void ClearQueueAndClose();
  static void ShowNext();
  static void SaveForLater(const SpeechEntry* we);
  // A line is on show (until its close completes at the next poll).
  static bool isVisible();

  void Click_Bubble();
  void CharIdleComment();
  void CharClickComment();
  void CharEventResponse(bool bPositive, std::string sOption);
  void CharTimeTravelResponse();
  void OnEraChange();
  // A developer's stress test that no flow starts: random idle lines, six in a row, again and again.
  Sequence crTestSpeechBubble();

  // Scene parts, set by the screen. The background is the bubble's shape, with its tap area.
  Handle<Node> SpeechBubbleParent, BlockSpeechInput, FingerPointer;
  Handle<Box> BubbleBackground;
  Handle<TouchArea> BubbleTapArea;
  Handle<Label> LabelSpeechBubble;

  void Setup() override;
  void Start() override;
  void Step(float dt) override;

  // For tests and the debug app.
  bool isTextAnimating() const { return _isTextAnimating; }
  const std::vector<std::string>& charIdleLines() const { return _charIdleLines; }
  const std::vector<SpeechEntry>& lEntries() const { return _lEntries; }

  static constexpr float kMaxWidth = 93;  // the bubble's widest, in quarters of an interface unit
  static constexpr float kUnit = 4;

 private:
  void CharInitLines();
  void DoClose(bool bShowNext);
  Sequence ShowActualCR();
  void FitTapArea();
  bool PauseOver() const;
  bool PhoneBlocks() const;
  bool CanComment() const;
  std::string NextComment(std::vector<std::string>& pool, int& position);
  static SpeechBubble* Live();

  bool _isVisible = false;
  PopupAction aDone;
  std::vector<SpeechEntry> _lEntries;
  SpeechEntry currentEntry;
  bool _isTextAnimating = false;
  bool isWindowCRActive = false;
  float _timer = 0, _pollTimer = 0;
  bool shouldShowNext = false;
  int _currentCharIdleLine = 0, _currentCharClickLine = 0;
  std::vector<std::string> _charIdleLines, _charClickLines, _charGoodEventLines, _charBadEventLines, _charTimeTravel;
  uint64_t _showSequence = 0;
  bool _completeNow = false;
  std::string _fullText;
  double _pauseEnd = 0;
  std::mt19937_64 _random;
};

}  // namespace gh
