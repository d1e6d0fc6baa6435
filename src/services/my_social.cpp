#include "services/my_social.h"

#include <algorithm>
#include <filesystem>

#include "core/d.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/platform_host.h"
#include "data/achievements/achievement_type.h"
#include "data/game_center/db_game_center.h"
#include "data/game_center/game_service_ids.h"
#include "engine/ui/label.h"
#include "presentation/popup_window.h"
#include "presentation/sound_manager.h"
#include "services/app_cloud_save.h"
#include "services/app_social.h"
#include "services/gdpr_accept.h"
#include "services/my_analytics.h"
#include "services/quorvel_analytics.h"

namespace gh {

namespace {

PanelMain* Main() { return PanelMain::InstanceIfAny(); }

GameEra CurrentEra() {
  const SaveStore* store = SaveStore::Current();
  return store && store->currentEra != GameEra::none ? store->currentEra : GameEra::Modern;
}

bool Stored(SaveKeys key) { return MySettings::Load(key, false); }

}  // namespace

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

std::string MySocial::PlatformId(const DB_GameCenterRow& row) {
  PlatformHost* host = PlatformHost::InstanceIfAny();
  return host ? GameServiceId(host->config(), row) : row._GoogleID;
}

void MySocial::Start() {
  // After the adapters and the ads, the news and push: the social network and the game services.
  if (QuorvelAnalytics* hub = QuorvelAnalytics::InstanceIfAny())
    hub->OnServicesStart.Subscribe(*this, [this] { OnGDPRDone(); });
  if (MyAnalytics* direct = MyAnalytics::InstanceIfAny())
    direct->OnSocialNetPurchase.Subscribe(
        *this, [this](float amount, const std::string& currency, const AnalyticsDataMap& parameters) {
          SocialNetLogPurchase(amount, currency, parameters);
        });
}

// ---- Sign-in ----

void MySocial::OnGDPRDone() {
  // The social network's start-up runs on a phone only; this device has none.
  if (MySettings::HasKey(SaveKeys::GPlayAutoLogin)) {
    const bool autoLogin = Stored(SaveKeys::GPlayAutoLogin);
    D::LogD("[MySocial] GameServicesAutoLogin={0}", autoLogin);
    if (autoLogin) Authenticate();
  } else {
    MySettings::Save(SaveKeys::GPlayAutoLogin, false);
    D::LogD("[MySocial] First run: trying to sign in to Game Services");
    Authenticate();
  }
  _timerUpdateLeaderboards = float(scene().time()) + 2;
}

void MySocial::Authenticate() {
  GameServicesApi* services = Services();
  if (!Consent() || !services) return;
  services->SignIn([self = Handle<MySocial>(this)](bool success) {
    if (!self) return;
    GameServicesApi* api = Services();
    if (!success || !api) {
      D::LogW("[MySocial] Game Services sign-in failed");
      return;
    }
    D::LogD("[MySocial] Signed in as {0}", api->UserName());
    MySettings::Save(SaveKeys::GPlayAutoLogin, true);
    self->StartSequence(self->SyncAchievementsAndroidCR());
    if (AppCloudSave* cloud = AppCloudSave::InstanceIfAny()) cloud->GS_FetchAllSavedGames(true);
  });
}

Sequence MySocial::SyncAchievementsAndroidCR() {
  co_await Seconds(2);
  SyncAchievementsAndroid();
  if (CurrentEra() == GameEra::Modern) GetLeaderboardScores(MyLeaderboards::Resets25, false, true);
}

bool MySocial::GameServicesLoginCheck(bool bShowPrompt) {
  if (!Consent()) return false;
  if (IsSignedIn()) return true;
  if (bShowPrompt) {
    MySocial* self = InstanceIfAny();
    PopupAction answer;
    if (self)
      answer = PopupAction(*self, [self](int button, std::string) {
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
  MySettings::Save(SaveKeys::GPlayAutoLogin, false);
}

// ---- Leaderboards ----

void MySocial::Step(float) {
  if (_timerUpdateLeaderboards <= 0 || float(scene().time()) < _timerUpdateLeaderboards) return;
  UpdateLeaderboards();
  _timerUpdateLeaderboards = float(scene().time()) + _timeUpdateWait;
}

void MySocial::OnPause(bool) {}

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

void MySocial::UpdateLeaderboards() {
  const GameEra era = CurrentEra();
  for (const DB_GameCenterRow& row : DB_GameCenter::Instance().Rows)
    if (row._Type == "Leaderboard" && row._Era == int(era)) ReportScoreByGCItem(row);
}

void MySocial::ReportScoreByGCItem(const DB_GameCenterRow& row) {
  if (!Consent()) return;
  std::optional<MyLeaderboards> board = EnumParse<MyLeaderboards>(row._TYPEID);
  if (!board) return;
  const int64_t value = BoardStatistic(*board);
  if (value <= 0) return;
  const std::string id = PlatformId(row);
  if (id.empty()) {
    D::LogW("[MySocial] No platform id for leaderboard {0} in era {1}", row._TYPEID, row._Era);
    return;
  }
  if (!IsSignedIn()) return;
  Services()->ReportScore(id, value, [id](bool ok) { D::LogD("[MySocial] Score reported to {0}: {1}", id, ok); });
}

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

void MySocial::OpenLeaderboard(MyLeaderboards board) {
  if (!Consent()) return;
  std::optional<std::string> id = GetLeaderboardPlatformID(board);
  if (id && IsSignedIn()) OnShowLeaderboard.Raise(*id);
}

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
    if (!scores) {
      if (page) page->OnScoresFailed(boardId, "Failed to load scores");
      return;
    }
    D::LogD("[MySocial] Scores loaded: {0}", scores->size());
    if (scores->empty()) {
      if (page) page->GS_OnScoresSucceed(*scores, {}, api->UserId());
      return;
    }
    std::vector<std::string> ids;
    for (const ServiceScore& score : *scores) ids.push_back(score.userId);
    api->LoadUsers(ids, [boardId, list = *scores](std::optional<std::vector<ServiceUser>> users) {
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
    if (row._Type != "Achievement" || (row._Era != era && row._Era != 0)) continue;
    std::optional<AchievementType> named = EnumParse<AchievementType>(row._TYPEID);
    if (!named || *named != type) continue;
    D::LogD("[MySocial] Reporting Achievement: {0} RowID: {1}", row._Name, row._ID);
    if (IsSignedIn()) {
      const std::string id = PlatformId(row);
      Services()->ReportProgress(id, 100.0, [id](bool ok) { D::LogD("[MySocial] Achievement {0}: {1}", id, ok); });
    }
    return;
  }
}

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
  if (row->_Era != int(CurrentEra()) && row->_Era != 0) return std::nullopt;
  return EnumParse<AchievementType>(row->_TYPEID);
}

void MySocial::SyncAchievementsAndroid() {
  if (!Consent() || syncChecked) return;
  syncChecked = true;
  GameServicesApi* services = Services();
  if (!services) return;
  services->LoadAchievements([self = Handle<MySocial>(this)](std::optional<std::vector<ServiceAchievement>> list) {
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
  if (Stored(SaveKeys::debugNewPlayerMode) || Stored(SaveKeys::syncAchievementDisabled)) return;
  D::LogD("[MySocial] Achiev SyncCheckItem: storeID={0} serverUnlocked={1}", storeID, serverUnlocked);
  std::optional<AchievementType> type = FindAchievementMenuItemByStoreId(storeID);
  PanelMain* main = Main();
  if (!type || !main) return;
  std::optional<bool> done = main->neighbours().AchievementDone(int(*type));
  if (!done) return;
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
  if (MySocial* self = InstanceIfAny())
    self->ShareRoomOn(source, std::move(callback));
  else if (callback)
    callback(0);
}

void MySocial::ShareScreen(ShareRoomSource source, ShareDone callback) {
  if (MySocial* self = InstanceIfAny())
    self->ShareScreenOn(source, std::move(callback));
  else if (callback)
    callback(0);
}

void MySocial::ShareRoomOn(ShareRoomSource source, ShareDone callback) {
  PanelMain* main = Main();
  if (main) {
    main->neighbours().ClosePhone();
    main->EventEnsureTime(10);
  }
  SoundManager::PlaySound(SoundName::CameraBeep, 1, 1);
  OnHideItemsForScreenShot(true);
  PopupWindow::Show(PopupWindowStyle::Share, "", "SNAP a picture of your room to share or save!", "", "NAH", "",
                    "SNAP!", PopupAction(*this, [this, source, callback](int button, std::string) {
                      if (button == 3) {
                        ShareScreenOn(source, callback);
                        return;
                      }
                      OnHideItemsForScreenShot(false);
                      if (callback) callback(0);
                    }));
}

void MySocial::ShareScreenOn(ShareRoomSource source, ShareDone callback) {
  MyAnalytics::DesignEvent("Share:Start:" + EnumName(source));
  ShareScreenshot(source, ShareToLocations::Chooser, [self = Handle<MySocial>(this), callback](int result) {
    if (self) self->OnHideItemsForScreenShot(false);
    if (callback) callback(result);
  });
}

void MySocial::ShareRoomDelayed(ShareRoomSource source, float delay, ShareDone callback) {
  if (PanelMain* main = Main()) main->EventEnsureTime(delay + 1);
  scene().Delay(*this, delay, [this, source, callback] { ShareRoom(source, callback); });
}

void MySocial::ShareScreenshot(ShareRoomSource source, ShareToLocations location, ShareDone callback) {
  OnlineServices* online = Online();
  std::string folder = online && online->share ? online->share->TemporaryFolder() : std::string();
  const std::string name = "shareRoom" + std::to_string(scene().time()) + ".png";
  const std::string path = (std::filesystem::path(folder) / name).string();
  // The picture is taken once the frame is complete.
  scene().AtEndOfFrame(*this, [this, source, location, path, callback] {
    OnlineServices* services = Online();
    const bool written = services && services->capture && services->capture->CapturePng(path);
    if (!written) {
      D::LogW("[MySocial] The picture could not be written to {0}", path);
      PopupWindow::ShowMsg(PopupWindowStyle::Main, "SCREENSHOT ERROR", "The picture of your room could not be saved.");
      if (callback) callback(0);
      return;
    }
    StartSequence(ShareScreenshotCR(source, location, path, callback));
  });
}

Sequence MySocial::ShareScreenshotCR(ShareRoomSource source, ShareToLocations, std::string path, ShareDone callback) {
  co_await EndOfFrame();
  co_await EndOfFrame();
  if (source != ShareRoomSource::Stats) {
    SoundManager::PlaySound(SoundName::CameraFocusShoot, 1, 1);
    co_await Seconds(1);
  }
  std::error_code error;
  OnlineServices* online = Online();
  if (!std::filesystem::exists(path, error) || !online || !online->share) {
    D::LogW("[MySocial] No picture at {0}", path);
    if (callback) callback(0);
    co_return;
  }
  D::LogD("[MySocial] Sharing {0}", path);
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
  if (!main || main->neighbours().PhoneOpen()) return;
  main->neighbours().BoxSetVisible(!isHide);
  if (Node* tasks = main->_goTasksLabel.get()) tasks->SetShown(!isHide);
  if (Label* status = main->_LabelInvestStatus.get()) status->node().SetShown(!isHide);
}

void MySocial::ClearOutOldScreenshots() {
  OnlineServices* online = Online();
  if (!online || !online->share) return;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(online->share->TemporaryFolder(), error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("shareRoom") && entry.path().extension() == ".png") {
      std::error_code ignored;
      std::filesystem::remove(entry.path(), ignored);
    }
  }
}

Sequence MySocial::Debug_Test() {
  OnlineServices* online = Online();
  if (!online || !online->share || !online->capture) co_return;
  for (int i = 0; i < 10; ++i) {
    const std::string path = (std::filesystem::path(online->share->TemporaryFolder()) /
                              ("shareRoom" + std::to_string(scene().time()) + std::to_string(i) + ".png"))
                                 .string();
    co_await EndOfFrame();
    if (online->capture->CapturePng(path)) D::LogD("[MySocial] Debug picture {0}", path);
    co_await NextFrame(3);
  }
}

// ---- The social network ----

void MySocial::SocialNetLogEvent(const std::string&, std::optional<float>,
                                 const std::vector<std::pair<std::string, std::string>>&) {
  if (!Consent() || !OnAPhone()) return;
}

void MySocial::SocialNetLogPurchase(float, const std::string&, const AnalyticsDataMap&) {
  if (!Consent() || !OnAPhone()) return;
}

void MySocial::SocialNetInviteStart() {
  if (!Consent() || !OnAPhone()) return;
  SocialNetInviteNext();
}

void MySocial::SocialNetInviteNext() {
  if (!Consent() || !OnAPhone()) return;
}

void MySocial::SocialNetRemovePerms() {
  if (!Consent() || !OnAPhone()) return;
}

void MySocial::SocialNetGetFriendsList() {
  if (!Consent() || !OnAPhone()) return;
}

}  // namespace gh
