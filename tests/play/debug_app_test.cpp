// The developer tools: absent without a config, locked until the access code, and every button and code of the
// debug app run from one table, as a developer taps them.
#include <functional>

#include "core/game_vars.h"
#include "core/panel_main.h"
#include "data/game_db.h"
#include "engine/scene/scene.h"
#include "scene/game.h"
#include "utility_apps_fixture.h"

namespace gh::play {
namespace {

// Codes 101 to 120 in the order of the commands; the access code is 482913.
constexpr const char* kCodeKeys[] = {
    "tutorialComplete", "ratingPrompt", "notificationTest", "adTimeout",       "valentineItems",
    "easterItems",      "crashReport",  "unlockEvents",     "lockEvents",      "randomEventItem",
    "achievementReset", "consentReset", "frameRate",        "calendarCheck",   "calendarReset",
    "newPlayer",        "eras",         "freeStuff",        "achievementSync", "dayReset"};

std::string DeveloperConfig() {
  nlohmann::json config = {{"developer.debugMenu", true}, {"developer.debugUnlockCode", "482913"}};
  // A command's code is 101 plus its place in the table, so eras, at index 16, gets 117. Code has
  // to count the same way, or the tests would type codes the game was not given.
  for (int i = 0; i < 20; ++i) config[std::string("developer.code.") + kCodeKeys[i]] = std::to_string(101 + i);
  return config.dump();
}

std::string Code(const char* key) {
  // Compared as string views, since comparing the bare pointers would compare addresses. An
  // unknown key gives a question mark, which matches no configured code.
  for (int i = 0; i < 20; ++i)
    if (std::string_view(kCodeKeys[i]) == key) return std::to_string(101 + i);
  return "?";
}

class DebugApp : public UtilityApps {
 protected:
  void OpenDebugApp() {
    OpenMoreApp("OpenMoreDebug");
    Wait(0.5);
  }
  void TypeCode(const std::string& code) {
    Tap("DebugCodeField");
    // Ten backspaces clear at most ten characters, enough for the codes typed here, and the
    // newline submits. A longer text left in the field would end up in front of the new code.
    Do({"type", std::string(10, '\b') + code + "\n"});  // over what was typed before
    Wait(1);
  }
  // Whether an entry stands wholly inside the list's window.
  bool InWindow(const std::string& name) {
    const nlohmann::json screen = Look();
    // Judges the first control of that name by its height, with both bounds excluded. A name that
    // is not on the screen counts as outside, so TapEntry goes on dragging.
    for (const auto& control : screen["controls"])
      if (control["name"] == name) return control["y"].get<double>() > -280 && control["y"].get<double>() < 230;
    return false;
  }
  // Taps an entry of the list, dragging the list up until it shows.
  void TapEntry(const std::string& name) {
    // Each drag moves the list up by 210 units, from -150 to 60, and eight of them cover 1680. The
    // wait lets the list come to rest before its positions are read again.
    for (int i = 0; i < 8 && !InWindow(name); ++i) {
      Do({"press", nlohmann::json::array({0, -150}), 0});
      Do({"move", nlohmann::json::array({0, 60}), 0});
      Do({"release", 0});
      Wait(1.5);
    }
    Tap(name);
  }
  void ScrollToTop() {
    // Six drags of 310 units make 1860, more than the 1680 that TapEntry can drag the other way.
    for (int i = 0; i < 6; ++i) {
      Do({"press", nlohmann::json::array({0, 60}), 0});
      Do({"move", nlohmann::json::array({0, -250}), 0});
      Do({"release", 0});
    }
    Wait(1.5);
  }
  std::string LogText() {
    std::string all;
    const nlohmann::json log = Do({"log"});
    for (const auto& line : log["lines"]) all += line["text"].get<std::string>() + "\n";
    return all;
  }
  // With no game launched this is false, whereas GameScene needs a running game because it
  // dereferences the pointer unchecked.
  bool Quitting() { return driver().game() && driver().game()->quit_requested(); }
  Scene& GameScene() { return driver().game()->scene(); }
};

TEST_F(DebugApp, WithNoConfigThereIsNoTraceOfIt) {
  ReturningPlayer();
  LaunchAndPass();
  Tap("BarMenu");
  Wait(1);
  Tap("OpenMore");
  Wait(1);
  EXPECT_TRUE(Shows("OpenMoreStats"));
  const nlohmann::json screen = Look();
  for (const char* group : {"labels", "controls"})
    for (const auto& item : screen[group]) {
      const std::string name = item["name"];
      EXPECT_EQ(name.find("Debug"), std::string::npos) << name;
      EXPECT_EQ(name.find("FPS"), std::string::npos) << name;
    }
  Game::Running bound(*driver().game());
  // The tree is searched as well as the screen, so that a page which was built but is not on
  // display would also count as a trace.
  EXPECT_EQ(GameScene().root().FindDeep("DebugMainPage"), nullptr);
  EXPECT_EQ(GameScene().root().FindDeep("FPSPanel"), nullptr);
}

TEST_F(DebugApp, TheListStaysLockedUntilTheAccessCodeAndAnEmptyCodeNeverMatches) {
  // Codes configured empty: an empty submission is an unknown code, not the access code.
  UseConfig(R"({"developer.debugMenu": true, "developer.debugUnlockCode": "", "developer.code.eras": "12"})");
  ReturningPlayer();
  LaunchAndPass();
  EXPECT_TRUE(Shows("FPSText")) << "the frame-rate label comes with the debug menu";
  OpenDebugApp();
  EXPECT_TRUE(Shows("DebugStorageTestButton"));
  EXPECT_FALSE(Shows("DebugFreshEraButton"));
  // Both the configured access code and the typed one are empty here, so a plain comparison would
  // find them equal and unlock the list.
  TypeCode("");
  EXPECT_TRUE(ShowsText("Unrecognized debug code: "));
  PassPopups();
  EXPECT_FALSE(Shows("DebugFreshEraButton"));
  // This is exactly what the configuration gives for eras, but two digits are refused, with the
  // reason in the log.
  TypeCode("12");  // a code of the wrong shape is no code
  EXPECT_TRUE(ShowsText("Unrecognized debug code: 12"));
  EXPECT_NE(LogText().find("must be three digits"), std::string::npos);
}

TEST_F(DebugApp, EveryButtonAndCodeRuns) {
  UseConfig(DeveloperConfig());
  ReturningPlayer();
  LaunchAndPass();
  OpenDebugApp();
  // Locked: the first five entries and the last.
  for (const char* shown : {"DebugCodeGo", "DebugToggleFPSButton", "DebugToggleFramerateButton",
                            "DebugMediationCheckButton", "DebugVideoAdButton", "DebugStorageTestButton"})
    EXPECT_TRUE(Shows(shown)) << shown;
  EXPECT_FALSE(Shows("DebugBonusGo"));
  TypeCode(Code("tutorialComplete"));
  EXPECT_TRUE(ShowsText("OnTutorialComplete() Was Called"));
  PassPopups();
  EXPECT_FALSE(Shows("DebugBonusGo")) << "a command code does not unlock";
  // The input is not trimmed: a space before 117 makes it an unknown code, and the message repeats
  // that space.
  TypeCode(" " + Code("eras"));
  EXPECT_TRUE(ShowsText("Unrecognized debug code:  " + Code("eras")));
  PassPopups();
  TypeCode("482913");
  EXPECT_TRUE(Shows("DebugBonusGo"));
  EXPECT_EQ(LogText().find("482913"), std::string::npos) << "the access code is never logged";
  TypeCode("999");
  PassPopups();
  EXPECT_TRUE(Shows("DebugBonusGo")) << "once unlocked, the list stays";

  // What each entry does that a developer can see: a message, a log line, the phone closing, or a check.
  struct Row {
    std::string entry;  // an entry to tap, or "code:" and the command
    std::string message;
    std::string log;
    bool closesPhone = false;
    std::function<void()> check;
    // Runs before the entry is tapped, to put the game into a state the row needs. Members a row
    // leaves out are empty, and the loop skips them.
    std::function<void()> before;
  };
  // The rows share one launch, so their order matters. The frame rate goes to 30, then 300, then
  // back to 30; achievement syncing is switched off and on again; the bonus must be 50 before a
  // text that is no number resets it to 0. The rows that close the phone come last, which saves
  // reopening it.
  const std::vector<Row> rows = {
      {"DebugToggleFPSButton", "", "", false, [&] { EXPECT_FALSE(Shows("FPSText")); }},
      {"DebugToggleFramerateButton", "", "", false, [&] { EXPECT_EQ(GameScene().target_frame_rate(), 30); }},
      {"DebugMediationCheckButton", "", "VideoMediation: service started="},
      {"DebugVideoAdButton", "Video Completed!", "Showing Video Ad: all"},
      {"DebugMaxOfflineButton", "", "OfflineAward() bCalledFromStartup False Debug True Caller Click_MaxOffline"},
      {"DebugNextDayButton", "Start Day 2"},
      {"DebugNetworkAButton", "Video Completed!", "Showing Video Ad: NetworkA"},
      {"DebugNetworkBButton", "Video Completed!", "Showing Video Ad: NetworkB"},
      {"DebugNetworkCButton", "Video Completed!", "Showing Video Ad: NetworkC"},
      {"DebugNetworkDButton", "Video Completed!", "Showing Video Ad: NetworkD"},
      {"DebugAdButton", "Ad Completed!", "Showing Ad: all"},
      {"DebugBannerButton", "", "", false, [&] { EXPECT_FALSE(Shows("PopupButton2")); }},
      {"DebugToggleFreeButton", "All Non-IAP Purchases Free:\n\nTrue"},
      {"DebugToggleFastUpgradeButton", "Fast Ugrade Mode:\n\nTrue"},
      {"DebugJump246Button", "You are now DorOzevo 24.6"},
      {"DebugJump246Button", "Can't downgrade from 25.0, please Reinvest first", "", false,
       [&] { EXPECT_FALSE(ShowsText("You are now DorOzevo 24.6")) << "no jump, no claim"; },
       [&] {
         // The row before has just jumped to 24.6, so the version is raised by hand to get the
         // refusal.
         PanelMain& main = *PanelMain::InstanceIfAny();
         main._softwareVersion = main.gameDB()._dbVersions.back();  // 25.0, the top of the ladder
       }},
      {"DebugToggleFastTasksButton", "Fast Task Mode:\n\nTrue"},
      {"code:ratingPrompt", "", "AppDebug: developer.code.ratingPrompt"},
      {"code:notificationTest", "", "AppDebug: developer.code.notificationTest"},
      {"code:adTimeout", "VideoMediation Debug Fail Timer Mode = True"},
      {"code:crashReport", "CrashReport Test Sent!"},
      {"code:unlockEvents", "Unlocked All Event Items"},
      {"code:lockEvents", "Locked All Event Items"},
      {"code:randomEventItem", "", "AppDebug: developer.code.randomEventItem"},
      {"code:achievementReset", "", "AppDebug: developer.code.achievementReset"},
      {"code:consentReset", "GDPR Flag Reset\n\nRestart game", "", false,
       [&] { EXPECT_EQ(Get("GHDAT_175"), nullptr); }},
      {"code:frameRate", "No VSYNC, 300 FPS", "", false,
       [&] {
         EXPECT_EQ(GameScene().target_frame_rate(), 300);
         EXPECT_FALSE(GameScene().vsync());
       }},
      {"DebugToggleFramerateButton", "", "", false, [&] { EXPECT_EQ(GameScene().target_frame_rate(), 30); }},
      {"code:calendarReset", "Reset Calendar Event!"},
      {"code:eras", "Unlocked All Time Eras"},
      {"code:freeStuff", "All Free Stuff Reset to Unclaimed."},
      {"code:achievementSync", "Achievement Syncing:\nFalse"},
      {"code:achievementSync", "Achievement Syncing:\nTrue"},
      {"code:dayReset", "Day and Investment buffs have been reset."},
      {"bonus:50", "", "Changing Reset Bonus Modifier To: 50", false,
       [&] { EXPECT_EQ(GameVars::InstanceIfAny()->ResetBonusDebug, 50.f); }},
      {"bonus:abc", "", "", false, [&] { EXPECT_EQ(GameVars::InstanceIfAny()->ResetBonusDebug, 0.f); }},
      {"code:calendarCheck", "", "AppDebug: developer.code.calendarCheck", true},
      {"DebugSpawnEmailButton", "", "", true},
      {"DebugSpawnCardsButton", "", "", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.entry);
    // Starts from wherever the last row ended: on the debug page, on the page that lists it, or
    // with the phone closed.
    if (!Shows("DebugTitle")) {
      if (!Shows("OpenMoreDebug")) {
        Tap("BarMenu");
        Wait(1);
        Tap("OpenMore");
        Wait(1);
      }
      Tap("OpenMoreDebug");
      Wait(1);
    }
    // TapEntry only drags the list upwards, so an entry above the current position could not be
    // reached without this.
    ScrollToTop();
    // Read and dropped, so that lines from earlier rows do not satisfy this row's log check.
    LogText();
    if (row.before) {
      Game::Running bound(*driver().game());
      row.before();
    }
    // The prefix picks the way in: five characters are cut from a code entry to get the command,
    // six from a bonus entry to get the text. Anything else is the name of a button.
    if (row.entry.starts_with("code:")) {
      TypeCode(Code(row.entry.substr(5).c_str()));
    } else if (row.entry.starts_with("bonus:")) {
      Tap("DebugBonusField");
      Do({"type", std::string(10, '\b') + row.entry.substr(6) + "\n"});
    } else {
      TapEntry(row.entry);
    }
    // A video or an interstitial plays its five-second break first.
    Wait(row.message.find("Completed") != std::string::npos ? 7 : 1.5);
    if (!row.message.empty()) {
      EXPECT_TRUE(ShowsText(row.message)) << row.message;
    }
    if (!row.log.empty()) {
      EXPECT_NE(LogText().find(row.log), std::string::npos) << row.log;
    }
    if (row.closesPhone) {
      EXPECT_FALSE(Shows("DebugTitle")) << "the phone closed";
    }
    {
      // The check runs before the popups are passed, because some rows look at the message that is
      // still open.
      Game::Running bound(*driver().game());
      if (row.check) row.check();
    }
    PassPopups();
  }

  // The storage test's page: reading before any file is written fails and keeps the label; the rest run in turn.
  OpenDebugApp();
  ScrollToTop();
  TapEntry("DebugStorageTestButton");
  Wait(0.5);
  Tap("StorageFileRead");
  EXPECT_EQ(Text("StorageResult"), "Result: -");
  EXPECT_NE(LogText().find("save.dat cannot be opened"), std::string::npos);
  Tap("StorageInts");
  // The second tap repeats the test over values that the first has already stored.
  Tap("StorageInts");
  EXPECT_EQ(Text("StorageResult").rfind("Result: ", 0), 0u);
  EXPECT_NE(Text("StorageResult"), "Result: -");
  // Each key holds its own number, so the first and the last of the range, 0 and 999, are checked.
  EXPECT_EQ(Get("intValue0"), 0);
  EXPECT_EQ(Get("intValue999"), 999);
  Tap("StorageStrings");
  EXPECT_EQ(Get("stringValue5"), "TestString: Hello World, I am a string!");
  Tap("StorageFloats");
  Tap("StorageAll");
  // Around this size single-precision floats lie about 0.00024 apart, so the tolerance allows for
  // rounding but not for a different value.
  EXPECT_NEAR(Get("floatValue7").get<double>(), 3776.565, 1e-3);
  Tap("StorageFileWrite");
  LogText();
  Tap("StorageFileRead");
  const std::string read = LogText();
  // The bracket before and the newline after pin the whole value: a line ending in 15 or 50 does
  // not pass for 5.
  for (const char* line : {"] 5\n", "] TestString: Hello World, I am a string!\n", "] 3776.565\n"})
    EXPECT_NE(read.find(line), std::string::npos) << line;
  Tap("StorageBack");
  Wait(0.5);
  EXPECT_FALSE(Shows("StorageBack"));
  EXPECT_TRUE(Shows("DebugStorageTestButton")) << "back on the list";
}

// The commands that end the run: each says so and quits however its message is closed.
TEST_F(DebugApp, CommandsThatEndTheRunQuitAfterTheirMessage) {
  struct Ending {
    std::string entry, message;
    std::function<void()> after;
  };
  const std::vector<Ending> endings = {
      {"code:valentineItems", "Valentine Items Re-Locked.\n\nHit Ok To Close App."},
      {"code:easterItems", "Easter Items Re-Locked.\n\nHit Ok To Close App."},
      {"DebugFreshEraButton", "Hit close to save changes and close app.\n\nAchievement syncing will be disabled.",
       [&] {
         EXPECT_EQ(Get("GHDAT_144"), 1) << "achievement syncing off";
         EXPECT_EQ(Get("GHDAT_6"), nullptr) << "the next start is a first play";
       }},
      {"code:newPlayer", "Absolute New Player Experience Mode Activated!\n\nHit Ok To Close App.",
       [&] { EXPECT_EQ(Get("GHDAT_223"), 1) << "only the new-player mark is left"; }},
  };
  // Set once, ahead of the loop, so the configuration has to survive each Restart.
  UseConfig(DeveloperConfig());
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.entry);
    // Seeded anew in each round, because the endings wipe or change the stored player.
    ReturningPlayer();
    LaunchAndPass();
    OpenDebugApp();
    // Typed for codes and buttons alike, though only the button needs it: a command code also
    // works on a locked list.
    TypeCode("482913");
    if (ending.entry.starts_with("code:"))
      TypeCode(Code(ending.entry.substr(5).c_str()));
    else
      TapEntry(ending.entry);
    Wait(1.5);
    // A fresh era first says that the era was reset.
    if (!ShowsText(ending.message) && Shows("PopupButton2")) {
      Tap("PopupButton2");
      Wait(1.5);
    }
    EXPECT_TRUE(ShowsText(ending.message));
    // The message alone must not end the run; only closing it may. It is closed with back instead
    // of its button, the way out that is easiest to miss.
    EXPECT_FALSE(Quitting());
    Do({"back"});
    Wait(1);
    EXPECT_TRUE(Quitting());
    // The restart comes first so that the checks read what was stored, not what the ended run held
    // in memory.
    Restart();
    if (ending.after) ending.after();
  }
}

}  // namespace
}  // namespace gh::play
