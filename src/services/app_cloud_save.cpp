/*
 * Runs the cloud save page: it uploads the game's snapshot, lists the stored files, and restores
 * or deletes one of them. Work on a single file is a chain of asynchronous calls, Open first and
 * then Commit, Read or Delete, where the callback of one step starts the next. The callbacks hold
 * a Handle to the app and look the service up again before a further request, because either may
 * be gone when the answer comes. Uploads end in OnCloudSaveResult, which stores the outcome for
 * UpdateStatus to show; restores and failed deletes end in GS_OnSavedGameLoadFinished.
 */
#include "services/app_cloud_save.h"

#include <algorithm>
#include <cstdio>

#include "core/d.h"
#include "core/game_vars.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/platform_host.h"
#include "core/platform_time_source.h"
#include "core/quorvel.h"
#include "engine/base/composite_format.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "presentation/popup_window.h"
#include "services/my_social.h"

namespace gh {

namespace {

constexpr const char* kIcon = "IconSettings-Cloud";
constexpr const char* kPageTween = "_SpinPageAnimation";
constexpr const char* kNotSignedIn = "Not signed into Game Services. Click Save for More Info";
constexpr const char* kUnknownDevice = "UnknownDeviceModel";

PanelMain* Main() { return PanelMain::InstanceIfAny(); }

const Clock* PlatformClock() {
  PlatformHost* host = PlatformHost::InstanceIfAny();
  return host ? &host->platform().clock() : nullptr;
}

// Local wall-clock time, to match the Local kind that SaveNow stores; without a platform clock it
// is the default DateTime.
DateTime LocalNow() {
  const Clock* clock = PlatformClock();
  return clock ? PlatformTimeSource::FromEpochMicros(clock->LocalNow().time_since_epoch().count()) : DateTime{};
}

void SaveNow(SaveKeys key) {
  if (const Clock* clock = PlatformClock())
    MySettings::Save(key, MySettings::DateToBinary({LocalNow().Ticks(), DateKind::Local}, *clock));
}

// Gives no value when the key was never written or there is no clock to convert with, so callers
// treat both as "never happened".
std::optional<DateTime> LoadDate(SaveKeys key) {
  const Clock* clock = PlatformClock();
  if (!clock || !MySettings::HasKey(key)) return std::nullopt;
  return DateTime::FromTicks(MySettings::DateFromBinary(MySettings::Load(key, int64_t{0}), *clock).ticks);
}

bool TutorialDone() {
  PanelMain* main = Main();
  return main && main->neighbours().TutorialDone();
}

// Keeps letters and digits, and spaces and hyphens on request: "Ann-Lee 2" becomes "AnnLee2" for a
// file name and stays whole for a description. The loop variable is unsigned because isalnum is
// undefined for negative char values.
std::string Keep(std::string_view text, bool spaceAndHyphen) {
  std::string out;
  for (unsigned char c : text)
    if (std::isalnum(c) || (spaceAndHyphen && (c == ' ' || c == '-'))) out += char(c);
  return out;
}

std::string CharName() {
  PanelMain* main = Main();
  return main ? main->neighbours().CharName() : "Player";
}

// Splits at every "__", keeping empty parts.
std::vector<std::string> SplitName(const std::string& name) {
  std::vector<std::string> parts;
  size_t start = 0;
  // The search resumes after both underscores, so "a____b" gives "a", "" and "b". A name without a
  // separator comes back as one part.
  for (size_t at = name.find("__"); at != std::string::npos; at = name.find("__", start)) {
    parts.push_back(name.substr(start, at - start));
    start = at + 2;
  }
  parts.push_back(name.substr(start));
  return parts;
}

std::string ClockText(DateTime when) {
  // Twelve-hour clock: hour 0 becomes 12 AM, 12 stays 12 PM, and 15:05 becomes 3:05 PM.
  int hour = when.Hour() % 12;
  if (hour == 0) hour = 12;
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d %s", hour, when.Minute(), when.Hour() < 12 ? "AM" : "PM");
  return text;
}

std::string ShortDate(DateTime when) {
  // Ticks count from 1 January of year 1, so the whole days in them are added to that date. The
  // time of day falls away in the integer division.
  const auto days =
      std::chrono::sys_days(std::chrono::year(1) / 1 / 1) + std::chrono::days(when.Ticks() / TimeSpan::TicksPerDay);
  const std::chrono::year_month_day date(days);
  return std::to_string(unsigned(date.month())) + "/" + std::to_string(unsigned(date.day())) + "/" +
         std::to_string(int(date.year()));
}

std::string LocalDateText(DateTime when) {
  // Compares whole day numbers, not a 24-hour span: at 00:10, a save made at 23:50 already shows
  // its date. Both values must be local time for this to hold.
  const bool today = when.Ticks() / TimeSpan::TicksPerDay == LocalNow().Ticks() / TimeSpan::TicksPerDay;
  return (today ? "Today " : ShortDate(when) + " ") + ClockText(when);
}

}  // namespace

// ---- Rows ----

void MenuItemCloudSave::Click_Restore() {
  // The row's handle is set when OnCloudGotSaveList fills it, so a click on an unfilled row does
  // nothing.
  if (AppCloudSave* owner = app.get()) owner->CloudList_Restore(*this);
}

void MenuItemCloudSave::Click_Delete() {
  if (AppCloudSave* owner = app.get()) owner->CloudList_Delete(*this);
}

// ---- The app ----

AppCloudSave* AppCloudSave::InstanceIfAny() {
  Scene* scene = Scene::Current();
  return scene ? scene->Find<AppCloudSave>() : nullptr;
}

bool AppCloudSave::HasCloudSavesAvailable() {
  const AppCloudSave* app = InstanceIfAny();
  return app && app->hasCloudSavesAvailable;
}

// Null stands for "no saved-games service", whichever link is missing: the host, its online
// services or the interface itself. The upload, restore and delete paths report that as not being
// signed in.
SavedGamesApi* AppCloudSave::Saves() {
  PlatformHost* host = PlatformHost::InstanceIfAny();
  return host && host->online() ? host->online()->savedGames : nullptr;
}

void AppCloudSave::Init() { AppBase::Init(); }

void AppCloudSave::OnShown() {
  AppBase::OnShown();
  if (Node* page = _MainPage.get()) {
    page->SetShown(true);
    // OpenPage starts a page at scale zero and away from the centre, so both are put back here in
    // case the page was last left in the middle of its animation.
    page->SetScale({1, 1});
    page->SetPosition({0, 0});
    _goLastPage = page;
  }
  if (Node* list = _CloudListPage.get()) list->SetShown(false);
  _currentPage = PageName::Main;
  // Passing true shows the date of the last good save, even if a later attempt left an error
  // behind.
  UpdateStatus(true);
}

bool AppCloudSave::CloudCheckAvailability(bool bShowPrompt) {
  // The development editor has no game services to sign in to; its saves fail with a message of their own.
  return D::InEditor() || MySocial::GameServicesLoginCheck(bShowPrompt);
}

// ---- Uploads ----

std::string AppCloudSave::CloudFileName(const std::string& slotName) {
  // Joins exactly three parts with "__", the form GS_OnFetchedAllSavedGames requires. Keep strips
  // underscores from the character's name, so "Ann__Lee" becomes "AnnLee" and cannot add a fourth
  // part, which would leave the file out of the list.
  const PanelMain* main = Main();
  return Format("{0}__{1}__{2}", slotName, main ? main->_DeviceModelSafeFileName : kUnknownDevice,
                Keep(CharName(), false));
}

std::string AppCloudSave::CloudDescription() {
  const PanelMain* main = Main();
  return Format("Device: {0} ({1})", main ? main->_DeviceModelSafe : kUnknownDevice, Keep(CharName(), true));
}

// Checks run from cheapest to last: debug mode, tutorial, spacing, then sign-in. A player's own
// request passes by the debug and spacing checks but not the tutorial one.
void AppCloudSave::CloudSaveAttempt(bool bUserInitiated, bool bSkipTimer) {
  if (!bUserInitiated && MySettings::Load(SaveKeys::debugNewPlayerMode, false)) return;
  if (!TutorialDone()) {
    if (Label* status = _LabelStatus.get()) status->SetText("Finish Tutorial First");
    return;
  }
  if (!bUserInitiated && !bSkipTimer) {
    // Spacing counts from the last attempt, not the last success: after one at 12:00, an automatic
    // save at 12:09 is dropped and one at 12:10 goes ahead. With no stored date the save goes
    // ahead too.
    std::optional<DateTime> last = LoadDate(SaveKeys::cloudSaveLastAttempt);
    if (last && (LocalNow() - *last).TotalSeconds() < 600) return;
  }
  if (Label* status = _LabelStatus.get()) status->SetText("Attempting To Save");
  // Stamped before the outcome is known, so a failed attempt also holds back the next automatic
  // one for ten minutes.
  SaveNow(SaveKeys::cloudSaveLastAttempt);
  if (D::InEditor()) {
    OnCloudSaveResult(false, "Android Not Functional In Editor");
    return;
  }
  // Sign-in is tested without a prompt here, because this also runs for automatic saves; the
  // failure is only recorded for the status label.
  if (!MySocial::IsSignedIn() || !Saves()) {
    OnCloudSaveResult(false, kNotSignedIn);
    return;
  }
  const std::string bytes = MySettings::CloudCreateSave();
  GS_SaveGameData(bytes, CloudFileName(MySettings::CloudGetSaveSlotName(bUserInitiated)), CloudDescription());
}

void AppCloudSave::GS_SaveGameData(const std::string& bytes, const std::string& fileName,
                                   const std::string& description) {
  D::LogD("AppCloudSave: saving {0} ({1} bytes)", fileName, bytes.size());
  SavedGamesApi* saves = Saves();
  if (!saves) return OnCloudSaveResult(false, kNotSignedIn);
  const PanelMain* main = Main();
  // Play time is read now and carried along with the bytes, so the committed figure belongs to
  // this snapshot and not to the later moment when the file opens.
  const double played = main ? main->_StatTimeOnlinePlayed : 0;
  // The bytes and description are captured as copies, since the references passed in may be dead
  // when the service answers. The handle is tested first in each callback, before the app is used.
  saves->Open(fileName, [self = Handle<AppCloudSave>(this), bytes, description, played](ServiceStatus opened,
                                                                                        SavedGameInfo game) {
    if (!self) return;
    if (opened != ServiceStatus::Success)
      return self->OnCloudSaveResult(false, "Failed opening save file: " + EnumName(opened));
    SavedGamesApi* again = Saves();
    if (!again) return self->OnCloudSaveResult(false, kNotSignedIn);
    // Commits under the name that Open returned, not the one asked for.
    again->Commit(game.fileName, bytes, description, played, [self](ServiceStatus committed) {
      if (!self) return;
      if (committed == ServiceStatus::Success)
        self->OnCloudSaveResult(true, "");
      else
        self->OnCloudSaveResult(false, "Failed saving data: " + EnumName(committed));
    });
  });
}

void AppCloudSave::OnCloudSaveResult(bool didSucceed, const std::string& error) {
  D::LogD("OnCloudSaveResult didSucceed={0} error={1}", didSucceed, error);
  // The date moves on success alone, so it keeps naming the last good save through later failures.
  // Storing the error comes next in both cases: success passes an empty text, which clears the
  // earlier error. UpdateStatus reads both settings back, so it must come last.
  if (didSucceed) SaveNow(SaveKeys::cloudSaveDate);
  MySettings::Save(SaveKeys::cloudSaveError, std::string_view(error));
  UpdateStatus(false);
}

void AppCloudSave::UpdateStatus(bool onEnable) {
  Label* status = _LabelStatus.get();
  if (!status) return;
  status->SetText("");
  std::optional<DateTime> date = LoadDate(SaveKeys::cloudSaveDate);
  const std::string error = MySettings::Load(SaveKeys::cloudSaveError, "");
  const std::string dateText = date ? LocalDateText(*date) : "";
  // The error appears only when a result arrives while the page is showing. On opening the page,
  // or with no error stored, the label gives the last save's date, or "N/A" if there has been
  // none.
  if (!node().IsShown() || onEnable || error.empty())
    status->SetText(Format("[ffff00]Last Cloud Save:[-]\n{0}", dateText.empty() ? std::string("N/A") : dateText));
  else
    status->SetText(Format("[ffff00]Error:[-]\n{0}", error));
}

void AppCloudSave::Click_SaveCloud() {
  // Tested before sign-in, so that a new player is not asked to sign in for a save that would then
  // be refused.
  if (!TutorialDone()) {
    PopupWindow::Show(PopupWindowStyle::Phone, "Cloud Save",
                      "Please complete the tutorial tasks before attempting to Cloud Save!", kIcon, "", "OK!", "", {});
    return;
  }
  if (!CloudCheckAvailability(true)) return;
  PopupWindow::Show(
      PopupWindowStyle::Phone, "Cloud Save",
      "Your game is automatically saved to the cloud periodically when possible, but you can attempt to "
      "create a new save now.\n\nNote: Depending on your data connection, it can take a little time to be "
      "visible on other devices.",
      kIcon, "NAH", "", "SAVE!", PopupAction(*this, [this](int button, std::string) {
        // Buttons are numbered from 1 in the order of their labels, so 3 is "SAVE!"; other answers
        // change nothing.
        if (button == 3) CloudSaveAttempt(true, false);
      }));
}

// ---- The list ----

void AppCloudSave::Click_CloudList(Node* sender) {
  if (!CloudCheckAvailability(true)) return;
  OpenPage(sender, PageName::CloudList);
  CloudLoadFileList();
}

void AppCloudSave::ShowLoading(const std::string& text) {
  if (Label* label = _LabelRestoreLoading.get()) {
    label->SetText(text);
    label->node().SetShown(true);
  }
}

void AppCloudSave::ShowList(bool shown) {
  if (gh::ScrollView* view = _RestoreScrollView.get()) {
    view->ResetPosition();
    view->node().SetShown(shown);
  }
}

void AppCloudSave::CloudLoadFileList() {
  // Checks without a prompt: Click_CloudList has already offered sign-in, and the reload after a
  // delete should not interrupt.
  if (!CloudCheckAvailability(false)) return;
  ShowList(false);
  ShowLoading("Loading List from Cloud...");
  // On the controller, so that the list is cleared even when the page closes meanwhile.
  if (PanelMain* main = Main()) main->RunSequence(ClearListCR(Handle<AppCloudSave>(this)));
}

// Static, with the handle taken by value, because the app may be destroyed during the half-second
// wait and a reference or this would then dangle.
Sequence AppCloudSave::ClearListCR(Handle<AppCloudSave> app) {
  co_await Seconds(0.5f);
  if (!app) co_return;
  // The scene's own first row is kept, as OnCloudGotSaveList fills it again for the newest file;
  // the other rows are copies and are destroyed. The list is emptied before the fetch starts, so
  // old and new rows never mix.
  for (Handle<MenuItemCloudSave>& row : app->_restoreList)
    if (row && &row->node() != app->_RestoreMenuItem.get()) row->node().Destroy();
  app->_restoreList.clear();
  app->GS_FetchAllSavedGames(false);
}

void AppCloudSave::GS_FetchAllSavedGames(bool bDownloadOnly) {
  SavedGamesApi* saves = Saves();
  if (!CloudCheckAvailability(false) || !saves) return;
  // With bDownloadOnly the answer updates hasCloudSavesAvailable and leaves the page's list alone.
  saves->FetchAll(
      [self = Handle<AppCloudSave>(this), bDownloadOnly](ServiceStatus status, std::vector<SavedGameInfo> games) {
        if (self) self->GS_OnFetchedAllSavedGames(status, games, bDownloadOnly);
      });
}

void AppCloudSave::GS_OnFetchedAllSavedGames(ServiceStatus status, const std::vector<SavedGameInfo>& games,
                                             bool bDownloadOnly) {
  if (status != ServiceStatus::Success) {
    D::LogW("AppCloudSave: the saved games could not be listed: {0}", EnumName(status));
    OnCloudGetListError("Could not load saved games list. Error: " + EnumName(status));
    return;
  }
  std::vector<GHCloudSaveFile> files;
  for (const SavedGameInfo& game : games) {
    // Set before the name checks, so a file that is skipped below still counts as an available
    // save.
    hasCloudSavesAvailable = true;
    const std::vector<std::string> parts = SplitName(game.fileName);
    // "slot__Pixel7__Ann" has three parts and passes; "backup" has one and is skipped. An empty
    // character part, as in "slot__Pixel7__", still counts as a part.
    if (parts.size() != 3) {
      D::LogW("AppCloudSave: skipping {0}: not a cloud save of this game", game.fileName);
      continue;
    }
    if (!parts[0].starts_with(MySettings::_CloudSavePrefix)) {
      D::LogW("AppCloudSave: skipping {0}: another prefix", game.fileName);
      continue;
    }
    // The values follow the field order of GHCloudSaveFile: the device is the second part of the
    // name, and the character, the third, goes last.
    files.push_back({game.fileName, game.modified, parts[1], game, parts[2]});
    D::LogD("AppCloudSave: {0} {1} played {2}", game.description, game.fileName, game.playedSeconds);
  }
  if (!bDownloadOnly) OnCloudGotSaveList(std::move(files));
}

void AppCloudSave::OnCloudGetListError(const std::string& error) { ShowLoading(Format("Error: {0}", error)); }

std::string AppCloudSave::DateText(ServiceTime when) {
  const Clock* clock = PlatformClock();
  const Clock::UtcTime utc(std::chrono::duration_cast<std::chrono::microseconds>(when.time_since_epoch()));
  // The service gives UTC. Without a clock there is no zone to apply, so the UTC reading is used
  // as it is.
  const auto local = clock ? clock->ToLocal(utc) : Clock::LocalTime(utc.time_since_epoch());
  return LocalDateText(PlatformTimeSource::FromEpochMicros(local.time_since_epoch().count()));
}

void AppCloudSave::OnCloudGotSaveList(std::vector<GHCloudSaveFile> files) {
  if (files.empty()) {
    ShowLoading("No Cloud Data Found.");
    return;
  }
  ShowList(true);
  if (Label* label = _LabelRestoreLoading.get()) label->node().SetShown(false);
  // Newest first; the stable sort keeps files with equal times in the order the service listed
  // them.
  std::stable_sort(files.begin(), files.end(),
                   [](const auto& a, const auto& b) { return a.dtModified > b.dtModified; });
  Node* grid = _GridRestore.get();
  for (size_t i = 0; i < files.size(); ++i) {
    const std::string name = Format("Restore_Item {0:d3}", i);
    // The first file goes into the row that the scene already holds, and later ones into copies of
    // the template under the grid. Where no row can be had, the file is passed over and the loop
    // goes on.
    Node* rowNode = i == 0 ? _RestoreMenuItem.get() : (grid ? scene().Instantiate(kRowTemplate, *grid, name) : nullptr);
    MenuItemCloudSave* row = rowNode ? rowNode->Get<MenuItemCloudSave>() : nullptr;
    if (!row) continue;
    rowNode->set_name(name);
    rowNode->SetShown(true);
    // Rows run downwards from the top: with a pitch of 120 they sit at 0, -120, -240.
    rowNode->SetPosition({0, -float(i) * rowPitch});
    const GHCloudSaveFile& file = files[i];
    if (Label* device = row->LabelDevice.get())
      device->SetText(file.charName.empty() ? Format("Device:\n{0}", file.deviceName)
                                            : Format("{0}\n{1}", file.charName, file.deviceName));
    std::string when = DateText(file.dtModified);
    // A minute or less of play adds no line: 60 seconds shows nothing, 61 does.
    if (file.game.playedSeconds > 60)
      when += Format("\nTime Played: {0}", Quorvel::TimeSpanString(TimeSpan::FromSeconds(file.game.playedSeconds)));
    if (Label* label = row->LabelName.get()) label->SetText(when);
    // The row keeps its own copy, because the files vector ends with this call while the buttons
    // are pressed later.
    row->ghCloudItem = file;
    row->hasItem = true;
    row->app = this;
    _restoreList.emplace_back(row);
  }
  if (gh::ScrollView* view = _RestoreScrollView.get()) {
    // The scroll length must cover all the files: five at a pitch of 120 need 600. It is set
    // before the reset so that the view returns to the top of the new content.
    view->SetContentExtent(float(files.size()) * rowPitch);
    view->ResetPosition();
  }
}

// ---- Restore ----

void AppCloudSave::CloudList_Restore(MenuItemCloudSave& row) {
  D::LogD("AppCloudSave: restore {0}", row.ghCloudItem.cleanFileName);
  // The restore throttle is checked before the popup, so the player is not asked to confirm a
  // restore that is still barred.
  if (!CloudCheckAvailability(false) || !MySettings::CloudRestoreTimerCheck()) return;
  // Copied out of the row, since the row may be destroyed or refilled while the popup is open.
  const std::string fileName = row.ghCloudItem.cleanFileName;
  PopupWindow::Show(PopupWindowStyle::Phone, "Restore Game",
                    Format("This will OVERWRITE your current game.\n\nNOTE: You can only perform a restore ONCE "
                           "EVERY {0} HOURS per device.",
                           GameVars::HoursPerCloudRestore),
                    kIcon, "NAH", "", "RESTORE!", PopupAction(*this, [this, fileName](int button, std::string) {
                      if (button != 3) return;
                      ShowList(false);
                      ShowLoading("Loading Data from Cloud...");
                      if (PanelMain* main = Main()) {
                        main->neighbours().SkipTutorial(true);
                        // The offline award is run here only if the startup flag is still unset,
                        // and it comes before the file is requested.
                        if (!main->_hasOfflineBeenCalledFromStartup)
                          main->OfflineAward(true, false, "CloudList_Restore", 0);
                      }
                      // Joins the same path as the selection screen's answer, as if the file had
                      // been picked there.
                      GS_OnSavedGameSelected("selected", fileName);
                    }));
}

void AppCloudSave::Click_LoadCloud() {
  if (CloudCheckAvailability(true)) OnShowSavedGames.Raise();
}

void AppCloudSave::GS_OnSavedGameSelected(const std::string& status, const std::string& fileName) {
  D::LogD("AppCloudSave: saved game {0}: {1}", fileName, status);
  if (status == "closed") return;
  if (status != "selected") return GS_OnSavedGameLoadFinished(status);
  SavedGamesApi* saves = Saves();
  if (!saves) return GS_OnSavedGameLoadFinished(EnumName(ServiceStatus::NotSignedIn));
  saves->Open(fileName, [self = Handle<AppCloudSave>(this)](ServiceStatus status, SavedGameInfo game) {
    if (self) self->GS_OnSavedGameOpened(status, game);
  });
}

void AppCloudSave::GS_OnSavedGameOpened(ServiceStatus status, const SavedGameInfo& game) {
  SavedGamesApi* saves = Saves();
  // A missing service is reported as NotSignedIn even if Open succeeded; otherwise the service's
  // own status becomes the error text.
  if (status != ServiceStatus::Success || !saves)
    return GS_OnSavedGameLoadFinished(EnumName(saves ? status : ServiceStatus::NotSignedIn));
  saves->Read(game.fileName, [self = Handle<AppCloudSave>(this)](ServiceStatus result, std::string bytes) {
    if (self) self->GS_OnSavedGameDataRead(result, bytes);
  });
}

void AppCloudSave::GS_OnSavedGameDataRead(ServiceStatus status, const std::string& bytes) {
  if (status != ServiceStatus::Success) return GS_OnSavedGameLoadFinished(EnumName(status));
  D::LogD("AppCloudSave: read {0} bytes", bytes.size());
  // An empty file is a damaged one: it is refused like any other.
  if (bytes.empty()) return GS_OnSavedGameLoadFinished("Invalid or corrupt data returned from cloud: 1");
  // The settings code applies the bytes and answers through the callback: no value means success,
  // a text is the error.
  MySettings::OnCloudDataLoaded(bytes, [self = Handle<AppCloudSave>(this)](std::optional<std::string> error) {
    if (self) self->GS_OnSavedGameLoadFinished(std::move(error));
  });
}

void AppCloudSave::GS_OnSavedGameLoadFinished(std::optional<std::string> error) {
  // Failed deletes end here as well as failed restores. The error goes to the loading label and
  // the current page stays open; success returns to the main page.
  if (error) {
    D::LogW("AppCloudSave: restore failed: {0}", *error);
    ShowLoading(Format("Error: {0}", *error));
    return;
  }
  OpenPage(nullptr, PageName::Main);
  PopupWindow::Show(PopupWindowStyle::Phone, "Restore Game", "Save Game Restored!", kIcon, "", "OK!", "", {});
}

// ---- Delete ----

void AppCloudSave::CloudList_Delete(MenuItemCloudSave& row) {
  if (!CloudCheckAvailability(false)) return;
  // A row gains its item in OnCloudGotSaveList; before that its file name is empty and there is
  // nothing to delete.
  if (!row.hasItem) {
    ShowLoading(Format("Error Deleting: {0}", "this row holds no saved game"));
    return;
  }
  const std::string fileName = row.ghCloudItem.cleanFileName;
  PopupWindow::Show(
      PopupWindowStyle::Phone, "Delete Game", "Are you sure you wish to delete this save game from the cloud?", kIcon,
      "NAH", "", "DELETE!", PopupAction(*this, [this, fileName](int button, std::string) {
        if (button != 3) return;
        ShowList(false);
        ShowLoading("Deleting Data from Cloud...");
        D::LogD("AppCloudSave: deleting {0}", fileName);
        SavedGamesApi* saves = Saves();
        if (!saves) return GS_OnSavedGameOpenedForDelete(ServiceStatus::NotSignedIn, {});
        // Delete works on the name that Open returns, so the file is opened first.
        saves->Open(fileName, [self = Handle<AppCloudSave>(this)](ServiceStatus status, SavedGameInfo game) {
          if (self) self->GS_OnSavedGameOpenedForDelete(status, game);
        });
      }));
}

void AppCloudSave::GS_OnSavedGameOpenedForDelete(ServiceStatus status, const SavedGameInfo& game) {
  SavedGamesApi* saves = Saves();
  if (status != ServiceStatus::Success || !saves)
    return GS_OnSavedGameLoadFinished(EnumName(saves ? status : ServiceStatus::NotSignedIn));
  saves->Delete(game.fileName, [self = Handle<AppCloudSave>(this)](ServiceStatus deleted) {
    if (self) self->GS_OnSavedGameDeleted(deleted);
  });
}

void AppCloudSave::GS_OnSavedGameDeleted(ServiceStatus status) {
  if (status != ServiceStatus::Success) return GS_OnSavedGameLoadFinished(EnumName(status));
  PopupWindow::ShowMsg(PopupWindowStyle::Phone, "", "Save Game Deleted!");
  // Fetches the list again, so the deleted file's row goes and the remaining ones close up.
  CloudLoadFileList();
}

// ---- Pages ----

void AppCloudSave::OpenPage(Node* sender, PageName page) {
  _currentPage = page;
  // Both tweens share one id, so this stops the move and the scale of an earlier page change,
  // which would otherwise go on against the new one.
  scene().tweens().Kill(kPageTween);
  // Hidden before the next page is shown: when both are the same page, the reverse order would
  // leave it hidden.
  if (Node* last = _goLastPage.get()) last->SetShown(false);
  Node* next = page == PageName::Main ? _MainPage.get() : _CloudListPage.get();
  if (!next) return;
  next->SetShown(true);
  // The page grows out of the pressed button's position towards the centre; with no sender it
  // grows in place at the centre.
  next->SetPosition(sender && next->parent() ? sender->position() : Vec2{0, 0});
  next->SetScale({0, 0});
  Tween(*next).Move({0, 0}, 0.5f).Ease(Ease::OutQuint).Id(kPageTween);
  Tween(*next).Scale(1, 0.5f).Ease(Ease::OutQuint).Id(kPageTween);
  _goLastPage = next;
}

bool AppCloudSave::OnDeviceBackButtonPressed() {
  AppCloudSave* app = InstanceIfAny();
  // True means the press was used up. On the main page, or with the app hidden, false leaves it to
  // the caller; on the list page it goes back to the main page.
  if (!app || !app->node().IsShown() || app->_currentPage == PageName::Main) return false;
  app->OpenPage(nullptr, PageName::Main);
  return true;
}

}  // namespace gh
