/*
 * Downloads a JSON settings object, caches its entries in the preferences and copies three of them
 * into GameVars, while a second sequence obtains the server's time. Start validates the configured
 * address, applies what the cache holds, then launches both sequences; without an address it stops
 * there and the device clock serves. Downloaded text flows from UpdateSettingsCR through
 * ApplySettingsBody, SaveAndUpdateKey and OnUpdatedItem, so cached and fresh values take the same
 * last step. Campaign text in GameVars is parsed again by ServerCampaignLoad, shown by
 * ServerCampaignShow and acted on by ServerCampaignClickActionCR. The preferences also remember
 * the last campaign id shown per source, which keeps a campaign from appearing twice.
 */
#include "services/server_settings.h"

#include <array>
#include <cmath>
#include <limits>
#include <sstream>

#include <date/date.h>

#include <nlohmann/json.hpp>

#include "core/d.h"
#include "core/game_vars.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/platform_host.h"
#include "core/platform_time_source.h"
#include "core/quorvel.h"
#include "core/time_span.h"
#include "engine/base/composite_format.h"
#include "engine/base/enum_names.h"
#include "platform/clock.h"
#include "platform/config.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "presentation/popup_window.h"
#include "services/gdpr_accept.h"
#include "services/my_analytics.h"

namespace gh {

// Ties each key to its member name in the settings file. SaveAndUpdateKey looks members up by
// these strings and drops a name it can't find, so a string changed here no longer receives its
// server value.
template <>
struct EnumTable<ServerSettings::SSKeys> {
  using K = ServerSettings::SSKeys;
  static constexpr std::pair<K, std::string_view> entries[] = {
      {K::none, "none"},
      {K::EventVideoViewsMax, "EventVideoViewsMax"},
      {K::EmailVideoViewsMax, "EmailVideoViewsMax"},
      {K::AdViewsMax, "AdViewsMax"},
      {K::EmailBannerViewsMax, "EmailBannerViewsMax"},
      {K::NetworkATimerSeconds, "NetworkATimerSeconds"},
      {K::WeightNetworkA, "WeightNetworkA"},
      {K::WeightNetworkB, "WeightNetworkB"},
      {K::WeightNetworkC, "WeightNetworkC"},
      {K::WeightNetworkD, "WeightNetworkD"},
      {K::MVPFirstVideoView, "MVPFirstVideoView"},
      {K::CoinbaseFSEnabled, "CoinbaseFSEnabled"},
      {K::StoreBadgeEnabled_Unused, "StoreBadgeEnabled_Unused"},
      {K::QuorvelNews_V2, "QuorvelNews_V2"},
      {K::StoreBadgeSale, "StoreBadgeSale"},
      {K::LatestVersion, "LatestVersion"},
  };
};

namespace {

using Json = nlohmann::json;
using SSKeys = ServerSettings::SSKeys;

constexpr float kRetrySeconds = 5;

// The store's products by number, as campaign actions name them.
constexpr std::array<std::string_view, 26> kSkuNames = {"none",
                                                        "Sku_Hb50",
                                                        "Sku_Hb250",
                                                        "Sku_Hb1000",
                                                        "Sku_PremiumSpin",
                                                        "Sku_AutoMiner1",
                                                        "Sku_AutoMiner2",
                                                        "Sku_AutoMiner3",
                                                        "Sku_CoinDoubler",
                                                        "Sku_HbDoubler",
                                                        "Sku_Cat",
                                                        "Sku_Hb150",
                                                        "Sku_Hb500",
                                                        "Sku_AutoMiner4",
                                                        "Sku_Hb2200",
                                                        "Sku_Hb5000",
                                                        "Sku_Hb350",
                                                        "Sku_AutoMiner5",
                                                        "Sku_OfflinePerm1",
                                                        "Sku_OfflinePerm2",
                                                        "Sku_OfflinePerm3",
                                                        "Sku_OfflinePerm4",
                                                        "Sku_AutoMiner6",
                                                        "Sku_CoinDoubler2",
                                                        "Sku_CardMaster",
                                                        "Sku_WelcomeBundle1"};

// These names are stored and sent, not just logged: they form the "_Viewed" preference key, the
// analytics event and the purchase message. Changing one makes the game forget which campaigns of
// that source were already shown.
std::string_view SourceName(IAPSource source) {
  switch (source) {
    case IAPSource::QVNews:
      return "QVNews";
    case IAPSource::SBSale:
      return "SBSale";
    default:
      return "none";
  }
}

// The entry is named by the enum's number, so LatestVersion is kept under "SS_15". Renumbering a
// key would make it read another key's saved text.
std::string CacheKey(SSKeys key) { return "SS_" + std::to_string(int(key)); }
std::string ViewedKey(IAPSource source) { return std::string(SourceName(source)) + "_Viewed"; }

// Null when there is no current save store. Callers then read defaults and skip writes.
Preferences* Prefs() {
  SaveStore* store = SaveStore::Current();
  return store ? &store->prefs() : nullptr;
}

const Clock* PlatformClock() {
  PlatformHost* host = PlatformHost::InstanceIfAny();
  return host ? &host->platform().clock() : nullptr;
}

DateTime LocalNow() {
  const Clock* clock = PlatformClock();
  return clock ? PlatformTimeSource::FromEpochMicros(clock->LocalNow().time_since_epoch().count()) : DateTime{};
}

// Whole seconds, rounded down: 1999 ms gives 1. Without a platform it is 0.
int64_t UpTimeSeconds() {
  const Clock* clock = PlatformClock();
  return clock ? clock->UpTimeMs() / 1000 : 0;
}

PanelMainNeighbours* Neighbours() {
  PanelMain* main = PanelMain::InstanceIfAny();
  return main ? &main->neighbours() : nullptr;
}

// A value's text as the cache keeps it: whole numbers without a point, booleans as "True" / "False".
std::string ValueText(const Json& value) {
  // A nested object, such as a campaign, is kept as JSON text, which ServerCampaignLoad later
  // parses again.
  if (value.is_object()) return value.dump();
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (value.is_number_integer() || value.is_number_unsigned()) return value.dump();
  if (value.is_number_float()) {
    // A whole float loses its point, so 5.0 is kept as "5" and 2.5 as "2.5". GetCachedInt needs
    // this, because it rejects text with anything left after the digits. The 1e15 limit keeps the
    // conversion to int64_t in range and exact.
    const double number = value.get<double>();
    if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 1e15)
      return std::to_string(int64_t(number));
    return value.dump();
  }
  return value.dump();
}

// A JSON number truncated toward zero, or none when it does not fit a 32-bit int.
std::optional<int> TruncatedInt(const Json& value) {
  // 3.9 gives 3 and -3.9 gives -3, while 3e9 gives none. The range test has to come before the
  // cast, since converting an out-of-range double to int is undefined in C++.
  const double number = std::trunc(value.get<double>());
  if (!std::isfinite(number) || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
    return std::nullopt;
  return int(number);
}

// Loopback hosts only: 127.0.0.0/8, localhost and [::1].
bool IsLoopbackHost(std::string_view host) {
  if (host == "localhost" || host == "[::1]") return true;
  if (!host.starts_with("127.")) return false;
  int dots = 0;
  for (char c : host) {
    if (c == '.')
      ++dots;
    else if (c < '0' || c > '9')
      return false;
  }
  return dots == 3;
}

}  // namespace

// Line breaks in the content are written as a backslash and an n, so a campaign's body text
// doesn't split the log entry.
std::string ServerCampaignSettings::ToString() const {
  std::string flat;
  for (char c : content) flat += c == '\n' ? std::string("\\n") : std::string(1, c);
  return Format(
      "source={0} id={1} title={2} content={3} icon={4} btn1={5} btn2={6} btn1Action={7} btn2Action={8} "
      "storeBadge={9} enabled={10}",
      SourceName(source), id, title, flat, icon, btn1, btn2, btn1Action, btn2Action, storeBadge,
      sessionEnabled ? "True" : "False");
}

bool ServerSettings::IsAllowedServerAddress(std::string_view address) {
  std::string_view rest;
  bool secure = false;
  if (address.starts_with("https://")) {
    rest = address.substr(8);
    secure = true;
  } else if (address.starts_with("http://")) {
    rest = address.substr(7);
  } else {
    return false;
  }
  const std::string_view authority = rest.substr(0, rest.find('/'));
  if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
  for (char c : address)
    if (static_cast<unsigned char>(c) <= ' ' || c == '\\' || static_cast<unsigned char>(c) >= 0x7f) return false;
  // For https any host will do, so the host is taken apart only for plain http.
  if (secure) return true;
  std::string_view host = authority;
  if (host.starts_with('[')) {
    host = host.substr(0, host.find(']') + 1);
  } else {
    host = host.substr(0, host.find(':'));
  }
  return IsLoopbackHost(host);
}

std::string ServerSettings::Address() const { return _address; }

// The network itself is passed as reachable, so what varies here is the consent and the two debug
// flags. A real connection failure shows up later, in the HTTP response.
bool ServerSettings::Online() const {
  const GameVars* vars = GameVars::InstanceIfAny();
  return Quorvel::InternetReachable({.consentGiven = GDPRAccept::isAccepted(),
                                     .networkReachable = true,
                                     .debugNoInternet = vars && vars->DebugNoInternet,
                                     .debugMenu = vars && vars->DebugMenu});
}

// The order matters: the address is settled first, then the cached values are applied, and only
// then do the sequences start, as both build their URLs from _address.
void ServerSettings::Start() {
  if (PlatformHost* host = PlatformHost::InstanceIfAny()) {
    std::string address = host->config().Get(kServerAddress);
    while (!address.empty() && address.back() == '/') address.pop_back();
    if (!address.empty() && !IsAllowedServerAddress(address)) {
      D::LogE("ServerSettings: refusing server address {0}: use https://, or http:// on this machine only", address);
      address.clear();
    }
    _address = address;
  }
  // The last downloaded campaigns and version are in force before any traffic.
  for (const auto& [key, name] : EnumEntries<SSKeys>()) OnUpdatedItem(key);
  if (_address.empty()) {
    // Off line by design: the device's clock is the server's.
    isCheckingServerTime = false;
    return;
  }
  UpdateSettings(true);
  StartSequence(GetServerTimeCR());
}

// Acts on resume only, and not while the scene time is still below 2, when Start has just made its
// own forced request. The refresh is unforced, so the interval decides.
void ServerSettings::OnPause(bool paused) {
  if (paused) return;
  if (scene().time() >= 2) UpdateSettings(false);
}

void ServerSettings::UpdateSettings(bool bForce) {
  // One download at a time. The flag stays set while UpdateSettingsCR waits to get online, so
  // repeated resumes don't pile up sequences.
  if (isUpdating || _address.empty()) return;
  if (!bForce) {
    // Both times are local clock ticks; ApplySettingsBody saves the earlier one. If none was ever
    // saved, 0 is used and the difference is far larger than an interval, so the download goes
    // ahead.
    const int64_t last = MySettings::Load(SaveKeys::lastServerSettingUpdate, int64_t{0});
    const double minutes = double(LocalNow().Ticks() - last) / double(TimeSpan::TicksPerMinute);
    if (minutes < GameVars::ServerSettingIntervalMinutes) return;
    if (PanelMainNeighbours* n = Neighbours()) n->Notify("EmailRewards.ClearNewsLookedUp");
  }
  isUpdating = true;
  StartSequence(UpdateSettingsCR());
}

// The caller owns the response that answer points to and must keep it alive until this sequence
// ends. Both callers hold it as a local and await the sequence. A failure is reported through the
// response itself.
Sequence ServerSettings::FetchCR(std::string url, HttpResponse* answer) {
  PlatformHost* host = PlatformHost::InstanceIfAny();
  if (!host) {
    answer->error = "no platform";
    co_return;
  }
  bool finished = false;
  HttpOptions options;
  options.maxBytes = kMaxAnswerBytes;
  // The callback may outlive us; the handle tells.
  Handle<ServerSettings> self(this);
  const HttpClient::RequestId id = host->platform().http().Get(
      std::move(url),
      [self, answer, &finished](const HttpResponse& response) {
        // The check has to come before either write: answer and finished live in the sequences'
        // own frames, so they mustn't be touched once this object is gone.
        if (!self) return;
        *answer = response;
        finished = true;
      },
      options);
  // Withdraws the request if the sequence is destroyed while still waiting; after a normal answer
  // finished is true and nothing is cancelled. It refers to finished, so it must be declared after
  // it in order to be destroyed first.
  struct CancelOnExit {
    HttpClient& http;
    HttpClient::RequestId id;
    const bool& finished;
    ~CancelOnExit() {
      if (!finished) http.Cancel(id);
    }
  } cancel{host->platform().http(), id, finished};
  co_await Until([&finished] { return finished; });
}

Sequence ServerSettings::UpdateSettingsCR() {
  // Waits as long as it takes to be online, but sends a single request. A failed answer isn't
  // retried here; the next call to UpdateSettings does that.
  while (!Online()) {
    D::LogD("ServerSettings: No Internet Connection, Waiting 5 seconds to retry");
    co_await RealSeconds(kRetrySeconds);
  }
  const std::string url = _address + std::string(URL);
  if (VerboseLog) D::LogD("ServerSettings: URL: {0}", url);
  HttpResponse response;
  co_await FetchCR(url, &response);
  // Cleared before the result is examined, so a failed download doesn't block later ones.
  isUpdating = false;
  if (!response.Succeeded()) {
    D::LogW("ServerSettings: Error {0}",
            response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error);
    co_return;
  }
  ApplySettingsBody(response.body);
}

// Each usable member is cached and applied on its own, so a skipped one doesn't stop the rest.
// Text that isn't a JSON object changes nothing, not even the time of the last update.
void ServerSettings::ApplySettingsBody(const std::string& body) {
  // The file is ASCII; anything else arrives as "?".
  std::string text = body;
  for (char& c : text)
    if (static_cast<unsigned char>(c) > 127) c = '?';
  if (VerboseLog) {
    D::LogD("ServerSettings: JSON: Size: {0} Data: {1}", body.size(), body);
    D::LogD("ServerSettings: JSON: strJson: {0}", text);
  }
  // With exceptions turned off, bad JSON yields a discarded value, which is_object() reports as
  // false; one test covers both bad text and a wrong top-level type.
  const Json json = Json::parse(text, nullptr, false);
  if (!json.is_object()) {
    D::LogW("ServerSettings: JSON null");
    return;
  }
  if (VerboseLog) D::LogD("ServerSettings: JSON: Text: {0}", json.dump());
  D::LogD("ServerSettings: Updated! Entries = {0}", json.size());
  for (const auto& [name, value] : json.items()) {
    // A member with no value to keep says nothing.
    if (value.is_null() || value.is_array()) {
      D::LogW("ServerSettings: skipping {0}: not a value", name);
      continue;
    }
    SaveAndUpdateKey(name, ValueText(value));
  }
  // Reached only after a proper object was read, so a failed download leaves the old time in place
  // and the next resume may try again.
  MySettings::Save(SaveKeys::lastServerSettingUpdate, LocalNow().Ticks());
}

// Writes the cache first, because OnUpdatedItem reads the value back from there instead of
// receiving it. Names outside the key table are logged and not cached.
void ServerSettings::SaveAndUpdateKey(std::string_view keyString, const std::string& val) {
  const std::optional<SSKeys> key = EnumParse<SSKeys>(keyString);
  if (!key) {
    D::LogW("ServerKeyEnumNotFound: {0}", keyString);
    return;
  }
  if (Preferences* prefs = Prefs()) prefs->SetString(CacheKey(*key), val);
  if (VerboseLog) D::LogD("ServerSettings: Update {0}={1}", keyString, val);
  OnUpdatedItem(*key);
}

void ServerSettings::OnUpdatedItem(SSKeys key) {
  GameVars* vars = GameVars::InstanceIfAny();
  if (!vars) return;
  std::string* target = nullptr;
  // Only these three keys have a place in GameVars; others stay in the cache until asked for. The
  // variable's current text is passed as the default, so with no cache entry it keeps what it had.
  switch (key) {
    case SSKeys::QuorvelNews_V2:
      target = &vars->SS_QuorvelNews;
      break;
    case SSKeys::StoreBadgeSale:
      target = &vars->SS_StoreBadgeSale;
      break;
    case SSKeys::LatestVersion:
      target = &vars->SS_LatestVersion;
      break;
    default:
      return;
  }
  *target = GetCachedString(key, *target);
  // Must follow the assignment above, since ServerCampaignLoad takes the sale's text from
  // GameVars.
  if (key == SSKeys::StoreBadgeSale) LoadStoreBadgeSale();
  if (VerboseLog) D::LogD("ServerSettings: {0}={1}", EnumName(key), *target);
}

void ServerSettings::LoadStoreBadgeSale() {
  SBSale = ServerCampaignLoad(IAPSource::SBSale);
  if (!SBSale) return;
  PanelMainNeighbours* n = Neighbours();
  if (!n) return;
  static constexpr std::string_view kPages[] = {"StoreDeraravuv", "StoreSupercharge", "StoreFreeStuff", "StorePets",
                                                "StoreCharacter"};
  // The page badges are all cleared before one is set, so a changed campaign doesn't leave the
  // previous page marked. The number counts from 1: storeBadge 3 marks kPages[2],
  // "StoreFreeStuff". A number above 5 marks only "Store".
  for (std::string_view page : kPages) n->BadgeEnable(page, false);
  n->BadgeEnable("Store", true);
  if (SBSale->storeBadge >= 1 && SBSale->storeBadge <= 5) n->BadgeEnable(kPages[SBSale->storeBadge - 1], true);
}

std::string ServerSettings::GetCachedString(SSKeys key, std::string_view def) const {
  const Preferences* prefs = Prefs();
  if (!prefs || !prefs->HasKey(CacheKey(key))) return std::string(def);
  return prefs->GetString(CacheKey(key), def);
}

// The whole text must be a number: "12" gives 12, but "12abc" uses 2 of 5 characters and gives the
// default. A missing entry, "True" or a number too large for int also gives the default, the first
// two and the last by way of stoi's exceptions.
int ServerSettings::GetCachedInt(SSKeys key, int def) const {
  const std::string text = GetCachedString(key, "");
  try {
    std::size_t used = 0;
    const int value = std::stoi(text, &used);
    return used == text.size() ? value : def;
  } catch (const std::exception&) {
    return def;
  }
}

// Returns a campaign only if every check passes; one missing or mistyped member refuses it whole.
// The text comes from GameVars, so OnUpdatedItem must have run first for cached text to be seen.
std::optional<ServerCampaignSettings> ServerSettings::ServerCampaignLoad(IAPSource source) {
  const GameVars* vars = GameVars::InstanceIfAny();
  std::string text;
  if (source == IAPSource::QVNews)
    text = vars ? vars->SS_QuorvelNews : "";
  else if (source == IAPSource::SBSale)
    text = vars ? vars->SS_StoreBadgeSale : "";
  else
    return std::nullopt;

  if (text.empty()) {
    D::LogW("ServerCampaignLoad: Empty Json {0}", SourceName(source));
    return std::nullopt;
  }
  const Json json = Json::parse(text, nullptr, false);
  if (!json.is_object()) {
    D::LogW("ServerCampaignLoad: Invalid Json {0}", text);
    return std::nullopt;
  }
  auto member = [&json](const char* name) -> const Json* {
    auto it = json.find(name);
    return it == json.end() ? nullptr : &*it;
  };
  auto shown = [](const Json* value) { return value ? value->dump() : std::string("null"); };

  ServerCampaignSettings scs;
  scs.source = source;
  const Json* enabled = member("enabled");
  if (!enabled || !enabled->is_boolean()) {
    D::LogW("ServerCampaignLoad: Invalid enabled {0}", shown(enabled));
    return std::nullopt;
  }
  if (!enabled->get<bool>()) {
    D::Log("ServerCampaignLoad: Campaign Disabled");
    return std::nullopt;
  }
  const Json* id = member("id");
  const std::optional<int> idValue = id && id->is_number() ? TruncatedInt(*id) : std::nullopt;
  if (!idValue) {
    D::LogW("ServerCampaignLoad: Invalid ID {0}", shown(id));
    return std::nullopt;
  }
  scs.id = *idValue;
  const Preferences* prefs = Prefs();
  // Ids must rise from campaign to campaign. If 7 was the last one shown, 7 and 5 are refused and
  // 8 passes. With nothing shown yet the stored value counts as 0, so an id has to be at least 1.
  if (prefs && prefs->GetInt(ViewedKey(source), 0) >= scs.id) {
    D::Log("ServerCampaignLoad: Already Shown: {0}-{1}", SourceName(source), scs.id);
    return std::nullopt;
  }
  const Json* skipNewbs = member("skipNewbs");
  if (!skipNewbs || !skipNewbs->is_boolean()) {
    D::LogW("ServerCampaignLoad: skipNewbs invalid {0}", shown(skipNewbs));
    return std::nullopt;
  }
  if (skipNewbs->get<bool>()) {
    const PanelMain* main = PanelMain::InstanceIfAny();
    // A player counts as new only if all three hold: a version below 3.0, no time travel unlocked
    // and no reinvests. Without a main panel nobody counts as new and the campaign goes on.
    const bool newb = main && main->_softwareVersion.Version < 3.0f &&
                      !MySettings::Load(SaveKeys::timeTravelUnlocked, false) && main->_StatReinvests <= 0;
    if (newb) {
      D::Log("ServerCampaignLoad: skipping newb {0}", scs.ToString());
      return std::nullopt;
    }
  }
  // News campaigns skip this check and keep storeBadge at 0. For a sale the number is required,
  // and anything below 1 switches the campaign off.
  if (source == IAPSource::SBSale) {
    const Json* badge = member("storeBadge");
    const std::optional<int> badgeValue = badge && badge->is_number() ? TruncatedInt(*badge) : std::nullopt;
    if (!badgeValue) {
      D::LogW("ServerCampaignLoad: Invalid Store Badge {0}", shown(badge));
      return std::nullopt;
    }
    if (*badgeValue < 1) {
      D::LogW("ServerCampaignLoad: Campaign Disabled scs.storeBadge < 1 = {0}", *badgeValue);
      return std::nullopt;
    }
    scs.storeBadge = *badgeValue;
  }
  const std::pair<const char*, std::string*> fields[] = {{"title", &scs.title},
                                                         {"content", &scs.content},
                                                         {"icon", &scs.icon},
                                                         {"btn1", &scs.btn1},
                                                         {"btn2", &scs.btn2},
                                                         {"btn1Action", &scs.btn1Action},
                                                         {"btn2Action", &scs.btn2Action}};
  // All seven must be present as strings. An empty string is accepted, so a campaign without a
  // second button still has to send its fields.
  for (const auto& [name, field] : fields) {
    const Json* value = member(name);
    if (!value || !value->is_string()) {
      D::Log("ServerCampaignLoad: Invalid {0} {1}", name, shown(value));
      return std::nullopt;
    }
    *field = value->get<std::string>();
  }
  return scs;
}

void ServerSettings::ServerCampaignShow(ServerCampaignSettings& scs, std::function<void(int)> onDone) {
  // Recorded before the popup opens, so the campaign counts as shown however it is closed, and
  // ServerCampaignLoad refuses this id from then on.
  if (Preferences* prefs = Prefs()) prefs->SetInt(ViewedKey(scs.source), scs.id);
  scs.sessionEnabled = false;
  // The pairs hold pointers, so the changes reach the caller's campaign. A button selling
  // something already owned becomes a share button. This must happen before the popup call, which
  // passes the labels and copies the campaign into its callback.
  for (auto [label, action] : {std::pair{&scs.btn1, &scs.btn1Action}, std::pair{&scs.btn2, &scs.btn2Action}}) {
    const IAPsku sku = ServerCampaignCheckForSku(*action);
    if (sku != IAPsku::none && ServerCampaignOwnSku(sku)) {
      *label = "SHARE";
      *action = "share";
    }
  }
  if (PanelMain* main = PanelMain::InstanceIfAny()) main->EventEnsureTime(15);
  PopupWindow::Show(PopupWindowStyle::PushMsg, scs.title, scs.content, scs.icon, scs.btn1, "", scs.btn2,
                    PopupAction(*this, [this, scs, onDone](int button, std::string) {
                      // The middle label is empty, so the campaign's second button is the popup's
                      // button 3 and is passed on as 2. Any other button carries out no action and
                      // only reaches onDone.
                      if (button == 3 || button == 1) ServerCampaignClickAction(scs, button == 3 ? 2 : 1);
                      if (onDone) onDone(button);
                    }));
}

void ServerSettings::ServerCampaignClickAction(const ServerCampaignSettings& scs, int btnNum) {
  StartSequence(ServerCampaignClickActionCR(scs, btnNum));
}

// Takes the campaign by value because the sequence outlives the call that started it: after the
// first wait a reference to the popup's copy could be dangling. Any btnNum other than 1 selects
// the second button.
Sequence ServerSettings::ServerCampaignClickActionCR(ServerCampaignSettings scs, int btnNum) {
  const std::string& label = btnNum == 1 ? scs.btn1 : scs.btn2;
  const std::string action = btnNum == 1 ? scs.btn1Action : scs.btn2Action;
  // An exception while reporting the click is logged and dropped, so the button still does its
  // work.
  try {
    MyAnalytics::DesignEvent(Format("{0}:Click:{1}:{2}", SourceName(scs.source), scs.id, label));
  } catch (const std::exception& e) {
    D::LogE("ServerCampaignClickAction: {0}", e.what());
  }
  PanelMainNeighbours* n = Neighbours();
  // The prefix only picks this branch; IsWebAddress decides whether the address is opened.
  if (action.starts_with("http")) {
    co_await Seconds(0.5f);
    // Only web addresses leave the game, and only to the browser.
    if (!IsWebAddress(action)) {
      D::LogW("ServerCampaignClickAction: Not a web address: {0}", action);
      co_return;
    }
    D::LogD("ServerCampaignClickAction: Will Open URL: {0}", action);
    if (PlatformHost* host = PlatformHost::InstanceIfAny()) host->platform().device().OpenUrl(action);
  } else if (action.starts_with("Sku_")) {
    const IAPsku sku = ServerCampaignCheckForSku(action);
    if (sku == IAPsku::none) co_return;
    co_await Seconds(0.5f);
    // The panel is looked up again after the wait, since it may have gone in the meantime. The
    // message joins product and source, for example "Sku_Cat:SBSale".
    if ((n = Neighbours())) n->Notify("MyPurchases.Buy", Format("{0}:{1}", action, SourceName(scs.source)));
  } else if (action == "close") {
  } else if (action == "share") {
    if (n) n->Notify("MySocial.ShareScreen", SourceName(scs.source));
  } else {
    // Unrecognized actions also end up here and do nothing after the wait, whereas "close" has its
    // own empty branch and ends at once.
    co_await Seconds(0.2f);
    if ((n = Neighbours())) {
      if (action == "supercharges")
        n->OpenExternalApp("StoreSupercharge");
      else if (action == "deraravuv")
        n->OpenExternalApp("StoreDeraravuv");
    }
  }
}

int ServerSettings::SmartphoneAppToStoreBadgeID(GHAppSelection app) {
  // Indexed by the app's distance from StoreDeraravuv: distance 3 gives badge 3, distance 5 gives
  // badge 4. Distances 2 and 4 and apps outside the table give 0, no badge. Reordering those enum
  // values would shift the result.
  static constexpr int kBadges[] = {1, 2, 0, 3, 0, 4, 5, 6};
  const int index = int(app) - int(GHAppSelection::StoreDeraravuv);
  return index >= 0 && index < 8 ? kBadges[index] : 0;
}

IAPsku ServerSettings::ServerCampaignCheckForSku(std::string_view actionInfo) {
  if (!actionInfo.starts_with("Sku_")) return IAPsku::none;
  // The position in kSkuNames is cast straight to IAPsku, so the array must follow the enum's
  // numbering; "Sku_Cat" is found at 10. The search starts at 1 because 0 is "none".
  for (std::size_t i = 1; i < kSkuNames.size(); ++i)
    if (kSkuNames[i] == actionInfo) return IAPsku(i);
  D::LogE("ServerCampaignCheckForSku: no product named {0}", actionInfo);
  return IAPsku::none;
}

// Products without a case, such as the Hb packs, are never reported as owned, so their buttons
// keep selling. Without a main panel nothing is.
bool ServerSettings::ServerCampaignOwnSku(IAPsku sku) {
  const PanelMain* pm = PanelMain::InstanceIfAny();
  if (!pm) return false;
  switch (sku) {
    case IAPsku::Sku_AutoMiner1:
      // Miner levels are cumulative: at level 3 the first three count as owned and the fourth
      // doesn't.
      return pm->_IAPAutoMinerLevel >= 1;
    case IAPsku::Sku_AutoMiner2:
      return pm->_IAPAutoMinerLevel >= 2;
    case IAPsku::Sku_AutoMiner3:
      return pm->_IAPAutoMinerLevel >= 3;
    case IAPsku::Sku_AutoMiner4:
      return pm->_IAPAutoMinerLevel >= 4;
    case IAPsku::Sku_AutoMiner5:
      return pm->_IAPAutoMinerLevel >= 5;
    case IAPsku::Sku_AutoMiner6:
      return pm->_IAPAutoMinerLevel >= 6;
    case IAPsku::Sku_CoinDoubler:
      return pm->_IAPCoinDoubler;
    case IAPsku::Sku_CoinDoubler2:
      return pm->_IAPCoinDoubler2;
    case IAPsku::Sku_HbDoubler:
      return pm->_IAPHbDoubler;
    case IAPsku::Sku_OfflinePerm1:
      return pm->_IAPPermOffline1;
    case IAPsku::Sku_OfflinePerm2:
      return pm->_IAPPermOffline2;
    case IAPsku::Sku_OfflinePerm3:
      return pm->_IAPPermOffline3;
    case IAPsku::Sku_OfflinePerm4:
      return pm->_IAPPermOffline4;
    case IAPsku::Sku_CardMaster:
      return pm->_IAPCardMaster;
    case IAPsku::Sku_WelcomeBundle1:
      return pm->_IAPWelcomeBundle1;
    default:
      return false;
  }
}

Sequence ServerSettings::GetServerTimeCR() {
  // Runs until a time has been parsed; being offline, a failed request and an unreadable body all
  // lead to the same wait and another attempt.
  for (int attempt = 1;; ++attempt) {
    if (attempt > 1) D::LogW("GetServerTimeCR - CHECK! attempt: {0}", attempt);
    if (Online()) {
      HttpResponse response;
      co_await FetchCR(_address + std::string(URLTime), &response);
      if (response.Succeeded()) {
        // The body names the time; a server with nothing to say (a static file) still dates its answer.
        std::optional<DateTime> time = ParseServerTime(response.body);
        // The answer's date header is used only when the body is blank. A body with other text,
        // such as an error page, isn't taken as a time and leads to a retry.
        if (!time && response.body.find_first_not_of(" \t\r\n") == std::string::npos)
          time = ParseServerTime(response.date);
        if (time) {
          SetServerTimeResult(*time);
          co_return;
        }
        D::LogD("GetServerTimeCR - Can't Parse Date Retrying");
      }
    }
    co_await RealSeconds(kRetrySeconds);
  }
}

// The server time and the up-time are taken together as one reference point. The panel is told
// last, so that GetServerTimeCalculated already has an answer if it is asked during that call.
void ServerSettings::SetServerTimeResult(DateTime time) {
  LastServerTime = time;
  LastUptimeSecs = UpTimeSeconds();
  isCheckingServerTime = false;
  if (PanelMain* main = PanelMain::InstanceIfAny()) main->OnServerTimeAvailable(time);
}

std::optional<DateTime> ServerSettings::GetServerTimeCalculated() const {
  if (_address.empty()) {
    const Clock* clock = PlatformClock();
    if (!clock) return std::nullopt;
    return PlatformTimeSource::FromEpochMicros(clock->UtcNow().time_since_epoch().count());
  }
  // Adds the up-time passed since the answer: a time of 12:00:00 received at up-time 500 reads
  // 12:01:00 at up-time 560.
  if (isCheckingServerTime || !LastServerTime) return std::nullopt;
  // Up-time, not the device's clock, which the player may set as they like.
  return *LastServerTime + TimeSpan::FromSeconds(double(UpTimeSeconds() - LastUptimeSecs));
}

std::optional<DateTime> ServerSettings::ServerTimeNow() {
  const ServerSettings* settings = InstanceIfAny();
  return settings ? settings->GetServerTimeCalculated() : std::nullopt;
}

std::optional<DateTime> ServerSettings::ParseServerTime(std::string_view text) {
  std::size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string_view::npos || text.size() > 100) return std::nullopt;
  std::size_t end = text.find_last_not_of(" \t\r\n");
  std::string trimmed(text.substr(begin, end - begin + 1));
  bool utc = false;
  // A closing Z is removed and remembered, and then only the zoneless formats are tried. A text
  // with both an offset and a Z therefore isn't accepted.
  if (!trimmed.empty() && (trimmed.back() == 'Z' || trimmed.back() == 'z')) {
    trimmed.pop_back();
    utc = true;
  }
  using Micros = std::chrono::sys_time<std::chrono::microseconds>;
  auto attempt = [&trimmed](const char* format, bool offset) -> std::optional<Micros> {
    std::istringstream in(trimmed);
    // The classic locale keeps the English day and month names of HTTP dates readable whatever the
    // global locale is.
    in.imbue(std::locale::classic());
    Micros time;
    std::chrono::minutes shift{0};
    if (offset)
      in >> date::parse(format, time, shift);
    else
      in >> date::parse(format, time);
    // Failure is tested before skipping spaces, since std::ws can itself set the fail bit on a
    // stream that has already ended. Requiring the end of the text stops a short format from
    // matching a longer one: "%F" on "2024-05-01T10:00" leaves "T10:00" and is rejected.
    if (in.fail()) return std::nullopt;
    in >> std::ws;
    if (!in.eof()) return std::nullopt;
    // A parse with an offset already gives UTC.
    return time;
  };
  // The flag says whether the format reads an offset. "2024-05-01T12:00:00+02:00" matches the
  // first one and gives 10:00 UTC.
  static constexpr std::pair<const char*, bool> kZoned[] = {{"%FT%T%Ez", true},
                                                            {"%FT%T%z", true},
                                                            {"%F %T%Ez", true},
                                                            {"%F %T%z", true},
                                                            {"%a, %d %b %Y %T GMT", false},
                                                            {"%a, %d %b %Y %T %z", true}};
  static constexpr std::pair<const char*, bool> kPlain[] = {
      {"%FT%T", false}, {"%F %T", false}, {"%FT%R", false}, {"%F", false}};
  std::optional<Micros> found;
  if (!utc)
    for (const auto& [format, offset] : kZoned)
      if ((found = attempt(format, offset))) break;
  if (!found)
    for (const auto& [format, offset] : kPlain)
      if ((found = attempt(format, offset))) break;
  if (!found) return std::nullopt;
  // Flooring to whole days is needed to get a calendar date. Years outside 2000 to 9999 are
  // refused as no plausible server time, even if the text parsed.
  const auto year = int(date::year_month_day(date::floor<date::days>(*found)).year());
  if (year < 2000 || year > 9999) return std::nullopt;
  return PlatformTimeSource::FromEpochMicros(found->time_since_epoch().count());
}

}  // namespace gh
