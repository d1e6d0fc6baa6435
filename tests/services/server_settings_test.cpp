/*
 * Exercises the game-server client: reading server time, checking addresses, downloading and
 * caching settings, and loading the campaigns found in them. Most tests drive ServerSettingsTest,
 * where Launch builds the scene and Run steps a virtual clock, the HTTP client and the scene
 * together, so retries of several seconds cost little real time. Campaign tests skip the download
 * and put JSON straight into the game variables. LoopbackServer swaps the scripted client for a
 * real one talking to a server thread on this machine. Scripted answers, seeded cache entries and
 * a replacement client have to be in place before Launch if the first requests are to meet them.
 */
#include "services/server_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "core/game_vars.h"
#include "core/my_settings.h"
#include "core/platform_host.h"
#include "core/platform_time_source.h"
#include "engine/base/log.h"
#include "platform/config.h"
#include "platform/desktop/curl_http_client.h"
#include "platform/local/fake_http_client.h"
#include "platform/local/local_device.h"
#include "platform/local/memory_preferences_store.h"
#include "platform/local/virtual_clock.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "services/gdpr_accept.h"

namespace gh {
namespace {

using ::testing::HasSubstr;
using namespace std::chrono_literals;

constexpr const char* kServer = "https://game.example";

DateTime Utc(int y, unsigned mo, unsigned d, int h, int mi = 0, int s = 0) {
  return DateTime::FromCivil(y, mo, d, h, mi, s);
}

// Borrows the HTTP client, which must outlive it, and owns its clock and device. Preferences come
// back null because the fixture binds a save store of its own.
class TestPlatform : public Platform {
 public:
  explicit TestPlatform(HttpClient& client) : http_(client) {}
  Clock& clock() override { return clock_; }
  HttpClient& http() override { return http_; }
  Device& device() override { return device_; }
  std::unique_ptr<Preferences> OpenPreferences() override { return nullptr; }
  std::unique_ptr<TaggedSettings> OpenTaggedSettings(TaggedLocation, Preferences&,
                                                     std::optional<std::string_view>) override {
    return nullptr;
  }

  // Device time starts at 2030-01-15 12:00 UTC, midnight plus 12 hours. Tests tell server time
  // from device time by scripting a different hour.
  VirtualClock clock_{Clock::UtcTime(std::chrono::sys_days(std::chrono::year(2030) / 1 / 15) + 12h)};
  HttpClient& http_;
  LocalDevice device_;
};

struct Lines : LogSink {
  std::vector<std::string> lines;
  void Write(LogLevel, std::string_view text) override { lines.emplace_back(text); }
  // Counts the lines containing the text, not its occurrences; a line that holds it twice counts
  // once.
  int Count(std::string_view part) const {
    return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != l.npos; }));
  }
};

// The game-server client in a scene of its own, on an in-memory save, a virtual clock and a scripted web.
class ServerSettingsTest : public ::testing::Test {
 protected:
  ServerSettingsTest() { store.currentEra = GameEra::Modern; }

  // A client of the test's own; the scene, which may still wait on it, goes first.
  void SetHttp(std::unique_ptr<HttpClient> client) {
    // Has to run before Launch, which ties the platform to whatever client http points at by then.
    ownHttp = std::move(client);
    http = ownHttp.get();
  }

  // Builds and starts the scene around one ServerSettings. An empty address selects running
  // without a server. With consent false the gate stays closed until the test clicks it.
  ServerSettings& Launch(std::string address = kServer, bool consent = true) {
    config = Config::Parse(registry, "{\"server.address\": \"" + address + "\"}", "test");
    platform = std::make_unique<TestPlatform>(*http);
    // Saved before StartUp, so that the gate finds the consent already given when the scene
    // starts.
    if (consent) MySettings::Save(SaveKeys::GDPRAccepted, true);
    Node& root = scene.root();
    root.Add<PlatformHost>(*platform, config);
    vars = &root.Add<GameVars>();
    gate = &root.AddChild("Consent").Add<GDPRAccept>();
    settings = &root.AddChild("Server").Add<ServerSettings>();
    scene.StartUp();
    return *settings;
  }
  // Frames of 1/60 s: the clock moves, and finished requests are delivered first, as in the game.
  void Run(double seconds) {
    // Rounds to the nearest whole frame: 5.1 s gives 306 frames, and 1.0/60 gives exactly one.
    for (int frames = int(seconds * 60 + 0.5); frames > 0; --frames) {
      platform->clock_.Advance(std::chrono::microseconds(16'667));
      http->Poll();
      scene.Frame(1.0f / 60);
    }
  }
  std::string Cached(int key) { return store.prefs().GetString("SS_" + std::to_string(key), "<none>"); }
  // Looks only at the scripted client, so it says nothing about requests made through a client
  // given to SetHttp.
  std::size_t Sent(std::string_view path) const {
    return std::size_t(std::count_if(fake.Requests().begin(), fake.Requests().end(),
                                     [&](const HttpRequest& r) { return r.url.ends_with(path); }));
  }
  // A later call for the same path replaces the earlier answer, which is how a test lets a server
  // recover between attempts.
  void Answer(std::string_view path, HttpResponse response) { fake.Answer(kServer + std::string(path), response); }

  SettingsRegistry registry = [] {
    SettingsRegistry all;
    all.Add(ServerSettings::kSettings);
    return all;
  }();
  Lines log;
  // Declared after the lines it writes to and before the scene. Members are destroyed in reverse,
  // so messages logged while the scene goes down still have a live sink.
  ScopedLogSink sink{&log};
  SaveStore store{std::make_unique<Preferences>(std::make_unique<MemoryPreferencesStore>())};
  SaveStore::Binder bind{store};
  std::unique_ptr<HttpClient> ownHttp;
  Scene scene;
  Scene::Bind sceneBind{scene};
  FakeHttpClient fake;
  HttpClient* http = &fake;
  Config config;
  std::unique_ptr<TestPlatform> platform;
  GameVars* vars = nullptr;
  GDPRAccept* gate = nullptr;
  ServerSettings* settings = nullptr;
};

TEST(ServerTimeText, IsoDatesAndHttpDatesAreReadAsUtc) {
  struct Case {
    const char* text;
    std::optional<DateTime> utc;
  };
  // The offset is taken off to reach UTC: 14:30 at +02:30 and 07:00 at -0500 are both 12:00. A
  // trailing newline is accepted, but trailing words or a month of 13 void the whole text.
  const Case cases[] = {
      {"2030-01-15T12:00:00Z", Utc(2030, 1, 15, 12)},
      {"2030-01-15T12:00:00", Utc(2030, 1, 15, 12)},  // no zone: UTC
      {"2030-01-15 12:00:00\n", Utc(2030, 1, 15, 12)},
      {"2030-01-15T14:30:00+02:30", Utc(2030, 1, 15, 12)},
      {"2030-01-15T07:00:00-0500", Utc(2030, 1, 15, 12)},
      {"Tue, 15 Jan 2030 12:00:00 GMT", Utc(2030, 1, 15, 12)},
      {"", std::nullopt},
      {"noon", std::nullopt},
      {"2030-01-15T12:00:00Z trailing", std::nullopt},
      {"2030-13-45T12:00:00Z", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ServerSettings::ParseServerTime(c.text), c.utc) << c.text;
  const std::optional<DateTime> fraction = ServerSettings::ParseServerTime("2030-01-15T12:00:00.250Z");
  ASSERT_TRUE(fraction);
  // Fractions of a second survive the parsing: .250 stays a quarter of a second and is not rounded
  // away.
  EXPECT_EQ(*fraction - Utc(2030, 1, 15, 12), TimeSpan::FromSeconds(0.25));
}

TEST(ServerAddress, OnlyHttpsOrPlainHttpOnLoopbackIsUsed) {
  for (const char* ok : {"https://game.example", "https://game.example:8443/base", "http://127.0.0.1:8080",
                         "http://localhost:9000", "http://[::1]:9000"})
    EXPECT_TRUE(ServerSettings::IsAllowedServerAddress(ok)) << ok;
  // The second entry begins with a loopback address but names a host under game.example, so
  // comparing prefixes would not be enough. A private network address does not count as loopback
  // either, and user names, spaces, an empty host or a missing scheme are refused even where https
  // is used.
  for (const char* refused :
       {"http://game.example", "http://127.0.0.1.game.example", "http://10.0.0.1", "ftp://game.example", "file:///etc",
        "https://", "https://user@game.example", "https://game.example/a b", "game.example"})
    EXPECT_FALSE(ServerSettings::IsAllowedServerAddress(refused)) << refused;
}

TEST_F(ServerSettingsTest, WithNoAddressTheDeviceClockIsTheServerAndNothingIsSent) {
  ServerSettings& s = Launch("");
  EXPECT_FALSE(s.isCheckingServerTime);
  EXPECT_EQ(s.GetServerTimeCalculated(), Utc(2030, 1, 15, 12));
  Run(6);
  EXPECT_TRUE(fake.Requests().empty());
  // 360 frames of 16,667 microseconds make 6.00012 s, so the difference is cut to whole seconds
  // before it is compared.
  EXPECT_EQ((*s.GetServerTimeCalculated() - Utc(2030, 1, 15, 12)).Ticks() / TimeSpan::TicksPerSecond, 6);
}

TEST_F(ServerSettingsTest, NothingIsSentBeforeConsentAndBothRequestsFollowIt) {
  Answer("/CheckTime.php", {200, "2030-01-15T12:00:00", {}});
  ServerSettings& s = Launch(kServer, false);
  Run(11);
  EXPECT_TRUE(fake.Requests().empty());
  EXPECT_FALSE(s.GetServerTimeCalculated());
  // With a wait of 5 seconds between attempts, 11 seconds leave room for messages at about 0, 5
  // and 10.
  EXPECT_GE(log.Count("ServerSettings: No Internet Connection, Waiting 5 seconds to retry"), 3);
  gate->Click_Accept();
  // Slightly more than one retry interval, so a wait that was already under way when consent came
  // has run out.
  Run(5.1);
  EXPECT_EQ(Sent("/files/settingsAndroid_CU1.dat"), 1u);
  EXPECT_EQ(Sent("/CheckTime.php"), 1u);
  EXPECT_TRUE(s.GetServerTimeCalculated());
}

TEST_F(ServerSettingsTest, ServerTimeRunsOnWithUpTimeWhateverTheDeviceClockSays) {
  Answer("/CheckTime.php", {200, "garbage", {}});
  ServerSettings& s = Launch();
  Run(1);
  EXPECT_TRUE(s.isCheckingServerTime);
  EXPECT_EQ(log.Count("GetServerTimeCR - Can't Parse Date Retrying"), 1);
  // The first attempt failed within the first second. Five more seconds take the run past the
  // retry, which now finds a readable time.
  Answer("/CheckTime.php", {200, "2030-01-15T08:00:00", {}});
  Run(5);
  ASSERT_FALSE(s.isCheckingServerTime);
  EXPECT_EQ(Sent("/CheckTime.php"), 2u);
  const DateTime first = *s.GetServerTimeCalculated();
  // The device clock is thrown back to 1999, yet server time must go on by exactly the hour of
  // frames that follows.
  platform->clock_.SetNow(Clock::UtcTime(std::chrono::sys_days(std::chrono::year(1999) / 1 / 1)));
  Run(3600);
  EXPECT_EQ(*s.GetServerTimeCalculated() - first, TimeSpan::FromHours(1));
  EXPECT_EQ(Sent("/CheckTime.php"), 2u) << "once a run";
}

TEST_F(ServerSettingsTest, ASettingsFileIsCachedAndAppliedAndItsOddMembersAreSkipped) {
  // Mixes members of different kinds. Simple values are cached as text, so 12 becomes "12" and
  // true becomes "True". An unknown name is logged, and the null and the array are passed over
  // without stopping the rest.
  Answer("/files/settingsAndroid_CU1.dat",
         {200,
          R"({"LatestVersion": "1.4", "AdViewsMax": 12, "MVPFirstVideoView": true, "Surprise": 1,
              "EventVideoViewsMax": null, "WeightNetworkA": [1, 2],
              "QuorvelNews_V2": {"title": "Caf\u00e9", "enabled": false}})",
          {}});
  Launch();
  Run(1);
  EXPECT_EQ(Cached(15), "1.4");
  EXPECT_EQ(vars->SS_LatestVersion, "1.4");
  EXPECT_EQ(Cached(3), "12");
  EXPECT_EQ(Cached(10), "True");
  // The null and the array leave no cache entry at all, not an empty one.
  EXPECT_EQ(Cached(1), "<none>");
  EXPECT_EQ(Cached(6), "<none>");
  EXPECT_EQ(log.Count("ServerKeyEnumNotFound: Surprise"), 1);
  // A nested object is kept as JSON text, written out anew: the space after the colon in the
  // download is gone.
  EXPECT_THAT(vars->SS_QuorvelNews, HasSubstr("\"enabled\":false"));
  EXPECT_NE(MySettings::Load(SaveKeys::lastServerSettingUpdate, int64_t{0}), 0);
}

TEST_F(ServerSettingsTest, NonAsciiBytesArriveAsQuestionMarks) {
  // The accented letter is two bytes in UTF-8, C3 and A9, and each becomes a question mark of its
  // own.
  Answer("/files/settingsAndroid_CU1.dat", {200, "{\"LatestVersion\": \"v\xc3\xa9\"}", {}});
  Launch();
  Run(1);
  EXPECT_EQ(Cached(15), "v??");
}

TEST_F(ServerSettingsTest, AFailedOrMalformedDownloadKeepsTheCacheAndWaitsForTheNextResume) {
  store.prefs().SetString("SS_15", "1.2");
  Answer("/files/settingsAndroid_CU1.dat", {500, "oops", {}});
  ServerSettings& s = Launch();
  // Checked before any frame has run, so the value can only come from the entry seeded above.
  EXPECT_EQ(vars->SS_LatestVersion, "1.2") << "the cache is in force before any traffic";
  Run(2);
  EXPECT_EQ(log.Count("ServerSettings: Error"), 1);
  // A failure leaves the time of the last update at 0, so the next resume is free to try again at
  // once.
  EXPECT_EQ(MySettings::Load(SaveKeys::lastServerSettingUpdate, int64_t{0}), 0);

  // An array is valid JSON but not an object of settings, so it is logged and the cache is left
  // alone.
  Answer("/files/settingsAndroid_CU1.dat", {200, "[1, 2, 3]", {}});
  s.OnPause(false);  // a resume: the last success is long ago
  Run(1);
  EXPECT_EQ(log.Count("ServerSettings: JSON null"), 1);
  EXPECT_EQ(Cached(15), "1.2");

  Answer("/files/settingsAndroid_CU1.dat", {200, R"({"LatestVersion": "1.3"})", {}});
  s.OnPause(false);
  Run(1);
  EXPECT_EQ(Cached(15), "1.3");
  s.OnPause(false);  // minutes later: too soon
  Run(1);
  // The three requests are the failed one, the array and the success. The resume right after the
  // success added none.
  EXPECT_EQ(Sent("/files/settingsAndroid_CU1.dat"), 3u);
  // Moves only the clock and runs no frames. After 121 more minutes the last success is old enough
  // for a resume to download again.
  platform->clock_.Advance(121min);
  s.OnPause(false);
  Run(1);
  EXPECT_EQ(Sent("/files/settingsAndroid_CU1.dat"), 4u);
}

// ---- Campaigns ----

class Campaigns : public ServerSettingsTest {
 protected:
  // Launched without an address, so no download can overwrite the JSON that the tests place in the
  // game variables.
  void SetUp() override { Launch(""); }
  std::optional<ServerCampaignSettings> Sale(const std::string& json) {
    vars->SS_StoreBadgeSale = json;
    return settings->ServerCampaignLoad(IAPSource::SBSale);
  }
  static std::string Campaign(const std::string& changes) {
    // Leaves the object open so that changes can be added before the closing brace. A change must
    // therefore start with a comma, and an empty one gives the valid campaign.
    return R"({"enabled": true, "id": 7, "skipNewbs": false, "storeBadge": 6, "title": "Sale!", "content": "Half\nprice",
               "icon": "Tag", "btn1": "Later", "btn2": "Look", "btn1Action": "close", "btn2Action": "deraravuv")" +
           changes + "}";
  }
};

TEST_F(Campaigns, AValidCampaignLoadsWithEveryField) {
  std::optional<ServerCampaignSettings> sale = Sale(Campaign(""));
  ASSERT_TRUE(sale);
  // The JSON escape in content stands for a line break, which the printed form shows as a
  // backslash and an n, keeping the text on one line.
  EXPECT_EQ(sale->ToString(),
            "source=SBSale id=7 title=Sale! content=Half\\nprice icon=Tag btn1=Later btn2=Look btn1Action=close "
            "btn2Action=deraravuv storeBadge=6 enabled=True");
  // The valid sale is still in the game variables, but the source none has no campaign to load.
  EXPECT_FALSE(settings->ServerCampaignLoad(IAPSource::none));
}

TEST_F(Campaigns, InvalidMembersRejectTheCampaignWithTheirWarning) {
  struct Case {
    const char* change;
    const char* warning;
  };
  // A later member of the same name wins in the JSON reader, so each case overrides one member.
  const Case cases[] = {
      {R"(, "enabled": "true")", "ServerCampaignLoad: Invalid enabled \"true\""},
      {R"(, "id": "7")", "ServerCampaignLoad: Invalid ID"},
      {R"(, "id": 4294967303)", "ServerCampaignLoad: Invalid ID"},  // beyond 32 bits
      {R"(, "skipNewbs": null)", "ServerCampaignLoad: skipNewbs invalid"},
      {R"(, "storeBadge": 0)", "ServerCampaignLoad: Campaign Disabled scs.storeBadge < 1 = 0"},
      {R"(, "storeBadge": [6])", "ServerCampaignLoad: Invalid Store Badge"},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so the single warning counted below belongs to this change. The id
    // 4294967303 is 2^32 + 7 and would pass for 7 if it were cut to 32 bits.
    log.lines.clear();
    EXPECT_FALSE(Sale(Campaign(c.change))) << c.change;
    EXPECT_EQ(log.Count(c.warning), 1) << c.change;
  }
  EXPECT_FALSE(Sale(Campaign(R"(, "title": 5)")));
  EXPECT_FALSE(Sale(Campaign(R"(, "enabled": false)")));
  EXPECT_FALSE(Sale("not json"));
  EXPECT_FALSE(Sale(""));
  // A fractional number is still a number, so 7.9 is accepted as 7, while the string "7" above is
  // not.
  EXPECT_TRUE(Sale(Campaign(R"(, "id": 7.9)")));  // truncated
}

TEST_F(Campaigns, ACampaignShowsOncePerId) {
  std::optional<ServerCampaignSettings> sale = Sale(Campaign(""));
  ASSERT_TRUE(sale);
  int answered = 0;
  settings->ServerCampaignShow(*sale, [&](int) { ++answered; });
  // Showing marks the campaign twice: in the object passed in, for this session, and in the
  // preferences, where the id is stored under the source's name. Loading id 7 again then gives
  // nothing, while id 8 counts as new.
  EXPECT_FALSE(sale->sessionEnabled);
  EXPECT_EQ(store.prefs().GetInt("SBSale_Viewed"), 7);
  EXPECT_FALSE(Sale(Campaign("")));
  EXPECT_TRUE(Sale(Campaign(R"(, "id": 8)")));
}

TEST_F(Campaigns, OnlyWebAddressesAreHandedToTheBrowser) {
  ServerCampaignSettings scs;
  scs.source = IAPSource::QVNews;
  // Of the six actions only the first two open. The others start like a web address but have a
  // different scheme, a single slash, a space or no host.
  for (const char* action :
       {"https://game.example/news", "http://game.example/a", "httpx://evil", "http:/x", "http://a b", "https:"}) {
    scs.btn1Action = action;
    settings->ServerCampaignClickAction(scs, 1);
  }
  Run(1);
  EXPECT_THAT(platform->device_.OpenedUrls(),
              ::testing::ElementsAre("https://game.example/news", "http://game.example/a"));
}

TEST_F(Campaigns, StorePagesMapToTheirBadges) {
  const std::pair<GHAppSelection, int> cases[] = {
      {GHAppSelection::StoreDeraravuv, 1}, {GHAppSelection::StoreSupercharge, 2}, {GHAppSelection::StoreExchange, 0},
      {GHAppSelection::StoreFreeStuff, 3}, {GHAppSelection::StoreRoom, 0},        {GHAppSelection::StorePets, 4},
      {GHAppSelection::StoreCharacter, 5}, {GHAppSelection::StoreEvents, 6},      {GHAppSelection::Investments, 0},
      {GHAppSelection::StoreSpecial, 0}};
  // Pages without a badge answer 0. A campaign whose storeBadge is below 1 is refused on loading,
  // so 0 cannot match a loaded campaign.
  for (auto [app, badge] : cases) EXPECT_EQ(ServerSettings::SmartphoneAppToStoreBadgeID(app), badge);
  EXPECT_EQ(ServerSettings::ServerCampaignCheckForSku("Sku_CoinDoubler"), IAPsku::Sku_CoinDoubler);
  // The name must match exactly, including case. Other button actions, such as "close", simply
  // give none.
  EXPECT_EQ(ServerSettings::ServerCampaignCheckForSku("Sku_coindoubler"), IAPsku::none);
  EXPECT_EQ(ServerSettings::ServerCampaignCheckForSku("close"), IAPsku::none);
}

// ---- A real server on loopback ----

constexpr char kSlowBody[] = R"({"LatestVersion":"2.0"})";

// The game server's two paths on this machine, with answers that are late, slow, failing, oversized or malformed.
class LoopbackServer : public ServerSettingsTest {
 protected:
  void SetUp() override {
    server.Get("/CheckTime.php", [this](const httplib::Request&, httplib::Response& res) {
      // Counts requests from 1: the first gets a 503, the second a cut-off JSON text, and later
      // ones a valid time after 400 ms. A client that keeps retrying therefore succeeds on its
      // third request.
      const int n = ++timeAsks;
      if (staticTime) {
        // An empty file of a static server: only the answer's date says the time.
        res.set_header("Date", "Tue, 15 Jan 2030 13:00:00 GMT");
        res.set_content("", "text/plain");
      } else if (n == 1) {
        res.status = 503;
      } else if (n == 2) {
        res.set_content("{\"time\": ", "text/plain");
      } else {
        std::this_thread::sleep_for(400ms);  // late, but it comes
        res.set_content("Tue, 15 Jan 2030 12:00:00 GMT", "text/plain");
      }
    });
    server.Get("/files/settingsAndroid_CU1.dat", [this](const httplib::Request&, httplib::Response& res) {
      // The oversized body holds 1,048,576 digits plus the JSON around them, so it is a little
      // over 1 MiB.
      if (oversized)
        res.set_content("{\"LatestVersion\": \"" + std::string(1 << 20, '9') + "\"}", "application/json");
      else
        res.set_content_provider(sizeof(kSlowBody) - 1, "application/json",
                                 [](size_t offset, size_t, httplib::DataSink& sink) {
                                   // Slow: a byte at a time.
                                   std::this_thread::sleep_for(20ms);
                                   // Sends one byte per call, and the library calls again with the
                                   // next offset until the announced length is reached. The 23
                                   // bytes at 20 ms each take about 0.46 s.
                                   sink.write(kSlowBody + offset, 1);
                                   return true;
                                 });
    });
    server.set_keep_alive_max_count(1);  // so that stopping it waits for no idle connection
    // The port is bound before the thread starts, so Address() is already valid when the test body
    // begins.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    SetHttp(std::make_unique<CurlHttpClient>());
  }
  void TearDown() override {
    // The listening call returns only once the server is stopped, so joining first would wait
    // forever, and destroying an unjoined thread would end the program.
    server.stop();
    thread.join();
  }
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port); }

  // Frames until the test holds or the time is up; answers the longest frame.
  std::chrono::steady_clock::duration RunUntil(const std::function<bool()>& done, double seconds) {
    // Only the frame itself is timed, not the pause after it. The limit is real time while the
    // frames move virtual time: two 5-second retries are 600 frames, which pause for at least 1.2
    // s in all.
    std::chrono::steady_clock::duration longest{};
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
      const auto start = std::chrono::steady_clock::now();
      Run(1.0 / 60);
      longest = std::max(longest, std::chrono::steady_clock::now() - start);
      std::this_thread::sleep_for(2ms);
    }
    return longest;
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;
  // Atomic because the server's threads raise it while the test thread reads it.
  std::atomic<int> timeAsks = 0;
  // This flag and the next must be set before Launch, since the handlers read them from the
  // server's threads once requests arrive.
  bool oversized = false;
  bool staticTime = false;
};

TEST_F(LoopbackServer, FailingMalformedLateAndSlowAnswersNeverHoldAFrame) {
  // Frames are virtual: each one moves the clock 1/60 s, so the 5-second retries come after 300 frames.
  ServerSettings& s = Launch(Address());
  const auto longest = RunUntil([&] { return !s.isCheckingServerTime && Cached(15) == "2.0"; }, 20);
  EXPECT_FALSE(s.isCheckingServerTime);
  EXPECT_EQ(Cached(15), "2.0");
  EXPECT_EQ(timeAsks.load(), 3);
  // The late time answer takes 400 ms and the slow file about 460 ms, so a frame that waited for
  // either would go well past this limit.
  EXPECT_LT(longest, 100ms);
  // The slow file arrives long before the third time request, so the loop ends on the frame that
  // delivers the time, before any up time is added to it.
  EXPECT_EQ(s.GetServerTimeCalculated(), Utc(2030, 1, 15, 12));
}

TEST_F(LoopbackServer, AnOversizedFileIsRefusedAndTheCacheStays) {
  oversized = true;
  store.prefs().SetString("SS_15", "1.2");
  ServerSettings& s = Launch(Address());
  // Waits for the download to end, whatever its result; the checks below then tell a refusal from
  // a success.
  RunUntil([&] { return !s.isUpdating; }, 10);
  EXPECT_FALSE(s.isUpdating);
  EXPECT_EQ(Cached(15), "1.2");
  EXPECT_EQ(log.Count("ServerSettings: Error"), 1);
}

TEST_F(LoopbackServer, AnEmptyTimeFileIsDatedByItsAnswer) {
  staticTime = true;
  ServerSettings& s = Launch(Address());
  RunUntil([&] { return !s.isCheckingServerTime; }, 5);
  // The device clock stands near 12:00, so 13:00 can only have come from the answer's Date header.
  EXPECT_EQ(s.GetServerTimeCalculated(), Utc(2030, 1, 15, 13));
}

}  // namespace
}  // namespace gh
