/*
 * Links the game to the phone's game services, the social network and the share sheet. Work starts
 * from the hub's service start signal, from a timer in Step and from calls by the screens, and
 * most answers arrive later in callbacks, which look their services up again and hold the object
 * by handle. Boards and achievements are rows of DB_GameCenter, chosen by type, era and enumerator
 * name and then turned into the platform's id. A shared picture passes from the screen capture
 * through a PNG file to the share sheet, and its callback ends with 1 for success or 0 otherwise.
 */
#include "services/my_social.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/d.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/platform_host.h"
#include "data/achievements/achievement_type.h"
#include "data/game_center/db_game_center.h"
#include "data/game_center/game_service_ids.h"
#include "engine/base/composite_format.h"
#include "engine/render/image_file.h"
#include "engine/ui/label.h"
#include "presentation/popup_window.h"
#include "presentation/sound_manager.h"
#include "services/analytics/analytics_service.h"
#include "services/app_cloud_save.h"
#include "services/app_social.h"
#include "services/gdpr_accept.h"
#include "services/my_analytics.h"
#include "services/quorvel_analytics.h"

namespace gh {

namespace {

constexpr const char* kInviteMessage = "Come mine some virtual bitcoins in Glimmerhoard with me!";
constexpr const char* kInviteTitle = "Invite to play Glimmerhoard!";

PanelMain* Main() { return PanelMain::InstanceIfAny(); }

// No save, or a save whose era is none, counts as Modern, so row searches have an era to match.
GameEra CurrentEra() {
  const SaveStore* store = SaveStore::Current();
  return store && store->currentEra != GameEra::none ? store->currentEra : GameEra::Modern;
}

bool Stored(SaveKeys key) { return MySettings::Load(key, false); }

}  // namespace

// Looked up at each use instead of being stored, and null without a host.
OnlineServices* MySocial::Online() {
  PlatformHost* host = PlatformHost::InstanceIfAny();
  return host ? host->online() : nullptr;
}

GameServicesApi* MySocial::Services() {
  OnlineServices* online = Online();
  return online ? online->gameServices : nullptr;
}

bool MySocial::Consent() { return GDPRAccept::isAccepted(); }

bool MySocial::IsSignedIn() {
  GameServicesApi* services = Services();
  return services && services->IsSignedIn();
}

// Without a host there is no configuration to ask, and the row's _GoogleID column is used as it
// stands.
std::string MySocial::PlatformId(const DB_GameCenterRow& row) {
  PlatformHost* host = PlatformHost::InstanceIfAny();
  return host ? GameServiceId(host->config(), row) : row._GoogleID;
}

void MySocial::Start() {
  EnableSteps();  // the leaderboards' once-a-minute reports
  // After the adapters and the ads, the news and push: the social network and the game services.
  if (QuorvelAnalytics* hub = QuorvelAnalytics::InstanceIfAny())
    hub->OnServicesStart.Subscribe(*this, [this] { OnGDPRDone(); });
  // The purchase event is raised by MyAnalytics after its own consent check; SocialNetLogPurchase
  // tests consent again.
  if (MyAnalytics* direct = MyAnalytics::InstanceIfAny())
    direct->OnSocialNetPurchase.Subscribe(
        *this, [this](float amount, const std::string& currency, const AnalyticsDataMap& parameters) {
          SocialNetLogPurchase(amount, currency, parameters);
        });
}

// ---- Sign-in ----

void MySocial::OnGDPRDone() {
  SocialNetStartUp();
  // A missing key marks the first run. It is written as false before the attempt and becomes true
  // only when a sign-in succeeds, so a player who declines the first time is not asked at every
  // start.
  if (MySettings::HasKey(SaveKeys::GPlayAutoLogin)) {
    const bool autoLogin = Stored(SaveKeys::GPlayAutoLogin);
    D::LogD("[MySocial] GameServicesAutoLogin={0}", autoLogin);
    if (autoLogin) Authenticate();
  } else {
    MySettings::Save(SaveKeys::GPlayAutoLogin, false);
    D::LogD("[MySocial] First run: trying to sign in to Game Services");
    Authenticate();
  }
  // Schedules the first leaderboard report two seconds from now. Until this runs the timer is not
  // positive and Step does nothing.
  _timerUpdateLeaderboards = float(scene().time()) + 2;
}

void MySocial::Authenticate() {
  GameServicesApi* services = Services();
  if (!Consent() || !services) return;
  services->SignIn([self = Handle<MySocial>(this)](bool success) {
    if (!self) return;
    // Fetched again because the sign-in may be answered much later than it was asked for.
    GameServicesApi* api = Services();
    if (!success || !api) {
      D::LogW("[MySocial] Game Services sign-in failed");
      return;
    }
    D::LogD("[MySocial] Signed in as {0}", api->UserName());
    // From now on each start signs in by itself, until SignOut stores false.
    MySettings::Save(SaveKeys::GPlayAutoLogin, true);
    self->StartSequence(self->SyncAchievementsAndroidCR());
    if (AppCloudSave* cloud = AppCloudSave::InstanceIfAny()) cloud->GS_FetchAllSavedGames(true);
  });
}

// Waits two seconds after the sign-in, then compares achievements. In the Modern era it also loads
// the Resets25 board, silently, so a lost sign-in brings up no prompt.
Sequence MySocial::SyncAchievementsAndroidCR() {
  co_await Seconds(2);
  SyncAchievementsAndroid();
  if (CurrentEra() == GameEra::Modern) GetLeaderboardScores(MyLeaderboards::Resets25, false, true);
}

// Returns true only when already signed in. The prompt does not hold up the caller: the result is
// false even if the player then agrees, and the refused operation has to be started again after
// the sign-in.
bool MySocial::GameServicesLoginCheck(bool bShowPrompt) {
  if (!Consent()) return false;
  if (IsSignedIn()) return true;
  if (bShowPrompt) {
    MySocial* self = InstanceIfAny();
    PopupAction answer;
    // With no instance the prompt still shows, but its answer is empty and nothing follows from
    // it.
    if (self)
      answer = PopupAction(*self, [self](int button, std::string) {
        // Button 3 is "YES!"; any other answer leaves things as they are.
        if (button != 3) return;
        D::LogD("[MySocial] Sign-in prompt: trying now");
        self->Authenticate();
      });
    PopupWindow::Show(PopupWindowStyle::Phone, "Not Signed In",
                      "You must be signed into Game Services for this operation.\n\nWould you like to try now?", "",
                      "NAH", "", "YES!", std::move(answer), {}, {}, {}, SpriteAtlasID::main);
  }
  return false;
}

void MySocial::SignOut() {
  if (GameServicesApi* services = Services()) services->SignOut();
  // Stored even when there is no service to sign out of, so the next start does not sign in by
  // itself.
  MySettings::Save(SaveKeys::GPlayAutoLogin, false);
}

// ---- Leaderboards ----

void MySocial::Step(float) {
  // A timer of zero or less means that no report is scheduled yet.
  if (_timerUpdateLeaderboards <= 0 || float(scene().time()) < _timerUpdateLeaderboards) return;
  UpdateLeaderboards();
  // The next wait counts from this report, so a long frame delays the following reports instead of
  // bunching them up.
  _timerUpdateLeaderboards = float(scene().time()) + _timeUpdateWait;
}

void MySocial::OnPause(bool paused) {
  // Every return to the game tells the social network, once the game is past its first two seconds.
  if (paused || !Consent() || scene().time() < 2) return;
  SocialNetStartUp();
}

// Gives 0 when the main panel is missing, which ReportScoreByGCItem treats as nothing to report.
int64_t MySocial::BoardStatistic(MyLeaderboards board) {
  const PanelMain* main = Main();
  if (!main) return 0;
  switch (board) {
    case MyLeaderboards::BoxesAllTime:
      return main->_StatBoxesOpen;
    case MyLeaderboards::Resets25:
      return main->_StatReinvests;
    case MyLeaderboards::MiningAllTime:
      return main->_StatMiningTapsAllTime;
    case MyLeaderboards::TasksCompleted:
      return main->_StatTasksCompleted;
  }
  return 0;
}

// Goes through the current era's boards only; the statistics are not sent to boards of other eras.
void MySocial::UpdateLeaderboards() {
  const GameEra era = CurrentEra();
  for (const DB_GameCenterRow& row : DB_GameCenter::Instance().Rows)
    if (row._Type == "Leaderboard" && row._Era == int(era)) ReportScoreByGCItem(row);
}

void MySocial::ReportScoreByGCItem(const DB_GameCenterRow& row) {
  if (!Consent()) return;
  // _TYPEID must spell a MyLeaderboards enumerator; a row with any other text is passed over.
  std::optional<MyLeaderboards> board = EnumParse<MyLeaderboards>(row._TYPEID);
  if (!board) return;
  const int64_t value = BoardStatistic(*board);
  // A statistic still at zero is not sent, so a new game puts no empty entry on the board.
  if (value <= 0) return;
  const std::string id = PlatformId(row);
  // Tested before the sign-in, so a board without an id is logged for signed-out players too.
  if (id.empty()) {
    D::LogW("[MySocial] No platform id for leaderboard {0} in era {1}", row._TYPEID, row._Era);
    return;
  }
  if (!IsSignedIn()) return;
  // IsSignedIn has just returned true, which it can do only with a service present, so the pointer
  // needs no test.
  Services()->ReportScore(id, value, [id](bool ok) { D::LogD("[MySocial] Score reported to {0}: {1}", id, ok); });
}

// Sends the score the caller gives, where ReportScoreByGCItem reads the statistic itself.
void MySocial::ReportScoreByLB(MyLeaderboards board, int64_t score) {
  if (!Consent()) return;
  const DB_GameCenterRow* row = FindGCLeaderboard(board);
  if (!row) {
    D::LogW("[MySocial] Can't Find Leaderboard: {0}", EnumName(board));
    return;
  }
  D::LogD("[MySocial] Reporting Score: {0} - {1}", row->_Name, score);
  if (IsSignedIn()) Services()->ReportScore(PlatformId(*row), score, [](bool ok) { D::LogD("[MySocial] {0}", ok); });
}

// The first row that matches era, type and enumerator name wins. The pointer leads into the
// table's own rows, so the caller must not free it; null means the era has no such board.
const DB_GameCenterRow* MySocial::FindGCLeaderboard(MyLeaderboards board) {
  const int era = int(CurrentEra());
  for (const DB_GameCenterRow& row : DB_GameCenter::Instance().Rows)
    if (row._Era == era && row._Type == "Leaderboard" && row._TYPEID == EnumName(board)) return &row;
  return nullptr;
}

std::optional<std::string> MySocial::GetLeaderboardPlatformID(MyLeaderboards board) {
  const DB_GameCenterRow* row = FindGCLeaderboard(board);
  if (!row) {
    D::LogW("[MySocial] Can't Find Leaderboard: {0}", EnumName(board));
    return std::nullopt;
  }
  return PlatformId(*row);
}

// Opens nothing itself: it raises OnShowLeaderboard with the platform id, and only for a known
// board and a signed-in player.
void MySocial::OpenLeaderboard(MyLeaderboards board) {
  if (!Consent()) return;
  std::optional<std::string> id = GetLeaderboardPlatformID(board);
  if (id && IsSignedIn()) OnShowLeaderboard.Raise(*id);
}

// The returned row says that the board exists in this era, not that a request was sent: a
// signed-out player gets the row too, with a sign-in prompt unless bSilent is set. The scores go
// to the AppSocial page in two steps, first the list and then the users named in it. The unnamed
// bool is not used.
const DB_GameCenterRow* MySocial::GetLeaderboardScores(MyLeaderboards board, bool, bool bSilent) {
  if (!Consent()) return nullptr;
  const DB_GameCenterRow* row = FindGCLeaderboard(board);
  if (!row) return nullptr;
  if (!IsSignedIn()) {
    if (!bSilent) GameServicesLoginCheck(true);
    return row;
  }
  const std::string boardId = PlatformId(*row);
  Services()->LoadScores(boardId, 100, [boardId](std::optional<std::vector<ServiceScore>> scores) {
    AppSocial* page = AppSocial::InstanceIfAny();
    GameServicesApi* api = Services();
    if (!api) return;
    // No value means the load failed; an empty list, handled below, is a good answer.
    if (!scores) {
      if (page) page->OnScoresFailed(boardId, "Failed to load scores");
      return;
    }
    D::LogD("[MySocial] Scores loaded: {0}", scores->size());
    // With no scores there are no users to look up, so the page gets its empty list at once.
    if (scores->empty()) {
      if (page) page->GS_OnScoresSucceed(*scores, {}, api->UserId());
      return;
    }
    std::vector<std::string> ids;
    for (const ServiceScore& score : *scores) ids.push_back(score.userId);
    // The list is copied into the inner callback because the outer one's argument is gone by the
    // time the users arrive.
    api->LoadUsers(ids, [boardId, list = *scores](std::optional<std::vector<ServiceUser>> users) {
      // The page may have gone while the users were loading, so it is looked up again.
      AppSocial* again = AppSocial::InstanceIfAny();
      GameServicesApi* services = Services();
      if (!again || !services) return;
      if (!users)
        again->OnScoresFailed(boardId, "Failed to load users");
      else
        again->GS_OnScoresSucceed(list, *users, services->UserId());
    });
  });
  return row;
}

// ---- Achievements ----

void MySocial::ReportAchievement(AchievementType type) {
  if (!Consent()) return;
  const int era = int(CurrentEra());
  for (const DB_GameCenterRow& row : DB_GameCenter::Instance().Rows) {
    // Era 0 marks an achievement that counts in every era; other rows must match the current one.
    if (row._Type != "Achievement" || (row._Era != era && row._Era != 0)) continue;
    std::optional<AchievementType> named = EnumParse<AchievementType>(row._TYPEID);
    if (!named || *named != type) continue;
    D::LogD("[MySocial] Reporting Achievement: {0} RowID: {1}", row._Name, row._ID);
    if (IsSignedIn()) {
      const std::string id = PlatformId(row);
      // 100.0 reports the achievement as complete; Debug_ResetAllAchievements sends 0 through the
      // same call.
      Services()->ReportProgress(id, 100.0, [id](bool ok) { D::LogD("[MySocial] Achievement {0}: {1}", id, ok); });
    }
    // Only the first matching row is reported. If the player is signed out nothing is sent now,
    // and a later sync can make up for it through SyncCheckItem.
    return;
  }
}

// Compares ids after the same conversion that reporting uses, so an id that came from the platform
// finds the row it was reported under.
const DB_GameCenterRow* MySocial::FindByStoreID(std::string_view id) {
  for (const DB_GameCenterRow& row : DB_GameCenter::Instance().Rows)
    if (PlatformId(row) == id) return &row;
  return nullptr;
}

std::optional<AchievementType> MySocial::FindAchievementMenuItemByStoreId(std::string_view id) {
  const DB_GameCenterRow* row = FindByStoreID(id);
  if (!row) {
    D::LogW("[MySocial] FindAchievementByStoreId Can't Find id: {0}", id);
    return std::nullopt;
  }
  if (row->_TYPEID.empty()) {
    D::LogW("[MySocial] FindAchievementByStoreId no type ID for {0}", id);
    return std::nullopt;
  }
  // An achievement of another era gives no value and no warning, since the platform's list can
  // hold entries of several eras.
  if (row->_Era != int(CurrentEra()) && row->_Era != 0) return std::nullopt;
  return EnumParse<AchievementType>(row->_TYPEID);
}

void MySocial::SyncAchievementsAndroid() {
  if (!Consent() || syncChecked) return;
  // One comparison per run: later calls return above until SyncAchievementsManual clears the flag.
  syncChecked = true;
  GameServicesApi* services = Services();
  if (!services) return;
  services->LoadAchievements([self = Handle<MySocial>(this)](std::optional<std::vector<ServiceAchievement>> list) {
    // No list means the load failed; nothing is compared, so a failure is not mistaken for
    // achievements that are still locked.
    if (!self || !list) return;
    D::LogD("[MySocial] Achievements on the platform: {0}", list->size());
    for (const ServiceAchievement& entry : *list) self->SyncCheckItem(entry.id, entry.completed);
  });
}

void MySocial::SyncAchievementsManual() {
  if (!Consent()) return;
  syncChecked = false;
  SyncAchievementsAndroid();
}

void MySocial::SyncCheckItem(const std::string& storeID, bool serverUnlocked) {
  // Either setting stops the comparison in both directions.
  if (Stored(SaveKeys::debugNewPlayerMode) || Stored(SaveKeys::syncAchievementDisabled)) return;
  D::LogD("[MySocial] Achiev SyncCheckItem: storeID={0} serverUnlocked={1}", storeID, serverUnlocked);
  std::optional<AchievementType> type = FindAchievementMenuItemByStoreId(storeID);
  PanelMain* main = Main();
  if (!type || !main) return;
  std::optional<bool> done = main->neighbours().AchievementDone(int(*type));
  // No value means the panel cannot say whether this achievement is done, so neither side is
  // changed.
  if (!done) return;
  // The two sides are brought together without taking anything away. Done here but locked there is
  // reported; locked here but unlocked there is unlocked quietly; equal states need nothing.
  if (*done && !serverUnlocked)
    ReportAchievement(*type);
  else if (!*done && serverUnlocked)
    main->neighbours().AchievementQuietUnlock(int(*type));
}

void MySocial::Debug_ResetAllAchievements() {
  for (const DB_GameCenterRow& row : DB_GameCenter::Instance().Rows) {
    if (row._Type != "Achievement" || !EnumParse<AchievementType>(row._TYPEID)) continue;
    if (!IsSignedIn()) continue;
    const std::string id = PlatformId(row);
    Services()->ReportProgress(id, 0, [id](bool ok) { D::LogD("[MySocial] Reset {0}: {1}", id, ok); });
  }
}

// ---- Share ----

void MySocial::ShareRoom(ShareRoomSource source, ShareDone callback) {
  // Without an instance the callback still runs, with 0, so a caller waiting for the result is not
  // left hanging.
  if (MySocial* self = InstanceIfAny())
    self->ShareRoomOn(source, std::move(callback));
  else if (callback)
    callback(0);
}

// Takes the picture straight away, without the prompt and without hiding anything first.
void MySocial::ShareScreen(ShareRoomSource source, ShareDone callback) {
  if (MySocial* self = InstanceIfAny())
    self->ShareScreenOn(source, std::move(callback));
  else if (callback)
    callback(0);
}

void MySocial::ShareRoomOn(ShareRoomSource source, ShareDone callback) {
  PanelMain* main = Main();
  if (main) {
    // The phone is closed before the items are hidden, because OnHideItemsForScreenShot does
    // nothing while it is open.
    main->neighbours().ClosePhone();
    main->EventEnsureTime(10);
  }
  SoundManager::PlaySound(SoundName::CameraBeep, 1, 1);
  OnHideItemsForScreenShot(true);
  PopupWindow::Show(PopupWindowStyle::Share, "", "SNAP a picture of your room to share or save!", "", "NAH", "",
                    "SNAP!", PopupAction(*this, [this, source, callback](int button, std::string) {
                      // Button 3 is "SNAP!". The items then stay hidden until ShareScreenOn has
                      // its result.
                      if (button == 3) {
                        ShareScreenOn(source, callback);
                        return;
                      }
                      // Any other answer brings the items back and counts as not shared.
                      OnHideItemsForScreenShot(false);
                      if (callback) callback(0);
                    }));
}

void MySocial::ShareScreenOn(ShareRoomSource source, ShareDone callback) {
  // The source's name ends the event text, so a source named Stats gives "Share:Start:Stats".
  MyAnalytics::DesignEvent("Share:Start:" + EnumName(source));
  ShareScreenshot(source, ShareToLocations::Chooser, [self = Handle<MySocial>(this), callback](int result) {
    // Runs for failures as well as successes, so hidden items come back either way.
    if (self) self->OnHideItemsForScreenShot(false);
    if (callback) callback(result);
  });
}

void MySocial::ShareRoomDelayed(ShareRoomSource source, float delay, ShareDone callback) {
  if (PanelMain* main = Main()) main->EventEnsureTime(delay + 1);
  scene().Delay(*this, delay, [this, source, callback] { ShareRoom(source, callback); });
}

void MySocial::ShareScreenshot(ShareRoomSource source, ShareToLocations location, ShareDone callback) {
  // The name must begin with "shareRoom" and end in ".png", or ClearOutOldScreenshots will not
  // find it. At scene time 12.5 it is shareRoom12.5.png.
  const std::string fileName = Format("shareRoom{0}.png", float(scene().time()));
  takeScreenShot(fileName, [self = Handle<MySocial>(this), source, location, callback](std::string path) {
    // An empty path means takeScreenShot failed and has already told the player, so no second
    // message is shown.
    if (!self || path.empty()) {
      if (callback) callback(0);
      return;
    }
    self->StartSequence(self->ShareScreenshotCR(source, location, std::move(path), callback));
  });
}

void MySocial::getScreenShotTexture(std::function<void(std::optional<ScreenPicture>)> callback) {
  // The picture is taken once the frame is complete.
  scene().AtEndOfFrame(*this, [callback] {
    // Without a capture service the callback still runs, with no picture.
    OnlineServices* online = Online();
    callback(online && online->capture ? online->capture->CaptureScreen() : std::nullopt);
  });
}

// Writes the captured screen as a PNG in the share service's temporary folder and passes on its
// path, or an empty text after showing the error.
void MySocial::takeScreenShot(const std::string& fileName, std::function<void(std::string)> callback) {
  getScreenShotTexture([self = Handle<MySocial>(this), fileName, callback](std::optional<ScreenPicture> picture) {
    OnlineServices* online = Online();
    const std::string folder = online && online->share ? online->share->TemporaryFolder() : std::string();
    const std::string path = (std::filesystem::path(folder) / fileName).string();
    std::string error;
    // The pixel data must hold exactly three bytes per pixel: 2 by 2 pixels need 12. The loop
    // below reads three bytes at a time and relies on this. The sizes are widened before
    // multiplying, so a large picture does not overflow an int.
    if (!picture || picture->width <= 0 || picture->height <= 0 ||
        picture->rgb.size() != size_t(picture->width) * size_t(picture->height) * 3) {
      error = "The screen could not be read.";
    } else {
      Image image{picture->width, picture->height, {}};
      // Room for four bytes per pixel instead of three: 12 bytes of colour become 16.
      image.rgba.reserve(picture->rgb.size() / 3 * 4);
      for (size_t i = 0; i < picture->rgb.size(); i += 3)
        image.rgba.insert(image.rgba.end(), {picture->rgb[i], picture->rgb[i + 1], picture->rgb[i + 2], 255});
      picture.reset();  // the screen's copy is released before the file is written
      // The folder is empty when there is no share service; the path would then be a bare file
      // name, so nothing is written.
      if (folder.empty() || !ImageFile::SavePng(image, path)) error = "The picture could not be saved as " + path;
    }
    if (!error.empty()) {
      D::LogW("[MySocial] {0}", error);
      PopupWindow::ShowMsg(PopupWindowStyle::Main, "SCREENSHOT ERROR", error);
      if (callback) callback("");
      return;
    }
    if (callback) callback(path);
  });
}

Sequence MySocial::ShareScreenshotCR(ShareRoomSource source, ShareToLocations, std::string path, ShareDone callback) {
  // By now the picture is already on disk, so the sound and the pause below cannot change what it
  // shows.
  co_await EndOfFrame();
  co_await EndOfFrame();
  // A picture from the Stats source skips the camera sound and the one-second pause.
  if (source != ShareRoomSource::Stats) {
    SoundManager::PlaySound(SoundName::CameraFocusShoot, 1, 1);
    co_await Seconds(1);
  }
  std::error_code error;
  OnlineServices* online = Online();
  // The error code form of exists reports a file system problem as false instead of throwing
  // inside the sequence.
  if (!std::filesystem::exists(path, error) || !online || !online->share) {
    D::LogW("[MySocial] No picture at {0}", path);
    if (callback) callback(0);
    co_return;
  }
  D::LogD("[MySocial] Sharing {0}", path);
  // The field where has two uses: the place of the picture on success, and the text shown to the
  // player on failure.
  const ShareSheetApi::Result shared = online->share->SharePicture(path);
  if (!shared.ok) {
    D::LogW("[MySocial] The share failed: {0}", shared.where);
    PopupWindow::ShowMsg(PopupWindowStyle::Main, "SCREENSHOT ERROR", shared.where);
    if (callback) callback(0);
    co_return;
  }
  PopupWindow::ShowMsg(PopupWindowStyle::Main, "PICTURE SAVED", "Your picture is saved as:\n" + shared.where);
  if (callback) callback(1);
}

void MySocial::OnHideItemsForScreenShot(bool isHide) {
  PanelMain* main = Main();
  // While the phone is open the call changes nothing, whether it is meant to hide or to show.
  if (!main || main->neighbours().PhoneOpen()) return;
  main->neighbours().BoxSetVisible(!isHide);
  // The task line's parent, so that the line and its buttons come back as they were.
  if (Node* tasks = main->_WidgetTaskParent.get()) tasks->SetShown(!isHide);
  if (Label* status = main->_LabelInvestStatus.get()) status->node().SetShown(!isHide);
}

void MySocial::ClearOutOldScreenshots() {
  OnlineServices* online = Online();
  if (!online || !online->share) return;
  std::error_code error;
  // If the folder cannot be opened, the error goes into the code and the loop has no entries.
  for (const auto& entry : std::filesystem::directory_iterator(online->share->TemporaryFolder(), error)) {
    const std::string name = entry.path().filename().string();
    // Other files may lie in the temporary folder, so both the prefix and the extension must
    // match. The extension counts from the last dot: shareRoom12.5.png still gives ".png".
    if (name.starts_with("shareRoom") && entry.path().extension() == ".png") {
      std::error_code ignored;
      // A picture that cannot be removed is left behind, and the loop goes on to the next.
      std::filesystem::remove(entry.path(), ignored);
    }
  }
}

// Takes ten pictures, three frames apart, and logs their paths without sharing them. Their names
// fit the pattern that ClearOutOldScreenshots removes.
Sequence MySocial::Debug_Test() {
  for (int i = 0; i < 10; ++i) {
    takeScreenShot(Format("shareRoom{0}{1}.png", float(scene().time()), i), [](std::string path) {
      if (!path.empty()) D::LogD("[MySocial] Debug picture {0}", path);
    });
    co_await NextFrame(3);
  }
}

// ---- The social network ----

SocialNetworkApi* MySocial::SocialNet() {
  OnlineServices* online = Online();
  return online ? online->social : nullptr;
}

// False in the editor and wherever there is no social service. Methods that have passed this test
// use SocialNet() directly, so it must come first.
bool MySocial::OnAPhone() { return !D::InEditor() && SocialNet(); }

void MySocial::SocialNetStartUp() {
  if (!OnAPhone()) return;
  // A return to the game comes through here too; the network is then already running and only the
  // activation is sent again.
  if (SocialNet()->IsInitialized()) {
    StartSequence(SocialNetActivateAppCR());
    return;
  }
  SocialNet()->Init([self = Handle<MySocial>(this)] {
    SocialNetworkApi* net = SocialNet();
    // Init calling back does not prove success, so IsInitialized is asked again before the
    // activation.
    if (!self || !net || !net->IsInitialized()) {
      D::LogW("[MySocial] The social network could not be started");
      return;
    }
    self->StartSequence(self->SocialNetActivateAppCR());
  });
}

Sequence MySocial::SocialNetActivateAppCR() {
  co_await EndOfFrame();
  co_await EndOfFrame();
  co_await EndOfFrame();
  D::LogD("[MySocial] Social network: app activated");
  // Looked up after the three frames of waiting, since the service may have changed in the
  // meantime.
  if (SocialNetworkApi* net = SocialNet()) net->ActivateApp();
}

void MySocial::SocialNetLogEvent(const std::string& eventName, std::optional<float> value,
                                 const std::vector<std::pair<std::string, std::string>>& parameters) {
  if (!Consent() || !OnAPhone()) return;
  SocialNet()->LogAppEvent(eventName, value, parameters);
}

void MySocial::SocialNetLogPurchase(float amount, const std::string& currency, const AnalyticsDataMap& parameters) {
  if (!Consent() || !OnAPhone()) return;
  SocialNetworkApi::Parameters texts;
  // The network takes its parameters as text, so each typed value is converted first.
  for (const auto& [key, value] : parameters) texts.emplace_back(key, analytics::ValueText(value));
  SocialNet()->LogPurchase(amount, currency, texts);
}

void MySocial::SocialNetInviteStart() {
  if (!Consent() || !OnAPhone()) return;
  SocialNetworkApi* net = SocialNet();
  if (!net->IsInitialized()) {
    PopupWindow::ShowMsg(PopupWindowStyle::Main, "ERROR",
                         "The social network could not be started.\n\nPlease restart the app with a data connection "
                         "and try again.");
    return;
  }
  if (net->IsLoggedIn()) {
    SocialNetInviteNext();
    return;
  }
  // Remembers across the login that the player wanted to invite, so SocialNetLoginCallback can
  // carry on where this stopped.
  _socialNetAutoInvite = true;
  net->LogInWithReadPermissions({"user_friends"}, [self = Handle<MySocial>(this)](std::optional<SocialLoginResult> r) {
    if (self) self->SocialNetLoginCallback(r);
  });
}

void MySocial::SocialNetLoginCallback(const std::optional<SocialLoginResult>& result) {
  // No result at all is handled like an error; a cancelled login is tested separately below and
  // logged without a warning.
  if (!result || !result->error.empty()) {
    D::LogW("[MySocial] Social network login failed: {0}", result ? result->error : "no answer");
    return;
  }
  if (result->cancelled) {
    D::LogD("[MySocial] Social network login cancelled");
    return;
  }
  D::LogD("[MySocial] Social network login succeeded");
  if (!_socialNetAutoInvite) return;
  // Cleared before going on, so a later login for another purpose does not open the invite again.
  _socialNetAutoInvite = false;
  SocialNetInviteNext();
}

void MySocial::SocialNetInviteNext() {
  if (!Consent() || !OnAPhone()) return;
  // Ids already in _invitedIDs are excluded, so the network does not offer the same people twice.
  SocialNet()->AppRequest(
      {.message = kInviteMessage, .filters = {"app_non_users"}, .excludeIds = _invitedIDs, .title = kInviteTitle},
      [self = Handle<MySocial>(this)](std::optional<SocialRequestResult> result) {
        if (self) self->SocialNetInviteRequestCallback(result);
      });
}

void MySocial::SocialNetInviteRequestCallback(const std::optional<SocialRequestResult>& result) {
  if (!result) return;
  if (!result->error.empty()) {
    D::LogW("[MySocial] Invite failed: {0}", result->error);
    return;
  }
  if (result->cancelled) {
    D::LogD("[MySocial] Invite cancelled");
    return;
  }
  D::LogD("[MySocial] Invite sent: {0} ({1} recipients)", result->rawResult, result->recipients.size());
  for (const std::string& id : result->recipients) {
    // Empty ids and repeats are skipped: recipients a, b, a add two entries, keeping each id in
    // _invitedIDs once.
    if (id.empty() || std::find(_invitedIDs.begin(), _invitedIDs.end(), id) != _invitedIDs.end()) continue;
    _invitedIDs.push_back(id);
    D::LogD("[MySocial] Invited {0}", id);
  }
}

void MySocial::SocialNetRemovePerms() {
  if (!Consent() || !OnAPhone()) return;
  // Sent before the logout below, because "me" refers to the logged-in user. The logout does not
  // wait for the answer, which the callback only logs.
  SocialNet()->Graph("me/permissions", "DELETE", [self = Handle<MySocial>(this)](std::optional<SocialGraphResult> r) {
    if (self) self->SocialNetRemovePermissionCallback(r);
  });
  SocialNet()->LogOut();
}

void MySocial::SocialNetRemovePermissionCallback(const std::optional<SocialGraphResult>& result) {
  if (!result || !result->error.empty())
    D::LogW("[MySocial] Removing the permissions failed: {0}", result ? result->error : "no answer");
  else
    D::LogD("[MySocial] Permissions removed: {0}", result->rawResult);
}

void MySocial::SocialNetGetFriendsList() {
  if (!Consent() || !OnAPhone()) return;
  SocialNet()->Graph("me/invitable_friends", "GET",
                     [self = Handle<MySocial>(this)](std::optional<SocialGraphResult> result) {
                       if (self) self->SocialNetGetFriendsListCallback(result);
                     });
}

void MySocial::SocialNetGetFriendsListCallback(const std::optional<SocialGraphResult>& result) {
  if (!result) return;
  if (!result->error.empty()) {
    D::LogW("[MySocial] The friends list could not be had: {0}", result->error);
    return;
  }
  // The network's answer is read as data and nothing else: entries of any other shape are passed over.
  const nlohmann::json answer = nlohmann::json::parse(result->rawResult, nullptr, false);
  // The text was parsed without exceptions, so broken JSON gives a value that is not an object.
  // That, a missing "data" or one that is not an array all leave the pointer null.
  const nlohmann::json* data =
      answer.is_object() && answer.contains("data") && answer["data"].is_array() ? &answer["data"] : nullptr;
  D::LogD("[MySocial] Friends list: {0} ({1} entries)", result->rawResult, data ? data->size() : 0);
  if (!data || !SocialNet()) return;
  for (const nlohmann::json& friendEntry : *data) {
    if (!friendEntry.is_object() || !friendEntry.contains("name") || !friendEntry.contains("id")) continue;
    const nlohmann::json& name = friendEntry["name"];
    const nlohmann::json& id = friendEntry["id"];
    // The types are tested before get_ref, which throws when the value is not a string.
    if (!name.is_string() || !id.is_string() || id.get_ref<const std::string&>().empty()) continue;
    // Only friends whose name contains kFriendsListTestName get a request; the rest of the list is
    // read but not contacted.
    if (name.get_ref<const std::string&>().find(kFriendsListTestName) == std::string::npos) continue;
    SocialNet()->AppRequest({.message = kInviteMessage, .to = {id.get<std::string>()}, .title = kInviteTitle},
                            [self = Handle<MySocial>(this)](std::optional<SocialRequestResult> sent) {
                              // The same callback as for ordinary invites, so these recipients are
                              // added to _invitedIDs too.
                              if (self) self->SocialNetInviteRequestCallback(sent);
                            });
  }
}

}  // namespace gh
