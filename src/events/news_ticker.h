// The one-line news ticker under the top bar. Headlines scroll from right to left one at a time with a pause of five
// to ten seconds between them: lines of the news table for the era and room, and lines about what the player owns
// (investments, software versions, room items). A purchase that brings something new puts its headline first, and
// events of the game (time travel, a reset, a return) scroll their message at once. A tap on the ticker opens the last
// five lines in a "LATEST NEWS" popup.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/scene/handle.h"

namespace gh {

class Label;
struct InvestmentEntry;
struct SoftwareEntry;
struct UpgradeEntry;

class NewsTicker : public Singleton<NewsTicker> {
 public:
  static constexpr size_t kHistoryMax = 5;

  // Set by the screen.
  Handle<Label> Ticker;
  float Speed = 100;
  float fWaitLow = 5, fWaitHigh = 10;

  void Setup() override;
  void Start() override;
  void Step(float dt) override;

  void WelcomeBack();
  void OnNewInvestment(const InvestmentEntry& ie);
  void OnNewSoftware(const SoftwareEntry& se);
  void OnNewUnlock(const UpgradeEntry& ue);
  void OnResetGame(std::string sMessage);
  void OnEraChange(const std::string& sMessage);
  void TickerScroll(std::string text);
  void TickerInterupt(std::string text);
  void Announce(std::string text, bool bStart);
  void Click_Feed();
  void Click_FeedFromScoreboard();
  void DebugDumpList() const;

  // -1 for a value not given.
  void RegenerateList(int newLevel, float newVersion, int newRowID);
  std::string GetNextLine();

  // The room whose table lines are used (1 to 5); the room slot sets it when it gets an item.
  static void SetCurrentRoom(int room);
  int CurrentRoom = 1;

  const std::vector<std::string>& newsLines() const { return _newsLines; }
  const std::vector<std::string>& history() const { return _lHistory; }
  bool isScrolling() const { return _isScrolling; }
  float tickerWidth() const { return _tickerWidth; }

 private:
  Sequence StartCR();
  Sequence FadeOutCR(float delay);
  Sequence InterruptCR(std::string text);
  Sequence AnnounceCR(std::string text);
  Sequence PauseCR();
  void TickerResume(float delay);
  void TickerReset();
  void ShowCentred(const std::string& text);
  void OnFeedAnswer(int button);
  void ShowFeedLine();
  float MeasureWidth() const;

  std::vector<std::string> _newsLines;
  int _currentLine = 0;
  std::vector<std::string> _lHistory;
  int _LastRoom = -1;
  bool _isScrolling = false;
  float _tickerWidth = 0;
  float _xEnd = 0;
  std::string _saveLine;
  bool _saveScrolling = false, isInteruptLine = false, isFadeOut = false;
  int _HistoryPos = 0;
  uint64_t _pending = 0;  // the ticker's own fade, interruption or announcement; a new line stops it
  uint64_t _pause = 0;    // the wait between lines, which a new line leaves running
  std::mt19937 _rng;
};

}  // namespace gh
