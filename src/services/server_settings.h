// The game's client of its own web server. It downloads the settings file (a JSON object) at start and on a resume
// after the refresh interval, keeps every entry in the "SS_" cache of the preferences and applies the three the game
// uses: the developer-news campaign, the store-sale campaign and the latest version. It asks the server once a run
// for the time and from then on reckons the current server time from the device's up-time. It also builds, checks,
// shows and carries out the server campaigns.
//
// With no server address configured the game stays playable off line: the time is the device's own and the settings
// are what the cache last held (nothing, on a fresh install). An address must be https://, or plain http:// to this
// machine (a test server on loopback); anything else is refused.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/date_time.h"
#include "core/gh_app_selection.h"
#include "core/iap_sku.h"
#include "core/iap_source.h"
#include "core/singleton.h"
#include "platform/config.h"
#include "platform/http_client.h"

namespace gh {

// One server campaign, as the settings file describes it.
struct ServerCampaignSettings {
  IAPSource source = IAPSource::none;
  int id = 0;
  std::string title, content, icon, btn1, btn2, btn1Action, btn2Action;
  int storeBadge = 0;  // sale only: the store page it points at
  bool sessionEnabled = true;

  std::string ToString() const;
};

class ServerSettings : public Singleton<ServerSettings> {
 public:
  static constexpr Setting<std::string> kServerAddress{
      "server.address", "",
      "Address of the game server (https://host, or http:// on this machine); with none the game uses the device's "
      "clock and no settings file"};
  static constexpr SettingInfo kSettings[] = {kServerAddress};

  // The keys of the settings file; the number names the cache entry "SS_<number>".
  enum class SSKeys : int {
    none = 0,
    EventVideoViewsMax = 1,
    EmailVideoViewsMax = 2,
    AdViewsMax = 3,
    EmailBannerViewsMax = 4,
    NetworkATimerSeconds = 5,
    WeightNetworkA = 6,
    WeightNetworkB = 7,
    WeightNetworkC = 8,
    WeightNetworkD = 9,
    MVPFirstVideoView = 10,
    CoinbaseFSEnabled = 11,
    StoreBadgeEnabled_Unused = 12,
    QuorvelNews_V2 = 13,
    StoreBadgeSale = 14,
    LatestVersion = 15,
  };

  // Paths on the game server.
  static constexpr std::string_view URL = "/files/settingsAndroid_CU1.dat";
  static constexpr std::string_view URLTime = "/CheckTime.php";
  // The settings file is a few kilobytes; anything much larger is not ours.
  static constexpr std::size_t kMaxAnswerBytes = 256 * 1024;

  bool VerboseLog = false;
  bool isUpdating = false;
  bool isCheckingServerTime = true;
  std::optional<DateTime> LastServerTime;  // UTC, as every date of the save
  int64_t LastUptimeSecs = 0;
  std::optional<ServerCampaignSettings> SBSale;

  void Start() override;
  void OnPause(bool paused) override;

  void UpdateSettings(bool bForce);
  // The current server time in UTC, or none while the server has not answered. With no server it is the device's.
  std::optional<DateTime> GetServerTimeCalculated() const;
  // The same through the scene's instance; none without one.
  static std::optional<DateTime> ServerTimeNow();

  std::optional<ServerCampaignSettings> ServerCampaignLoad(IAPSource source);
  // Shows the campaign; onDone hears the popup's button (4: closed).
  void ServerCampaignShow(ServerCampaignSettings& scs, std::function<void(int)> onDone);
  // Carries out the action of a campaign's left (1) or right (2) button.
  void ServerCampaignClickAction(const ServerCampaignSettings& scs, int btnNum);
  static int SmartphoneAppToStoreBadgeID(GHAppSelection app);
  std::string GetCachedString(SSKeys key, std::string_view def) const;
  int GetCachedInt(SSKeys key, int def) const;
  static IAPsku ServerCampaignCheckForSku(std::string_view actionInfo);
  static bool ServerCampaignOwnSku(IAPsku sku);

  // The server's time answer as UTC: ISO 8601 (UTC when it names no zone) or an HTTP date. None when it is neither.
  static std::optional<DateTime> ParseServerTime(std::string_view text);
  // Whether an address may be used: https://, or http:// to loopback only.
  static bool IsAllowedServerAddress(std::string_view address);

 private:
  Sequence UpdateSettingsCR();
  Sequence GetServerTimeCR();
  Sequence ServerCampaignClickActionCR(ServerCampaignSettings scs, int btnNum);
  // Sends a GET and waits for its answer, which lands in `answer`.
  Sequence FetchCR(std::string url, HttpResponse* answer);
  bool Online() const;
  std::string Address() const;
  void ApplySettingsBody(const std::string& body);
  void SaveAndUpdateKey(std::string_view keyString, const std::string& val);
  void OnUpdatedItem(SSKeys key);
  void LoadStoreBadgeSale();
  void SetServerTimeResult(DateTime time);

  std::string _address;
};

}  // namespace gh
