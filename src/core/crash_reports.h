// The crash reporter's entry: errors that the game caught and carried on from, with the player's user data. Only
// after consent is anything recorded.
#pragma once

#include <string>
#include <string_view>

namespace gh {

// Records a caught error; where names the step that failed.
void ReportCrash(std::string_view where, std::string_view message);
// The user data that goes with every later report ("charName=...;BackendId=...").
void SetCrashUserData(std::string userData);
// A step of the game's own, kept among the last few that go with the next report.
void LeaveCrashBreadcrumb(std::string text);

}  // namespace gh
