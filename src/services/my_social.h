// The game services and the share: signs the player in (by itself on consent, or when asked), posts the four
// lifetime statistics to the current era's leaderboards once a minute, reports unlocked achievements and reconciles
// them with the platform once a run, loads the player-centred reinvest board (restoring a lost reinvest count once
// per install), and opens the leaderboard and achievement screens. It also takes the picture of the room for the
// share sheet, and owns the social-network calls. Everything that reaches the platform waits for consent.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/singleton.h"
#include "data/game_center/my_leaderboards.h"
#include "engine/scene/event.h"
#include "engine/scene/sequence.h"
#include "platform/online_services.h"
#include "services/quorvel_analytics_types.h"

namespace gh {

class DB_GameCenterRow;
enum class AchievementType : int;

class MySocial : public Singleton<MySocial> {
 public:
  // Where a share comes from; its name goes to analytics.
  enum class ShareRoomSource : int32_t {
    Social = 0,
    Email = 1,
    Stats = 2,
    News = 3,
    Reinvest = 4,
    QVNews = 5,
    SBSale = 6
  };
  enum class ShareToLocations : int32_t { Facebook = 0, Twitter = 1, Chooser = 2 };
  using ShareDone = std::function<void(int result)>;

  float _timeUpdateWait = 60;
  float _timerUpdateLeaderboards = 0;
  bool syncChecked = false;  // the two-way achievement sync has run in this run
  bool _socialNetAutoInvite = false;
  std::vector<std::string> _invitedIDs;

  void Start() override;
  void Step(float dt) override;
  void OnPause(bool paused) override;

  // ---- Game services ----
  void OnGDPRDone();
  void Authenticate();
  static bool GameServicesLoginCheck(bool bShowPrompt);
  static bool IsSignedIn();
  void SignOut();
  void UpdateLeaderboards();
  void ReportScoreByGCItem(const DB_GameCenterRow& row);
  void ReportScoreByLB(MyLeaderboards board, int64_t score);
  static const DB_GameCenterRow* FindGCLeaderboard(MyLeaderboards board);
  static std::optional<std::string> GetLeaderboardPlatformID(MyLeaderboards board);
  void OpenLeaderboard(MyLeaderboards board);
  const DB_GameCenterRow* GetLeaderboardScores(MyLeaderboards board, bool showFriends, bool bSilent);
  void ReportAchievement(AchievementType type);
  static const DB_GameCenterRow* FindByStoreID(std::string_view id);
  // The local achievement's type for a platform id, or nothing (with a warning when the table has no such row).
  static std::optional<AchievementType> FindAchievementMenuItemByStoreId(std::string_view id);
  void SyncAchievementsAndroid();
  void SyncAchievementsManual();
  void SyncCheckItem(const std::string& storeID, bool serverUnlocked);
  void Debug_ResetAllAchievements();
  // The statistic a board ranks.
  static int64_t BoardStatistic(MyLeaderboards board);
  // The platform id the game sends for a row.
  static std::string PlatformId(const DB_GameCenterRow& row);
  // The game's own screens in place of the platform's: the scene shows them.
  Event<std::string> OnShowLeaderboard;  // a board's platform id; empty: every board
  Event<> OnShowAchievements;

  // ---- Share ----
  // Each answers 0 at once when the scene has no MySocial.
  static void ShareRoom(ShareRoomSource source, ShareDone callback);
  static void ShareScreen(ShareRoomSource source, ShareDone callback);
  void ShareRoomDelayed(ShareRoomSource source, float delay, ShareDone callback);
  void ShareScreenshot(ShareRoomSource source, ShareToLocations location, ShareDone callback);
  // The screen at the end of this frame as a PNG file in the share's temporary folder; the callback gets its full
  // path, or an empty text when no picture could be written (the player has been told why).
  void takeScreenShot(const std::string& fileName, std::function<void(std::string path)> callback);
  // The screen as drawn at the end of this frame; nothing when it cannot be read.
  void getScreenShotTexture(std::function<void(std::optional<ScreenPicture>)> callback);
  void OnHideItemsForScreenShot(bool isHide);
  void ClearOutOldScreenshots();
  Sequence Debug_Test();

  // ---- The social network ----
  // Whom the friends-list check invites: entries whose name holds this first name.
  static constexpr const char* kFriendsListTestName = "Tester";
  void SocialNetStartUp();
  Sequence SocialNetActivateAppCR();
  void SocialNetLogEvent(const std::string& eventName, std::optional<float> value,
                         const std::vector<std::pair<std::string, std::string>>& parameters);
  void SocialNetLogPurchase(float amount, const std::string& currency, const AnalyticsDataMap& parameters);
  void SocialNetInviteStart();
  void SocialNetInviteNext();
  void SocialNetLoginCallback(const std::optional<SocialLoginResult>& result);
  void SocialNetInviteRequestCallback(const std::optional<SocialRequestResult>& result);
  void SocialNetRemovePerms();
  void SocialNetRemovePermissionCallback(const std::optional<SocialGraphResult>& result);
  void SocialNetGetFriendsList();
  void SocialNetGetFriendsListCallback(const std::optional<SocialGraphResult>& result);

 private:
  void ShareRoomOn(ShareRoomSource source, ShareDone callback);
  void ShareScreenOn(ShareRoomSource source, ShareDone callback);
  Sequence SyncAchievementsAndroidCR();
  Sequence ShareScreenshotCR(ShareRoomSource source, ShareToLocations location, std::string path, ShareDone callback);
  static OnlineServices* Online();
  static GameServicesApi* Services();
  static SocialNetworkApi* SocialNet();
  static bool Consent();
  // Social-network calls are made by the phone's game, never by the development editor.
  static bool OnAPhone();
};

template <>
struct EnumTable<MySocial::ShareRoomSource> {
  using enum MySocial::ShareRoomSource;
  static constexpr std::pair<MySocial::ShareRoomSource, std::string_view> entries[] = {
      {Social, "Social"},     {Email, "Email"},   {Stats, "Stats"},   {News, "News"},
      {Reinvest, "Reinvest"}, {QVNews, "QVNews"}, {SBSale, "SBSale"},
  };
};

}  // namespace gh
