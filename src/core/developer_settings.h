// Developer switches and codes that config.json may set. All are off (or empty) in the game as players get it: the
// debug app, its codes and every developer button exist only when a developer turns them on here.
#pragma once

#include <string>

#include "platform/config.h"

namespace gh {

// Behaves as inside the development editor: development log lines and the editor-only aids.
inline constexpr Setting<bool> kDevelopmentEditor{"developer.editor", false,
                                                  "Act as the development editor: extra log lines and editor aids"};

// The switches of GameVars, by the member they set.
inline constexpr Setting<bool> kDebugMode{
    "developer.debugMode", false,
    "A development build: music starts off, no disclaimer, Settings shows its developer buttons"};
// The key is what config.json spells; the constant's name matters to the code alone. Renaming the
// constant is therefore free, while renaming the key turns the switch off for a config that still
// has the old spelling.
inline constexpr Setting<bool> kDebugAllFree{"developer.allFree", false,
                                             "Every purchase with coins or Veriduvi is free"};
inline constexpr Setting<bool> kDebugNoSpawns{"developer.noSpawns", false, "No drone boxes and no card events"};
inline constexpr Setting<bool> kDebugFastUpgrade{"developer.fastUpgrade", false, "Shorter room-item unlock flows"};
inline constexpr Setting<bool> kDebugFastTasks{"developer.fastTasks", false,
                                               "Task goals start almost reached and may always be skipped"};
inline constexpr Setting<bool> kDebugStats{"developer.stats", false, "Stats shows the developer rows"};
inline constexpr Setting<bool> kDebugMenu{"developer.debugMenu", false,
                                          "The debug app in More, the frame-rate label and the debug bonus field"};
inline constexpr Setting<bool> kDebugSimulateAdIssues{"developer.simulateAdIssues", false,
                                                      "Rewarded videos fail now and then"};
// Not the same switch as kDevelopmentEditor, which has the key developer.editor: neither sets the
// other. The disclaimer is also left out by kDebugMode, so turning this one off does not bring it
// back while that one is on.
inline constexpr Setting<bool> kDebugEditorMode{"developer.editorMode", false,
                                                "Editor conveniences: no disclaimer, the tutorial skipped"};
// Takes effect together with kDebugMenu: with developer.debugMenu off, the internet is not counted
// as unreachable.
inline constexpr Setting<bool> kDebugNoInternet{"developer.noInternet", false,
                                                "With the debug menu, the internet counts as unreachable"};
inline constexpr Setting<bool> kDebugFingerDown{"developer.fingerDown", false,
                                                "A release on the mining area counts as a press"};

// The debug app's codes. Empty ones never match; a developer picks the digits.
inline constexpr Setting<std::string> kDebugUnlockCode{
    "developer.debugUnlockCode", "", "Six digits that unlock the debug app's full list; empty: it stays locked"};

// The command codes of the debug app's code field: three digits each.
enum class DebugCode : int {
  // Numbered from 0 without gaps, so a member's value is also its row in kDebugCodes: FrameRate is
  // 12, and kDebugCodes[12] has the key developer.code.frameRate. The compiler does not check this
  // pairing; a member put in the middle without a row at the same place shifts every later member
  // onto its neighbour's code.
  TutorialComplete,
  RatingPrompt,
  NotificationTest,
  AdTimeout,
  ValentineItems,
  EasterItems,
  CrashReport,
  UnlockEvents,
  LockEvents,
  RandomEventItem,
  AchievementReset,
  ConsentReset,
  FrameRate,
  CalendarCheck,
  CalendarReset,
  NewPlayer,
  Eras,
  FreeStuff,
  AchievementSync,
  // Value 19, one below kDebugCodeCount. A member added after it needs a higher count, a row in
  // kDebugCodes and an entry in kDeveloperSettings.
  DayReset,
};
// Kept by hand, as nothing ties it to the enum. A count below the number of rows stops the build,
// because kDebugCodes then has more initialisers than places.
inline constexpr int kDebugCodeCount = 20;

// Rows stand in the order of DebugCode. As a constexpr table it is ready before any run-time
// initialisation, so statics in other source files can use it.
inline constexpr Setting<std::string> kDebugCodes[kDebugCodeCount] = {
    {"developer.code.tutorialComplete", "", "Debug code (three digits): finish the tutorial"},
    {"developer.code.ratingPrompt", "", "Debug code (three digits): the rating prompt now"},
    {"developer.code.notificationTest", "", "Debug code (three digits): local-notification test mode on or off"},
    {"developer.code.adTimeout", "", "Debug code (three digits): the ad facade's fail-timeout flag"},
    {"developer.code.valentineItems", "", "Debug code (three digits): lock the Valentine items again and quit"},
    {"developer.code.easterItems", "", "Debug code (three digits): lock the Easter items again and quit"},
    {"developer.code.crashReport", "", "Debug code (three digits): send a test crash report"},
    {"developer.code.unlockEvents", "", "Debug code (three digits): unlock every event item"},
    {"developer.code.lockEvents", "", "Debug code (three digits): lock every event item"},
    {"developer.code.randomEventItem", "", "Debug code (three digits): unlock one item of the current store event"},
    {"developer.code.achievementReset", "", "Debug code (three digits): reset the platform achievements"},
    {"developer.code.consentReset", "", "Debug code (three digits): forget the privacy consent"},
    {"developer.code.frameRate", "", "Debug code (three digits): 300 frames a second without vertical sync"},
    {"developer.code.calendarCheck", "", "Debug code (three digits): look for calendar rewards now"},
    {"developer.code.calendarReset", "", "Debug code (three digits): reset the calendar event"},
    {"developer.code.newPlayer", "", "Debug code (three digits): delete every saved value and quit"},
    {"developer.code.eras", "", "Debug code (three digits): unlock every time era"},
    {"developer.code.freeStuff", "", "Debug code (three digits): every free-stuff offer unclaimed again"},
    {"developer.code.achievementSync", "", "Debug code (three digits): achievement syncing on or off"},
    {"developer.code.dayReset", "", "Debug code (three digits): the day's caps and the investment buff reset"},
};

// Gathers 33 settings: twelve switches, the unlock code and the twenty command codes.
// Setting<bool> and Setting<std::string> are different types and cannot share an array, so each is
// turned into a SettingInfo. The codes are listed by index, so a new row in kDebugCodes stays out
// of this list until it is added here too; a twenty-first would be kDebugCodes[20].
inline constexpr SettingInfo kDeveloperSettings[] = {
    kDevelopmentEditor, kDebugMode,      kDebugAllFree,          kDebugNoSpawns,   kDebugFastUpgrade, kDebugFastTasks,
    kDebugStats,        kDebugMenu,      kDebugSimulateAdIssues, kDebugEditorMode, kDebugNoInternet,  kDebugFingerDown,
    kDebugUnlockCode,   kDebugCodes[0],  kDebugCodes[1],         kDebugCodes[2],   kDebugCodes[3],    kDebugCodes[4],
    kDebugCodes[5],     kDebugCodes[6],  kDebugCodes[7],         kDebugCodes[8],   kDebugCodes[9],    kDebugCodes[10],
    kDebugCodes[11],    kDebugCodes[12], kDebugCodes[13],        kDebugCodes[14],  kDebugCodes[15],   kDebugCodes[16],
    kDebugCodes[17],    kDebugCodes[18], kDebugCodes[19]};

}  // namespace gh
