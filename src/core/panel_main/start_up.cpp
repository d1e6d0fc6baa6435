// The controller's start-up: the one-time settings initialisation, loading and saving every value it keeps, the
// start sequence, and what follows the start-up disclaimer for a returning and a new player.
#include <algorithm>
#include <cctype>

#include "core/crash_reports.h"
#include "core/d.h"
#include "core/encrypted_settings.h"
#include "core/game_vars.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/flying_coin.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/platform_host.h"
#include "core/quorvel.h"
#include "data/game_db.h"
#include "economy/eras/era_manager.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "platform/config.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/backend_account_manager.h"

namespace gh {

// What the game database asks of the running game: the era comes from the era manager, read from the save at
// start-up.
class PanelMain::DBHost : public GameDB::Host {
 public:
  void EraInit() override { EraManager::Init(); }
  // With no save open, or an era of none in it, the game counts as Modern. PanelMain::CurrentEra
  // and EraName answer through here.
  GameEra CurrentEra() const override {
    SaveStore* store = SaveStore::Current();
    return store && store->currentEra != GameEra::none ? store->currentEra : GameEra::Modern;
  }
  bool DebugEditorMode() const override { return GameVars::Switches().DebugEditorMode; }
  void DestroyBuiltObjects(UpgradeEntry&) override {}
};

// The game database takes *_dbHost in its constructor, so the host must be built first. Members
// are built in the order the class declares them, not in the order of this list, so the
// declaration order matters. _neighbours gets an object at once, because the methods here use it
// without a null test.
PanelMain::PanelMain()
    : _neighbours(std::make_unique<PanelMainNeighbours>()),
      _dbHost(std::make_unique<DBHost>()),
      _ControllerGameDB(std::make_unique<GameDB>(*_dbHost)),
      _encrypted(std::make_unique<EncryptedSettings>()) {}

// Defined here because DBHost is a complete type in this file; the unique_ptr that owns it needs
// that to delete it.
PanelMain::~PanelMain() = default;

void PanelMain::SetNeighbours(std::unique_ptr<PanelMainNeighbours> neighbours) {
  if (neighbours) _neighbours = std::move(neighbours);
}

float PanelMain::Now() const { return static_cast<float>(scene().time()); }

float PanelMain::RandomRange(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(_rng); }

// hiExclusive itself is not drawn: RandomInt(0, 10) gives 0 to 9. An empty or reversed range gives
// lo, where the distribution would have no valid bounds.
int PanelMain::RandomInt(int lo, int hiExclusive) {
  return hiExclusive <= lo ? lo : std::uniform_int_distribution<int>(lo, hiExclusive - 1)(_rng);
}

GameEra PanelMain::CurrentEra() const { return _dbHost->CurrentEra(); }

std::string PanelMain::EraName() const {
  switch (CurrentEra()) {
    case GameEra::Prehistoric:
      return "Prehistoric";
    case GameEra::Futuretopia:
      return "Futuretopia";
    case GameEra::Fantasy:
      return "Fantasy";
    default:
      return "Modern";
  }
}

void PanelMain::Setup() {
  Singleton<PanelMain>::Setup();
  if (node().destroyed()) return;
  // Seeding comes before SettingsInit, because SettingsLoadAll draws a candidate main seed from
  // this generator.
  _rng.seed(static_cast<std::mt19937::result_type>(_neighbours->RandomSeed()));
  SettingsInit();
  TallScreenCheck();
  for (Handle<Label>* label : {&_LabelTopStatus, &_LabelInvestStatus, &_LabelTapStatus, &_LabelTaskStatus})
    if (*label) (*label)->SetText("");
  // BoxSpawnCheck takes a shown _BoxParent for a box that is up, so one left visible in the scene
  // would hold back the first box.
  for (Handle<Node>* hidden : {&_goTopBarPreview, &_BoxParent})
    if (*hidden) (*hidden)->SetShown(false);
  if (_LabelBTC) _LabelBTC->SetText("");
  if (_LabelSpeed) _LabelSpeed->SetText("0 / second");
  UpdateBTCDisplay();
  VeriduviUpdate(false);
  // A touch anywhere resets the idle timers in the next frame step, after the handlers that read them have run; so
  // does a finger held on the screen, frame by frame (Step), so a long drag through a list never counts as idle.
  if (UiSystem* ui = scene().Find<UiSystem>()) {
    _ui = ui;
    ui->OnAnyTouch.Subscribe(*this, [this] { _touchedThisFrame = true; });
  }
  _timePausedStart = float(_neighbours->UpTimeMs() / 1000.0);
  EnableSteps();
}

void PanelMain::Start() {
  // The start sequence: daily state, the first box and card event, then the saved buffs two frames later.
  DailyCapInit();
  BoxResetTimer();
  EventResetTimer(-1);
  StartSequence(StartCR());
}

Sequence PanelMain::StartCR() {
  co_await EndOfFrame();
  co_await NextFrame();
  co_await EndOfFrame();
  _neighbours->Notify("AppNotifications.ResetLocalNotifications");
  PersistChecks();
  D::LogW("START() PanelMain");
}

// Runs once, by the flag set before any work. The order below matters: the encrypted settings are
// opened and the database initialised before SettingsLoadAll, which reads the Veriduvi through the
// first and fills the rows of the second from the save.
void PanelMain::SettingsInit() {
  if (_settingsInitialised) return;
  _settingsInitialised = true;
  GetDeviceNameAndModel();
  if (PlatformHost* host = PlatformHost::InstanceIfAny()) {
    if (SaveStore* store = SaveStore::Current())
      _encrypted->Init(EncryptedSettings::Open(host->platform(), store->prefs(),
                                               host->config().Get(EncryptedSettings::kEncryptionPassword)));
  }
  _ControllerGameDB->DBInit();
  _neighbours->Notify("EmailRewards.Init");
  MySettings::Save(SaveKeys::lastPlayedVersionNew, _bundleVersion);
  MySettings::Save(SaveKeys::lastPlayedBundleCode, _bundleCode);
  _biBiggestNumberInGame = kBalanceCap;
  _biOneBrontoBit = 1e27;
  _biTenBrontoBit = 1e28;
  _bi20BrontoBit = 2e28;
  SettingsLoadAll(false);
}

// Merges memory and save, then writes the result back, so both agree afterwards. With an auto
// miner level of 2 in memory and 1 in the save, 2 is kept and saved. A feature missing from the
// table is neither loaded nor saved by the loops.
void PanelMain::LoadOwnedFeatures() {
  // A flag once owned in memory stays owned, whatever the store says.
  _IAPAutoMinerLevel = std::max(_IAPAutoMinerLevel, MySettings::Load(SaveKeys::IAPAutoMinerLevel, 0));
  struct Owned {
    bool* flag;
    SaveKeys key;
  };
  const Owned owned[] = {
      {&_IAPHbDoubler, SaveKeys::IAPHbDoubler},       {&_IAPCoinDoubler, SaveKeys::IAPCoinDoubler},
      {&_IAPCoinDoubler2, SaveKeys::IAPCoinDoubler2}, {&_IAPCat, SaveKeys::IAPCat},
      {&_IAPPermOffline1, SaveKeys::IAPOfflinePerm1}, {&_IAPPermOffline2, SaveKeys::IAPOfflinePerm2},
      {&_IAPPermOffline3, SaveKeys::IAPOfflinePerm3}, {&_IAPPermOffline4, SaveKeys::IAPOfflinePerm4},
      {&_IAPCardMaster, SaveKeys::IAPCardMaster},     {&_IAPWelcomeBundle1, SaveKeys::IAPWelcomeBundle1}};
  for (const Owned& o : owned)
    if (!*o.flag) *o.flag = MySettings::Load(o.key, false);
  MySettings::Save(SaveKeys::IAPAutoMinerLevel, _IAPAutoMinerLevel);
  for (const Owned& o : owned) MySettings::Save(o.key, *o.flag);
}

// Reads the saved state back in order of dependence: the owned features come before the Veriduvi
// cap and the welcome bundle, which depend on them, and the passive income comes last, once the
// balance, the software version and the database rows are in place.
void PanelMain::SettingsLoadAll(bool bChangedEra) {
  const int seed = RandomInt(1000, 100000);
  _MainSeed = MySettings::Load(SaveKeys::mainSeed, seed);
  // The random number is the default of the load, so getting it back means that none was saved; it
  // is stored now, and later starts read the same seed.
  if (_MainSeed == seed) MySettings::Save(SaveKeys::mainSeed, _MainSeed);
  _neighbours->Notify("SoundManager.Load");
  _isFirstPlay = MySettings::Load(SaveKeys::firstPlay, true);
  LoadOwnedFeatures();
  _IAPAutoMinerEnabled = MySettings::Load(SaveKeys::IAPAutoMinerEnabled, true);
  _lHBCap = _IAPHbDoubler ? GameVars::VeriduviCapIAP : GameVars::VeriduviCapNormal;
  // The loads further down use the values in memory as defaults. After an era change these are
  // zeroed first, or a counter with nothing saved would keep the figure of the era just left.
  if (bChangedEra) {
    _StatTasksCompleted = 0;
    _currentBTC = 0;
    _biTapTaskValue = 0;
    _StatTimeOnlinePlayed = _StatTimeOnlineThisEra = _StatTimeOnlineThisEraReinvest = 0;
    _StatBoxesOpen = _StatMiningTapsAllTime = _StatMiningTapsThisSession = 0;
  }
  const auto& ladder = _ControllerGameDB->_dbVersions;
  int version = MySettings::Load(SaveKeys::softwareVersion, 0);
  // A saved index outside the ladder falls back to 0; an empty ladder gives a default entry
  // instead of an access past its end.
  if (version < 0 || version >= int(ladder.size())) version = 0;
  _softwareVersion = ladder.empty() ? SoftwareEntry{} : ladder[size_t(version)];
  _StatLoseInvestment = MySettings::Load(SaveKeys::statLoseInvestment, 0);
  _StatResets = MySettings::Load(SaveKeys::statResets, 0);
  _StatReinvests = MySettings::Load(SaveKeys::statResetsWithBonus, 0);
  _StatUnboxedHbAllTime = MySettings::Load(SaveKeys::statUnboxedHbAllTime, int64_t{0});
  if (_IAPWelcomeBundle1) {
    MySettings::Save(SaveKeys::welcomeBundle1Expired, true);
    MySettings::Save(SaveKeys::presentedWelcomeBundle1, true);
    WelcomeBundle1RestoreActions();
  }
  Software_SetTapValue();
  SettingsBalanceLoadNew();
  VeriduviUpdate(false);
  SettingsDBLoadNew();
  CalculatePassiveBTC();
}

namespace {

// A saved amount that no game writes (not a number, below zero or past the cap) would stay wrong for good, since
// every sum with it is wrong too: it reads as the nearest amount the game could have written, and the log keeps what
// was found.
double SavedAmount(double value, double cap, std::string_view what) {
  if (value >= 0 && value <= cap) return value;  // false for a NaN
  // With a cap of 100, a saved 250 becomes 100, while -5 and a NaN become 0, since a NaN is not
  // greater than the cap either.
  const double sane = value > cap ? cap : 0;
  D::LogE("PanelMain: the saved {0} was {1}, it is {2} now", std::string(what), std::to_string(value),
          std::to_string(sane));
  return sane;
}

}  // namespace

double PanelMain::SavedBalance(GameEra era) {
  MySettings::MigrateBigIntToDouble(SaveKeys::bi_currentBTC, SaveKeys::currentBTC, era);
  return SavedAmount(MySettings::Load(SaveKeys::currentBTC, 0.0, era), kBalanceCap, "balance");
}

// Counters with nothing saved keep their value in memory, while the balance falls back to 0.
// SettingsLoadAll relies on this when it zeroes the counters for a new era.
void PanelMain::SettingsBalanceLoadNew() {
  _currentBTC = SavedBalance(GameEra::none);
  _StatTimeOnlinePlayed = MySettings::Load(SaveKeys::statTimeOnlinePlayed, _StatTimeOnlinePlayed);
  _StatTimeOnlineThisEra = MySettings::Load(SaveKeys::statTimeOnlineThisEra, _StatTimeOnlineThisEra);
  _StatTimeOnlineThisEraReinvest =
      MySettings::Load(SaveKeys::statTimeOnlineThisEraReinvest, _StatTimeOnlineThisEraReinvest);
  // A zero era time is filled in: in the Modern era it takes the whole time played, and a zero
  // reinvest time then takes the era time. With 3600 played and the other two at 0, both become
  // 3600 in Modern and stay 0 elsewhere.
  if (_StatTimeOnlineThisEra == 0) {
    if (CurrentEra() == GameEra::Modern) _StatTimeOnlineThisEra = _StatTimeOnlinePlayed;
    if (_StatTimeOnlineThisEraReinvest == 0) _StatTimeOnlineThisEraReinvest = _StatTimeOnlineThisEra;
  }
  _StatBoxesOpen = MySettings::Load(SaveKeys::statBoxOpens, _StatBoxesOpen);
  _StatMiningTapsAllTime = MySettings::Load(SaveKeys::statMiningTaps, _StatMiningTapsAllTime);
  _StatMiningTapsThisSession = MySettings::Load(SaveKeys::statMiningTapsSession, _StatMiningTapsThisSession);
  _StatTasksCompleted = MySettings::Load(SaveKeys::statTasksCompleted, _StatTasksCompleted);
  MySettings::MigrateBigIntToDouble(SaveKeys::bi_currentBTCTaskTap, SaveKeys::currentBTCTaskTap, GameEra::none);
  _biTapTaskValue = SavedAmount(MySettings::Load(SaveKeys::currentBTCTaskTap, _biTapTaskValue), _biBiggestNumberInGame,
                                "coins mined for the task");
  _currentVeriduvi = _encrypted->SettingLoadPrefsEnc(SaveKeys::currentVeriduvi, _currentVeriduvi);
  if (_currentVeriduvi < 0) {
    D::LogE("PanelMain: the saved Veriduvi were {0}, they are 0 now", std::to_string(_currentVeriduvi));
    _currentVeriduvi = 0;
  }
}

void PanelMain::SettingsBalanceLoad() {
  SettingsBalanceLoadNew();
  VeriduviUpdate(false);
}

void PanelMain::SettingsDBLoadNew() {
  for (InvestmentEntry& ie : _ControllerGameDB->_dbInvestments) {
    // dbID() is shared state that tells the DB keys which row they mean, so it must be set before
    // the first load or save of a row. The same holds in the three other methods that set it.
    MySettings::dbID() = ie.rowID;
    ie.qty = MySettings::Load(SaveKeys::DBInvestmentQty, ie.qty);
    ie.offlineLevel = MySettings::Load(SaveKeys::DBInvestmentOfflineLevel, ie.offlineLevel);
    MySettings::MigrateBigIntToDouble(SaveKeys::bi_DBInvestmentPrice, SaveKeys::DBInvestmentPrice, GameEra::none);
    ie.price = MySettings::Load(SaveKeys::DBInvestmentPrice, ie.price);
    _neighbours->Notify("MenuItemInvestments.UpdateItem", ie.name);
  }
  for (UpgradeEntry& ue : _ControllerGameDB->_dbUpgrade) {
    SettingsDBLoadUpgrade(ue);
    _neighbours->Notify("UpgradeEntry.UpdateMenuItems", ue.name);
  }
}

void PanelMain::SettingsDBLoad() {
  SettingsDBLoadNew();
  CalculatePassiveBTC();
}

// The unlocked, active and hidden state of an upgrade lives here under its row ID, not in the
// database entry, and both load and save reach it this way.
PanelMain::RoomItemState& PanelMain::RoomItem(const UpgradeEntry& ue) { return _roomItems[ue.rowID]; }

void PanelMain::SettingsDBLoadUpgrade(UpgradeEntry& ue) {
  RoomItemState& state = RoomItem(ue);
  MySettings::dbID() = ue.rowID;
  state.isUnlocked = MySettings::Load(SaveKeys::DBUpgradeUnlocked, state.isUnlocked);
  // Levels of -500 and below are event items, with their own active and hidden keys and an alerted
  // flag: -500 and -750 go this way, -499 the other. SettingsDBSaveUpgrade must use the same
  // limit, or a state would be written under one key and read from another.
  if (ue.level <= -500) {
    state.eventItemAlerted = MySettings::Load(SaveKeys::DBEventItemAlerted, state.eventItemAlerted);
    state.isActive = MySettings::Load(SaveKeys::DBUpgradeActiveEra, state.isActive);
    state.isHidden = MySettings::Load(SaveKeys::DBUpgradeHiddenEra, state.isHidden);
  } else {
    state.isActive = MySettings::Load(SaveKeys::DBUpgradeActive, state.isActive);
    state.isHidden = MySettings::Load(SaveKeys::DBUpgradeHidden, state.isHidden);
  }
}

void PanelMain::SettingsDBSaveUpgrade(const UpgradeEntry& ue) {
  const RoomItemState& state = RoomItem(ue);
  MySettings::dbID() = ue.rowID;
  MySettings::Save(SaveKeys::DBUpgradeUnlocked, state.isUnlocked);
  if (ue.level <= -500) {
    MySettings::Save(SaveKeys::DBEventItemAlerted, state.eventItemAlerted);
    MySettings::Save(SaveKeys::DBUpgradeActiveEra, state.isActive);
    MySettings::Save(SaveKeys::DBUpgradeHiddenEra, state.isHidden);
  } else {
    MySettings::Save(SaveKeys::DBUpgradeActive, state.isActive);
    MySettings::Save(SaveKeys::DBUpgradeHidden, state.isHidden);
  }
}

void PanelMain::SettingsDBSaveInvestment(const InvestmentEntry& ie) {
  MySettings::dbID() = ie.rowID;
  MySettings::Save(SaveKeys::DBInvestmentQty, ie.qty);
  MySettings::Save(SaveKeys::DBInvestmentOfflineLevel, ie.offlineLevel);
  MySettings::Save(SaveKeys::DBInvestmentPrice, ie.price, GameEra::none);
}

void PanelMain::SettingsDBSaveAllInvestments() {
  for (const InvestmentEntry& ie : _ControllerGameDB->_dbInvestments) SettingsDBSaveInvestment(ie);
}

void PanelMain::SettingsDBSaveAllUpgrades() {
  for (const UpgradeEntry& ue : _ControllerGameDB->_dbUpgrade) SettingsDBSaveUpgrade(ue);
}

void PanelMain::SettingsDBSaveAll() {
  SettingsDBSaveAllInvestments();
  SettingsDBSaveAllUpgrades();
}

// Writes the balance without changing it in memory: with 900 held, 50 in flight and 30
// uncollected, 980 is saved and _currentBTC stays 900, so coins that land later in the same run
// are not counted twice.
void PanelMain::SettingsBalanceSave() {
  SaveAllInvestments();
  // What is still on its way, and offline earnings not yet collected, are the player's already; the cap holds for
  // them as for the balance.
  MySettings::Save(SaveKeys::currentBTC, std::min(_currentBTC + PendingCoins() + _offlineUncollected, kBalanceCap),
                   GameEra::none);
  MySettings::Save(SaveKeys::currentBTCTaskTap, _biTapTaskValue, GameEra::none);
  MySettings::Save(SaveKeys::statTimeOnlinePlayed, _StatTimeOnlinePlayed, GameEra::none);
  MySettings::Save(SaveKeys::statTimeOnlineThisEra, _StatTimeOnlineThisEra, GameEra::none);
  MySettings::Save(SaveKeys::statTimeOnlineThisEraReinvest, _StatTimeOnlineThisEraReinvest, GameEra::none);
  MySettings::Save(SaveKeys::statMiningTaps, _StatMiningTapsAllTime);
  MySettings::Save(SaveKeys::statMiningTapsSession, _StatMiningTapsThisSession);
  if (!D::InEditor()) MySettings::SaveToDisk();
}

// Resumes the passive and the turbo buff independently, so both can run again. The passive one
// needs a type other than 0 and time left; the type opens the gate and is logged, but
// BuffStartPassive gets the seconds and the mod, not the type.
void PanelMain::PersistChecks() {
  const int type = MySettings::Load(SaveKeys::passiveBuffType, 0);
  const float left = MySettings::Load(SaveKeys::passiveBuffLeft, 0.0f);
  const int mod = MySettings::Load(SaveKeys::passiveBuffMod, 0);
  if (type != 0 && left > 0) {
    D::Log("Resuming {0} for {1} Seconds - Mod: {2}", type, left, mod);
    BuffStartPassive(left, mod, true);
  }
  const float turboLeft = MySettings::Load(SaveKeys::buffTurboMinerLeft, 0.0f);
  if (turboLeft > 0) BuffTurboMinerStart(turboLeft, MySettings::Load(SaveKeys::buffTurboMinerMod, 0), true);
}

// The fork after the disclaimer. A returning player goes through the offline award and the unlock
// and version checks at once. A new player gets the welcome popup, whose answer opens the
// character customizer; OnAvatarCustomizeFinish picks up from there while _isFirstPlay is still
// set.
void PanelMain::OnBitcoinWarningDone() {
  if (!_isFirstPlay) {
    _neighbours->Notify("AchievementSystem.SyncEverything");
    ReimbursePermOfflineIAP();
    OfflineAward(true, false, "OnBitcoinWarningDone", 0);
    _neighbours->Notify("ShippingBox.OnBitcoinWarningDone");
    OnStartupCheckUnlocks();
    return;
  }
  _neighbours->Notify("analytics.CompleteTutorialStep", "Bitcoin_Disclaimer");
  PopupRequest welcome{.style = "Phone",
                       .title = "WELCOME NEW PLAYER",
                       .text = "Welcome to Glimmerhoard!\n\nStart by customizing your character.",
                       .icon = "ExchangeCoin4",
                       .button2 = "OK!"};
  welcome.callback = [self = Handle<PanelMain>(this)](int, const std::string&) {
    if (!self) return;
    self->_neighbours->Notify("analytics.CompleteTutorialStep", "Popup_Welcome");
    self->_neighbours->StartCustomizer(true, false);
  };
  _neighbours->ShowPopup(std::move(welcome));
}

void PanelMain::OnStartupCheckUnlocks() {
  _neighbours->Notify("AppStoreEvents.CheckNewItemsAlert");
  _neighbours->Notify("AppStoreSpecial.CheckNewItemsAlert");
  EventSnowCheck();
  OnStartupCheckVersion();
}

namespace {

// major.minor[.build[.revision]]; nothing when it does not parse.
std::optional<std::vector<int>> ParseVersion(const std::string& text) {
  std::vector<int> parts;
  size_t at = 0;
  // The <= lets the loop meet the empty part after a trailing dot, so "2.1." fails instead of
  // passing as 2.1.
  while (at <= text.size()) {
    size_t dot = text.find('.', at);
    std::string part = text.substr(at, dot == std::string::npos ? std::string::npos : dot - at);
    // Nine digits at most keep stoi within an int, since 999999999 is below 2147483647.
    if (part.empty() || part.size() > 9 || !std::all_of(part.begin(), part.end(), ::isdigit)) return std::nullopt;
    parts.push_back(std::stoi(part));
    if (dot == std::string::npos) break;
    at = dot + 1;
  }
  if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
  return parts;
}

}  // namespace

void PanelMain::OnStartupCheckVersion() {
  const std::vector<int> one{1, 0};
  std::vector<int> local = ParseVersion(_bundleVersion).value_or(one);
  std::string latest = _neighbours->LatestVersion();
  if (latest.find('.') == std::string::npos) latest += ".0";
  std::vector<int> server = ParseVersion(latest).value_or(one);
  D::LogD("App Version: Local={0} Server={1}", _bundleVersion, latest);
  // Part by part; a missing part is lower than any present one.
  if (!std::lexicographical_compare(local.begin(), local.end(), server.begin(), server.end())) return;
  PopupRequest update{.style = "PushMessage",
                      .title = "NEW VERSION AVAILABLE",
                      .text =
                          "There is a new version of\nGlimmerhoard available!\n\nPlease UPDATE now to enjoy new "
                          "features and fixes!",
                      .icon = "TB_QuorvelNews",
                      .button1 = "NAH",
                      .button3 = "UPDATE!"};
  update.callback = [self = Handle<PanelMain>(this)](int button, const std::string&) {
    if (self && button == 3) self->_neighbours->Notify("PanelMain.OpenStorePage");
  };
  _neighbours->ShowPopup(std::move(update));
}

void PanelMain::OnAvatarCustomizeFinish() {
  if (_isFirstPlay) OnAvatarCustomizeFinishNext();
}

// Takes a new player on from the customizer: to the tutorial, or first to the offer of a cloud
// save if one is available. _isFirstPlay is cleared and saved before either, so a second call
// returns at the guard and a restart no longer counts as a first play.
void PanelMain::OnAvatarCustomizeFinishNext() {
  if (!_isFirstPlay) return;
  _isFirstSession = true;
  _neighbours->Notify("analytics.CompleteTutorialStep", "Avatar_Save");
  _isFirstPlay = false;
  MySettings::Save(SaveKeys::firstPlay, false);
  // What a fresh install got back from the store is told now, once.
  _neighbours->Notify("MyPurchases.ShowRestored");
  bool cloudSaves = _neighbours->CloudSavesAvailable();
  if (MySettings::Load(SaveKeys::debugNewPlayerMode, false)) cloudSaves = false;
  if (!cloudSaves) {
    if (GameVars::Switches().DebugEditorMode)
      _neighbours->SkipTutorial(true);
    else
      StartTutorial();
    return;
  }
  // EventSpawnCheck does not test for popups, so the card event is pushed two minutes away from
  // this offer.
  EventEnsureTime(120);
  PopupRequest offer{.style = "Phone",
                     .title = "Cloud Save",
                     .text = "You have Cloud save games available!\n\nDo you want to restore one?",
                     .icon = "IconSettings-Cloud",
                     .button1 = "NAH",
                     .button3 = "YES!"};
  offer.callback = [self = Handle<PanelMain>(this)](int button, const std::string&) {
    if (!self) return;
    // Anything but YES leads to the tutorial. YES skips it, gives the offline award and then waits
    // to open the app for restoring.
    if (button != 3) {
      self->StartTutorial();
      return;
    }
    self->_neighbours->Notify("analytics.CompleteTutorialStep", "CloudSave_Skip");
    self->_neighbours->SkipTutorial(true);
    self->OfflineAward(true, false, "OnAvatarCustomizeFinish", 0);
    // The phone opens once the dialogs are out of the way.
    self->StartSequence(self->OpenAppWhenClearCR("CloudSave"));
  };
  _neighbours->ShowPopup(std::move(offer));
}

// The name is taken by value: the sequence outlives the call, and a reference could be gone at the
// first resume. The wait of one frame before polling gives popups asked for just before the start
// time to appear.
Sequence PanelMain::OpenAppWhenClearCR(std::string app) {
  co_await NextFrame();
  while (_neighbours->PopupVisible() || _neighbours->OfflinePopupVisible()) co_await NextFrame();
  _neighbours->OpenExternalApp(app);
}

// The pointer and blocker stay up until the callback of the spoken line takes them down and asks
// for the next task. The first play flag is cleared and saved here too, so the tutorial does not
// depend on its caller for that.
void PanelMain::StartTutorial() {
  _neighbours->Notify("SpeechBubble.ShowPointerAndBlocker");
  _neighbours->Say(_neighbours->MiscLine("Starting"), false, [self = Handle<PanelMain>(this)] {
    if (!self) return;
    self->_neighbours->Notify("analytics.CompleteTutorialStep", "SpeechBubble1");
    self->_isFirstPlay = false;
    MySettings::Save(SaveKeys::firstPlay, false);
    self->_neighbours->Notify("SpeechBubble.HidePointerAndBlocker");
    self->_neighbours->CheckNextTask();
  });
}

// The card event timer is set outright, so it can come closer as well as move away, unlike with
// EventEnsureTime. A played tutorial also arms a flag that OnClosePhone uses for the closing
// remark; a skipped one does not.
void PanelMain::OnTutorialComplete(bool bSkipped) {
  tutorialCompleted = true;
  SpinDaily(true);
  _timeTilNextEvent = Now() + RandomRange(45, 90);
  if (!bSkipped) _OnTutorialComplete_FirstClosePhone = true;
  _neighbours->Notify("AppStoreEvents.CheckNewItemsAlert");
  _neighbours->Notify("TaskSystem.BottomBarEnableAll");
}

void PanelMain::OnTutorialComplete_FirstClosePhone() {
  _OnTutorialComplete_FirstClosePhone = false;
  _neighbours->Notify("analytics.CompleteTutorialStep", "Complete");
  _neighbours->Say("Now you know how to play.. let's make our first billion!", true);
}

void PanelMain::OnClosePhone() {
  BoxEnsureTime(2);
  _neighbours->Notify("SoundManager.OnPhoneClosed");
  _neighbours->SpeechShowNext();
  // GeneralSpawnItemCheck refuses while the phone is open, so fast mode checks a moment later
  // rather than during the close.
  if (_DebugFastMode) scene().Delay(*this, 0.1f, [this] { BoxSpawnCheck(); });
  EventEnsureTime(3);
  _neighbours->Notify("AppCloudSave.CloudSaveAttempt", "automatic");
  if (!_neighbours->TimeTraveling()) EventSnowCheck();
  if (_OnTutorialComplete_FirstClosePhone && _neighbours->TutorialDone()) OnTutorialComplete_FirstClosePhone();
}

void PanelMain::OnSlotSwitched(UpgradeEntry&) {}

// Rebuilds the whole string, so it must be called again for a new character name or account ID to
// reach the reports. The device name is there once GetDeviceNameAndModel has run.
void PanelMain::CrashReportResetUserData() {
  const std::string userData = "charName=" + _neighbours->CharName() + ";deviceName=" + _DeviceNameSafe +
                               ";BackendId=" + BackendAccountManager::BackendId();
  SetCrashUserData(userData);
  _neighbours->Notify("CrashReporter.user", userData);
}

namespace {

std::string Keep(const std::string& text, bool fileName, size_t max) {
  std::string out;
  // unsigned char matters: isalnum is undefined for the negative values a plain char can hold.
  // "Tab_8 (Blue)" becomes "Tab8 Blue", or "Tab8Blue" for a file name.
  for (unsigned char c : text) {
    if (std::isalnum(c) || (!fileName && (c == ' ' || c == '-'))) out += char(c);
  }
  if (out.size() > max) out.resize(max);
  return out;
}

}  // namespace

void PanelMain::GetDeviceNameAndModel() {
  std::string name, model;
  if (PlatformHost* host = PlatformHost::InstanceIfAny()) {
    DeviceInfo info = host->platform().device().Info();
    name = info.deviceName;
    model = info.model;
  }
  if (name.empty()) name = "UnknownDeviceName";
  if (model.empty()) model = "UnknownDeviceModel";
  _DeviceNameSafe = Keep(name, false, 64);
  _DeviceModelSafe = Keep(model, false, 64);
  _DeviceNameSafeFileName = Keep(name, true, 32);
  _DeviceModelSafeFileName = Keep(model, true, 32);
  _DeviceModeliOSSafe = Keep(_DeviceModeliOSSafe, false, 64);
  _DeviceModeliOSSafeFileName = Keep(_DeviceModeliOSSafeFileName, true, 32);
  D::LogD("DeviceModel: {0} DeviceName: {1}", _DeviceModelSafe, _DeviceNameSafe);
}

Vec2 PanelMain::ResizeKeepAspect(Vec2 src, int maxWidth, int maxHeight) {
  // The smaller ratio fits both sides: 400 x 200 into 100 x 100 takes 0.25 and gives 100 x 50.
  // Small sources grow: 10 x 20 becomes 50 x 100. Both source sides must be above zero.
  const double scale = std::min(double(maxWidth) / src.x, double(maxHeight) / src.y);
  return {float(std::nearbyint(src.x * scale)), float(std::nearbyint(src.y * scale))};
}

void PanelMain::TallScreenCheck() {
  // The screen layout itself follows the interface's own units (a taller screen keeps the width); what is left of
  // the check is the flag other screens read and the bottom bar's place.
  Vec2 screen = _neighbours->ScreenPixels();
  float dpi = 0;
  const float inches = Quorvel::ScreenInches({int(screen.x), int(screen.y), _neighbours->ScreenDpi()}, false, dpi);
  D::LogD("Screen Resolution: {0} x {1} Inches: {2:F2} DPI: {3}", screen.x, screen.y, inches, dpi);
  if (screen.x <= 0 || screen.y <= 0) return;
  const float ratio = screen.y / screen.x;
  // 1080 x 1920 gives 1.78 and is a normal screen, 1080 x 2340 gives 2.17 and is tall. Exactly 9:5
  // counts as normal, since 1.8 as a float is slightly less than 1.8 as a double.
  if (double(ratio) < 1.8) {
    StartSequence(BottomBarAdjustCR());
    return;
  }
  D::LogD("TallScreenCheck: Adjusting orthoSize & Anchors for aspect ratio = {0}", ratio);
  _isTallScreen = true;
  StartSequence(TallScreenFollowUpCR());
}

// The tall path passes one more end-of-frame wait than the normal one before the bottom bar is
// placed.
Sequence PanelMain::TallScreenFollowUpCR() {
  co_await EndOfFrame();
  StartSequence(BottomBarAdjustCR());
}

Sequence PanelMain::BottomBarAdjustCR() {
  co_await EndOfFrame();
  bottomBarYDelta = 0;
  _neighbours->Notify("AchievementSystem.UpdateParentPosition");
}

Sequence PanelMain::TallscreenAdjustPreviewCR() {
  co_await EndOfFrame();
  if (_goTopBarPreview) _goTopBarPreview->SetShown(true);
}

}  // namespace gh
