/*
 * Runs one label as a headline loop: Start waits a second, builds the list and scrolls a welcome,
 * Step moves the text left, and past the left edge it fades, a random pause follows and then comes
 * the next line of the list. Game events rebuild the list so that their own line comes next, or
 * scroll a message at once. Interruptions and announcements take over the same label and first
 * store the headline they displace. TickerScroll is the one place that writes the history, which
 * the news popup pages through and from which a displaced headline is read.
 */
#include "events/news_ticker.h"

#include <algorithm>

#include "core/d.h"
#include "core/game_text.h"
#include "core/game_vars.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/smart_phone.h"
#include "data/game_db.h"
#include "data/investments/db_investments.h"
#include "data/news_ticker/db_news_ticker.h"
#include "data/room_items/db_room_upgrades.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "presentation/apps/app_debug.h"
#include "presentation/popup_window.h"
#include "services/my_social.h"
#include "services/quorvel_analytics.h"

namespace gh {

namespace {

constexpr float kMeasureWidth = 6000;  // wider than any headline, so that its one line is measured whole

// Without a save the ticker uses the lines of era 1.
int CurrentEra() {
  const SaveStore* store = SaveStore::Current();
  return store ? int(store->currentEra) : 1;
}

}  // namespace

// Stores the number and nothing more. PauseCR later sees that it differs from _LastRoom and
// rebuilds the list before it takes a line, so a headline that is scrolling now is not disturbed.
void NewsTicker::SetCurrentRoom(int room) {
  if (NewsTicker* ticker = InstanceIfAny()) ticker->CurrentRoom = room;
}

void NewsTicker::Setup() {
  Singleton::Setup();
  EnableSteps();
  const PanelMain* main = PanelMain::InstanceIfAny();
  // Without a main panel the seed is 1, and the shuffles and pauses then repeat from run to run.
  _rng.seed(static_cast<std::mt19937::result_type>(main ? main->neighbours().RandomSeed() : 1));
}

void NewsTicker::Start() {
  if (Label* label = Ticker.get()) label->node().SetShown(false);
  StartSequence(StartCR());
}

Sequence NewsTicker::StartCR() {
  co_await Seconds(1);
  RegenerateList(-1, -1, -1);
  const UiSystem* ui = scene().Find<UiSystem>();
  // Has to be set before WelcomeBack, which does nothing while the width is 0. TickerScroll also
  // derives its start and end positions from it.
  _tickerWidth = ui ? float(int(ui->screen().width)) : 540.f;
  WelcomeBack();
}

void NewsTicker::Step(float dt) {
  Label* label = Ticker.get();
  const PanelMain* main = PanelMain::InstanceIfAny();
  // Sleep mode freezes the line where it stands; _isScrolling stays set, so it moves on from there
  // afterwards.
  if (!_isScrolling || !label || (main && main->_isSleepMode)) return;
  Node& node = label->node();
  node.SetPosition({node.position().x - dt * Speed, node.position().y});
  if (node.position().x < _xEnd) {
    // Cleared first, or each following step would start the fade again and it would never finish.
    _isScrolling = false;
    TickerResume(0);
  }
}

void NewsTicker::WelcomeBack() {
  if (_tickerWidth == 0) return;
  const PanelMain* main = PanelMain::InstanceIfAny();
  TickerScroll(main && main->_isFirstPlay ? "Welcome to Glimmerhoard!" : "Welcome back to Glimmerhoard!");
}

void NewsTicker::OnNewInvestment(const InvestmentEntry& ie) { RegenerateList(ie.level, -1, -1); }

void NewsTicker::OnNewSoftware(const SoftwareEntry& se) {
  // Whole versions have headlines, and so has 1.3, the first step after the start.
  const bool whole = se.Version == float(int(se.Version));
  // At 2.0 the list is rebuilt with that version's lines in front. At 2.4 it stays as it is, and
  // lines that 2.4 allows enter with the next rebuild.
  if (whole || se.Version == 1.3f) RegenerateList(-1, se.Version, -1);
}

void NewsTicker::OnNewUnlock(const UpgradeEntry& ue) { RegenerateList(-1, -1, ue.rowID); }

void NewsTicker::OnResetGame(std::string sMessage) {
  // The ticker has a single line, so line breaks in the message become spaces.
  std::replace(sMessage.begin(), sMessage.end(), '\n', ' ');
  // Must come before the rebuild, which picks the table lines by CurrentRoom.
  CurrentRoom = 1;
  RegenerateList(-1, -1, -1);
  if (!sMessage.empty()) TickerScroll(sMessage);
}

void NewsTicker::OnEraChange(const std::string& sMessage) {
  RegenerateList(-1, -1, -1);
  if (!sMessage.empty()) TickerScroll(sMessage);
}

// Resizes the label although it is const: first very wide, so that the text is not wrapped, then
// down to the measured text but at least 1. It measures the text the label holds now, so SetText
// has to come first.
float NewsTicker::MeasureWidth() const {
  Label* label = Ticker.get();
  if (!label) return 0;
  label->SetSize({kMeasureWidth, label->size().y});
  const float width = label->TextSize().x;
  label->SetSize({std::max(width, 1.f), label->size().y});
  return width;
}

void NewsTicker::TickerScroll(std::string text) {
  // A repeated line moves to the end instead of appearing twice, so back() is the line last given
  // to TickerScroll; InterruptCR and Announce rely on this to know what is scrolling. With five
  // lines stored, a sixth different one drops the oldest.
  std::erase(_lHistory, text);
  _lHistory.push_back(text);
  if (_lHistory.size() > kHistoryMax) _lHistory.erase(_lHistory.begin());
  if (IsSequenceRunning(_pending)) StopSequence(_pending);
  Label* label = Ticker.get();
  if (!label) return;
  // An unfinished alpha tween would go on fading the new text, so it has to end before the colour
  // is reset.
  scene().tweens().KillTarget(*label);
  label->SetText(std::move(text));
  label->SetColour(kWhite);
  label->node().SetShown(true);
  label->node().SetPosition({_tickerWidth * 0.5f, label->node().position().y});
  _isScrolling = true;
  // The node's x is the left edge of the text. With a ticker width of 540 and a text of 300 it
  // runs from 270 to -570, which takes 8.4 seconds at the default Speed of 100.
  _xEnd = -_tickerWidth * 0.5f - MeasureWidth();
}

void NewsTicker::TickerResume(float delay) {
  if (IsSequenceRunning(_pending)) StopSequence(_pending);
  _pending = StartSequence(FadeOutCR(delay));
}

Sequence NewsTicker::FadeOutCR(float delay) {
  if (delay > 0) co_await Seconds(delay);
  if (Label* label = Ticker.get()) Tween(*label).Alpha(0, 0.5f).Ease(Ease::Linear);
  co_await Seconds(0.5f);
  // The interrupting line is over, so a later interruption may save a headline again.
  isInteruptLine = false;
  if (_saveScrolling) {
    _saveScrolling = false;
    TickerScroll(_saveLine);
    if (Label* label = Ticker.get()) {
      label->SetAlpha(0);
      Tween(*label).Alpha(1, 0.5f).Ease(Ease::Linear);
    }
    co_return;
  }
  TickerReset();
}

void NewsTicker::TickerReset() {
  _isScrolling = false;
  if (Label* label = Ticker.get()) label->node().SetShown(false);
  if (IsSequenceRunning(_pause)) StopSequence(_pause);
  _pause = StartSequence(PauseCR());
}

Sequence NewsTicker::PauseCR() {
  co_await Seconds(std::uniform_real_distribution<float>(fWaitLow, fWaitHigh)(_rng));
  const PanelMain* main = PanelMain::InstanceIfAny();
  // No headlines until the character has been saved once.
  if (main && main->_isFirstPlay) {
    TickerReset();
    co_return;
  }
  if (_LastRoom != CurrentRoom) RegenerateList(-1, -1, -1);
  std::string line = GetNextLine();
  if (line.empty()) {
    // Nothing to tell yet: the ticker stays hidden and asks again after the next pause.
    TickerReset();
    co_return;
  }
  TickerScroll(std::move(line));
}

// Goes round the list: with three lines the indexes run 0, 1, 2, 0. An empty result means there is
// nothing to show, because the list is empty or DebugEditorMode is on. The list keeps the raw
// lines; ProcessGameText is applied at each showing.
std::string NewsTicker::GetNextLine() {
  if (_newsLines.empty()) {
    D::LogE("NO NEWS LINES TO SHOW. News lines count is at zero, no lines have been added!");
    return {};
  }
  const GameVars* vars = GameVars::InstanceIfAny();
  if (vars && vars->DebugEditorMode) return {};
  if (_currentLine >= int(_newsLines.size())) _currentLine = 0;
  std::string line = _newsLines[size_t(_currentLine)];
  _currentLine = (_currentLine + 1) % int(_newsLines.size());
  if (GameText* text = GameText::InstanceIfAny()) return text->ProcessGameText(line);
  return line;
}

// Builds the list anew and restarts it at index 0. The arguments name what was just gained: its
// lines are kept out of the shuffle and put in front, so they are the next to be shown.
void NewsTicker::RegenerateList(int newLevel, float newVersion, int newRowID) {
  _LastRoom = CurrentRoom;
  _currentLine = 0;
  _newsLines.clear();
  const int era = CurrentEra();
  for (const DB_NewsTickerRow& row : DB_NewsTicker::Instance().Rows)
    if (!row._Line.empty() && row._Era == era && row._Room == CurrentRoom) _newsLines.push_back(row._Line);

  PanelMain* main = PanelMain::InstanceIfAny();
  GameDB* db = main ? &main->gameDB() : nullptr;
  // The first entry with this level decides, and without the game data nothing counts as owned.
  auto owned = [db](int level) {
    if (!db) return false;
    for (const InvestmentEntry& ie : db->_dbInvestments)
      if (ie.level == level) return ie.qty > 0;
    return false;
  };
  std::string investmentLine, itemLine, progressLine;
  for (const DB_InvestmentsRow& row : DB_Investments::Instance().Rows) {
    if (row._Era != era || row._NewsLine.empty()) continue;
    // The new level is accepted without a look at its quantity. As it is held apart here, it
    // cannot also turn up among the shuffled lines.
    if (row._Level == newLevel)
      investmentLine = row._NewsLine;
    else if (owned(row._Level))
      _newsLines.push_back(row._NewsLine);
  }

  auto unlocked = [main, db](int rowID) {
    if (!db) return false;
    for (const UpgradeEntry& ue : db->_dbUpgrade)
      if (ue.rowID == rowID) return main->RoomItem(ue).isUnlocked;
    return false;
  };
  const float current = main ? main->_softwareVersion.Version : 1;
  for (const DB_RoomUpgradesRow& row : DB_RoomUpgrades::Instance().Rows) {
    if (row._NewsLineItem.empty()) continue;
    // Rows of era 0 serve every era but need their item unlocked. Rows of the current era need no
    // unlocked item and depend on the version checks below.
    if (row._Era != era && !(row._Era == 0 && unlocked(row._ID))) continue;
    // Comes before the version limit, so a new item's lines are used even if its row has a higher
    // version than the current one.
    if ((newVersion >= 0 && row._Version == newVersion) || (newRowID >= 0 && row._ID == newRowID)) {
      itemLine = row._NewsLineItem;
      progressLine = row._NewsLineProgress;
      continue;
    }
    if (row._Version > current) continue;
    _newsLines.push_back(row._NewsLineItem);
    // Progress lines of versions below 4 are dropped once the whole number moves on. At version
    // 3.2 a row of 3.1 adds both its lines and a row of 2.5 its item line alone; at 5.1 a row of
    // 4.0 still adds both.
    const bool sameWhole = int(row._Version) == int(current);
    if (!row._NewsLineProgress.empty() && (row._Version >= 4 || sameWhole)) _newsLines.push_back(row._NewsLineProgress);
  }

  std::shuffle(_newsLines.begin(), _newsLines.end(), _rng);
  // Each insertion goes to the very front, so the last one leads: a progress line is shown before
  // its item line.
  for (const std::string* line : {&investmentLine, &itemLine, &progressLine})
    if (!line->empty()) _newsLines.insert(_newsLines.begin(), *line);
}

void NewsTicker::TickerInterupt(std::string text) {
  if (IsSequenceRunning(_pending)) StopSequence(_pending);
  _pending = StartSequence(InterruptCR(std::move(text)));
}

Sequence NewsTicker::InterruptCR(std::string text) {
  // When one interruption follows another, the first saved headline is kept; otherwise the earlier
  // interrupting text would be stored in its place.
  if (!isInteruptLine && _isScrolling && !_lHistory.empty()) {
    _saveLine = _lHistory.back();
    _saveScrolling = true;
  }
  isInteruptLine = true;
  if (Label* label = Ticker.get()) Tween(*label).Alpha(0, 0.5f).Ease(Ease::Linear);
  co_await Seconds(0.5f);
  _pending = 0;  // this sequence ends here: the new line must not stop it while it runs
  TickerScroll(std::move(text));
}

// With bStart false this swaps the centred text, but drops the new text while the opening fade-out
// runs, since the old headline is still on screen then. With bStart true the text appears at once
// if nothing scrolls, and otherwise after the headline has faded.
void NewsTicker::Announce(std::string text, bool bStart) {
  if (!bStart) {
    if (!isFadeOut) ShowCentred(text);
    return;
  }
  if (IsSequenceRunning(_pending)) StopSequence(_pending);
  if (!isInteruptLine && !_lHistory.empty()) {
    _saveScrolling = _isScrolling;
    _saveLine = _lHistory.back();
  }
  if (!_isScrolling) {
    ShowCentred(text);
    if (Label* label = Ticker.get()) {
      label->SetAlpha(0);
      Tween(*label).Alpha(1, 0.25f).Ease(Ease::Linear);
    }
    return;
  }
  _pending = StartSequence(AnnounceCR(std::move(text)));
}

Sequence NewsTicker::AnnounceCR(std::string text) {
  // The headline fades where it stands, and Step cannot start its end-of-line fade meanwhile.
  _isScrolling = false;
  isFadeOut = true;
  if (Label* label = Ticker.get()) Tween(*label).Alpha(0, 0.25f).Ease(Ease::Linear);
  co_await Seconds(0.25f);
  isFadeOut = false;
  ShowCentred(text);
  if (Label* label = Ticker.get()) Tween(*label).Alpha(1, 0.25f).Ease(Ease::Linear);
}

void NewsTicker::ShowCentred(const std::string& text) {
  Label* label = Ticker.get();
  if (!label) return;
  label->SetText(text);
  label->node().SetShown(true);
  // A text 300 wide gets its left edge at -150, which centres it.
  label->node().SetPosition({-MeasureWidth() * 0.5f, label->node().position().y});
}

// ---- The news popup ----

void NewsTicker::Click_Feed() {
  const PanelMain* main = PanelMain::InstanceIfAny();
  if (!main || !main->neighbours().TutorialDone() || main->_currentTapBuff != BuffTapType::none || _lHistory.empty())
    return;
  QuorvelAnalytics::ScreenVisit("Click_News", nullptr, float(main->_StatTimeOnlinePlayed));
  _HistoryPos = int(_lHistory.size()) - 1;
  PopupWindow::Show(PopupWindowStyle::News, "LATEST NEWS", _lHistory.back(), "TB_QuorvelNews", "", "SHARE", "",
                    PopupAction(*this, [this](int button, std::string) { OnFeedAnswer(button); }));
}

void NewsTicker::Click_FeedFromScoreboard() {
  // A developer who unlocked the debug app reaches it from the scoreboard's news.
  const AppDebug* debug = AppDebug::InstanceIfAny();
  if (debug && debug->isFullUnlocked && GameVars::Switches().DebugMenu) {
    // The tap is used up here even if there is no phone; the news popup does not open as well.
    if (SmartPhone* phone = SmartPhone::InstanceIfAny())
      phone->OpenExternalApp(GHAppSelection::MoreDebug, -1, nullptr, false);
    return;
  }
  Click_Feed();
}

// Buttons 1 and 3 step to the older and the newer line, 2 shares, and 4 changes nothing. The
// position may leave the valid range here; ShowFeedLine brings it back.
void NewsTicker::OnFeedAnswer(int button) {
  if (button == 1) --_HistoryPos;
  if (button == 3) ++_HistoryPos;
  if (button == 2) MySocial::ShareScreen(MySocial::ShareRoomSource::News, nullptr);
  if (button == 4) return;
  ShowFeedLine();
}

void NewsTicker::ShowFeedLine() {
  if (_lHistory.empty()) return;
  // The history can change while the popup is open, so the position is checked against its present
  // size. With five lines it runs from 0 to 4: the older button is off at 0, the newer one at 4.
  _HistoryPos = std::clamp(_HistoryPos, 0, int(_lHistory.size()) - 1);
  PopupWindow::SetNewsContent(_lHistory[size_t(_HistoryPos)]);
  PopupWindow* popup = PopupWindow::InstanceIfAny();
  if (!popup) return;
  if (Button* older = popup->ButtonPrev.get()) older->SetEnabled(_HistoryPos > 0);
  if (Button* newer = popup->ButtonNext.get()) newer->SetEnabled(_HistoryPos < int(_lHistory.size()) - 1);
}

void NewsTicker::DebugDumpList() const {
  for (const std::string& line : _newsLines) D::LogD("News Line: {0}", line);
}

}  // namespace gh
