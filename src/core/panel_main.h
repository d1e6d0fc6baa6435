// The play screen's controller: the one component that holds the player's money and runs the mining. It loads and
// saves the balances, accrues passive income every frame, turns taps into flying coins, decides when boxes and card
// events may appear, keeps the daily Deraravuv cap, pays offline earnings, runs the timed buffs and carries out
// purchases, the reinvest reset and the era change. Everything else reaches it as PanelMain::Instance().
//
// Its sources live in core/panel_main/, one file per concern. What it asks of its neighbours (popups, the phone, the
// character, tasks, sound ...) goes through PanelMainNeighbours, so the rules run and are tested without them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/buff_tap_type.h"
#include "core/coin_source_type.h"
#include "core/date_time.h"
#include "core/game_era.h"
#include "core/iap_source.h"
#include "core/shuffle_bag.h"
#include "core/singleton.h"
#include "data/software_entry.h"
#include "engine/base/math.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"

namespace gh {

class EncryptedSettings;
class GameDB;
class Label;
class Node;
class PanelMainNeighbours;
class ParticleWidget;
enum class ParticleEffect;
class UiSystem;
class Widget;
struct InvestmentEntry;
struct UpgradeEntry;

class PanelMain : public Singleton<PanelMain> {
 public:
  // How a credit is animated and credited.
  enum class SpawnMode : int {
    normalTap = 0,
    showPassive = 1,
    spawnVeriduvi = 2,
    spawnCoins = 3,
    spawnCoins100x = 4,
    loseCoins = 5,
    spawnCoinValue = 6
  };
  // What Deraravuv are spent on; the name goes to analytics.
  enum class DeraravuVpendType : int {
    none = 0,
    Casino = 1,
    Exchange = 2,
    SC_InvestBuff = 3,
    SC_TapBuff = 4,
    AvatarChange = 5,
    CardSkip = 6,
    InvestUpgrade = 7,
    Cat = 8,
    CardReveal = 9,
    CardDouble = 10,
    SC_TurboMiner = 11,
    RI_Unlock = 12,
    SC_SpecialDelivery = 13,
    SC_Windfall = 14,
    Pet = 15,
    TT_Unlock = 16,
    EventItem = 17
  };
  // The rewards of a drone box.
  enum class BoxShuffle : int {
    CoinBlastLow = 0,
    CoinBlastHigh = 1,
    Veriduvi1 = 2,
    Veriduvi2 = 3,
    Veriduvi3 = 4,
    TapBuff = 5,
    EventItem = 6
  };

  PanelMain();
  ~PanelMain() override;

  // Replaces the neighbours (the scene wires the real ones; tests a recording one). Never null.
  void SetNeighbours(std::unique_ptr<PanelMainNeighbours> neighbours);
  PanelMainNeighbours& neighbours() const { return *_neighbours; }
  // The era's catalogues (investments, room items, the software ladder), built at the settings initialisation.
  GameDB& gameDB() const { return *_ControllerGameDB; }
  // The encrypted entries of the save (the Veriduvi balance).
  EncryptedSettings& encryptedSettings() const { return *_encrypted; }

  void Setup() override;
  void Start() override;
  void Step(float dt) override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  // ---- Start-up and saved state ----
  void SettingsInit();
  bool settingsInitialised() const { return _settingsInitialised; }
  void SettingsLoadAll(bool bChangedEra);
  void SettingsBalanceLoadNew();
  // The largest balance there is.
  static constexpr double kBalanceCap = 9.9999e28;
  // An era's saved balance, moved from the old form first; one that no game writes (not a number, negative, past the
  // cap) reads as the nearest one it could have written.
  static double SavedBalance(GameEra era);
  void SettingsBalanceLoad();
  void SettingsDBLoadNew();
  void SettingsDBLoad();
  void SettingsDBLoadUpgrade(UpgradeEntry& ue);
  void SettingsDBSaveInvestment(const InvestmentEntry& ie);
  void SettingsDBSaveUpgrade(const UpgradeEntry& ue);
  void SettingsDBSaveAllInvestments();
  void SettingsDBSaveAllUpgrades();
  // Every investment row, then every room-item row, of the current era.
  void SettingsDBSaveAll();
  void SettingsBalanceSave();
  void OnBitcoinWarningDone();
  void OnStartupCheckUnlocks();
  void OnStartupCheckVersion();
  void OnAvatarCustomizeFinish();
  void OnAvatarCustomizeFinishNext();
  void StartTutorial();
  void PersistChecks();
  void OnTutorialComplete(bool bSkipped);
  void OnTutorialComplete_FirstClosePhone();
  void OnClosePhone();
  void OnSlotSwitched(UpgradeEntry& ue);
  void CrashReportResetUserData();
  void GetDeviceNameAndModel();
  void TallScreenCheck();
  static Vec2 ResizeKeepAspect(Vec2 src, int maxWidth, int maxHeight);
  Sequence BottomBarAdjustCR();
  Sequence TallScreenFollowUpCR();
  Sequence TallscreenAdjustPreviewCR();
  // Waits frame by frame until neither a dialog nor the offline popup shows, then opens the app on the phone.
  Sequence OpenAppWhenClearCR(std::string app);

  // ---- Frame loop, passive income and bonus ----
  double GetBonusModifier(bool bOffline);
  void CalculatePassiveBTC();
  void Software_SetTapValue();
  void UpdateCoinBonuses();
  void IdleTimeReset();
  void OnSleepModeActivated();
  void StatusBarUpdateTime();
  void StatusBarUpdateBattery();
  Event<> Event_OnPassiveEarningsUpdated;
  Event<> Event_OnBonusChanged;

  // ---- Money, taps and coins ----
  void BitcoinChange(double biChange);
  bool BitcoinCheck(double biPrice, bool bSilent);
  void VeriduviChange(CoinSourceType type, int64_t hb);
  bool VeriduviCheck(int64_t hb, bool playErrorSound, IAPSource source);
  bool DeraravuVpend(DeraravuVpendType type, int64_t hb, bool playSuccessSound, Node* spawnPoint);
  void SpawnCoin(CoinSourceType sourceType, SpawnMode mode, int64_t uSpawn, Node* goSpawnPoint, double biValue,
                 bool giveValue, bool onTop);
  double GetVeriduviBTCConversion();
  int GetVeriduviBTCModifier(int hb) const;
  void UpdateBTCDisplay();
  void VeriduviUpdate(bool bSave);
  void TapNewAdd();
  void ParticleSprayCoins(Node* go, bool bForceCoinParticle);
  void ParticleSprayDeraravuv(Node* go);
  void ParticleCoinBuy(Node* go);
  void ParticleCoinBuy(Vec2 point);
  void ParticleHbBuy(Node* go, int amount);
  std::string _matLastUsedParticleSpray;  // the sprite the coin spray threw last
  // The coins still to come: pending credit parts and the value of coins in flight that credit on arrival. Saves
  // count them in, so that quitting never keeps a purchase unpaid nor loses a paid reward.
  double PendingCoins() const;
  int64_t PendingVeriduvi() const;
  // Credits everything pending and in flight at once, in the era being played, and ends the flights.
  void SettleInFlight();
  int CoinsInFlight() const;

  // ---- Spawn gate, boxes and card events ----
  bool GeneralSpawnItemCheck(bool bIgnoreDebugNoSpawns);
  void EventEnsureTime(float minTime);
  void EventResetTimer(float timePaused);
  void EventSpawnCheck();
  void BoxResetTimer();
  void BoxEnsureTime(float minTime);
  void BoxSpawnCheck();
  void BoxClose();
  void Box_Click(Node* goSpawnPoint);
  void BoxSpawnSimulation();

  // ---- Daily cap, offline earnings, pause and resume ----
  void DailyCapInit();
  void VeriduviCapCheck();
  void DailyCapResets();
  void VeriduviCapAdd(int64_t hbAdd);
  void OnServerTimeAvailable(DateTime dtServer);
  int64_t GetTimePassedSeconds(bool bHBCapTimes, GameEra era);
  void DebugResetDayCounters();
  void SpinDaily(bool enable);
  void OfflineAward(bool bCalledFromStartup, bool bDebug, const std::string& caller, int64_t secondsOverride);
  double OfflineCalculateTotal(int64_t pausedSecs, bool bDebug);
  double OfflinePerSecondMax(double& bfOfflineBonus, double& bfInvestBonus);
  int64_t OfflineMaxTimer() const { return 86400; }
  void DebugOfflineShowTotals();
  void SaveOfflinePauseTimers();
  void NewSessionFromPause(float timePaused);
  int64_t GetUpTimeSeconds();
  Sequence CR_ClaimReward(int freeRewardRow);
  // Offline earnings offered but not yet collected. They count in the saved balance until the popup pays them.
  double OfflineUncollected() const { return _offlineUncollected; }
  void OfflineCollected(double amount);

  // ---- Purchases, reset and era change ----
  bool Software_Buy(const SoftwareEntry& se);
  void OnVersion25(const SoftwareEntry& se);
  bool Inv_Buy(InvestmentEntry& ie);
  static void Inv_BuyMath(InvestmentEntry& ie);
  bool Inv_Uprade(InvestmentEntry& ie, Node* spawnPoint);
  void Inv_Lose(InvestmentEntry& ie);
  void SaveAllInvestments();
  void ResetGame(bool bReinvest);
  void ResetGameTaskReward(int64_t taskHbReward);
  void OnEraPreChange(bool bCloudLoad);
  void OnEraChanged();
  // After a cloud restore has written its values: the game reloads the restored era, character and day.
  void OnCloudRestored();
  void WelcomeBundle1BuyActions();
  void WelcomeBundle1RestoreActions();
  void VerifyLinkedIAPs();
  void ReimbursePermOfflineIAP();
  // Snow falls in the room while a winter event runs and one of its items is in the room; the phone, a card event and
  // a journey stop it, and each close of the phone looks again.
  Sequence OnEventSnowCheckCR();
  void EventSnowCheck();
  void OnSnowStop();
  bool SnowFalling() const;
  Sequence OnShowingVeriduviGiftWindowCR();
  void TimeTravelShowAllUnlocked();
  void OnFirstPurchase() {}
  Sequence PerformRoomChangeCR(float delay);
  Sequence PerformWindfallManualCR(double windfall);
  Sequence PerformBundleHbAward(float delay);
  Sequence BundleAutoMinerAward(float delay);

  // ---- Buffs and status labels ----
  void BuffStartPassive(float seconds, int iMod, bool bResume);
  void BuffPassiveUpdate(bool bStart);
  void BuffPassiveDone();
  void BuffStartTap(float seconds, float modifier);
  void BuffTapStatusUpdate(bool bStart);
  void BuffTapDone();
  void BuffTurboMinerStart(float seconds, int iMod, bool bResume);
  void BuffTurboMinerDone();
  void OnRechargeAlert(RechargeAlertType type);
  void StatusLabelsHideOrEnd(bool bHide);
  void TapStatusHide(bool hide);
  void OnFinished_LabelMinedHb();
  // The top status label shown, held and faded out.
  void TopStatusFade();

  // What the player has done with a room item of the era; kept here until the room items carry it themselves.
  struct RoomItemState {
    bool isUnlocked = false, isActive = false, isHidden = false, eventItemAlerted = false;
  };
  RoomItemState& RoomItem(const UpgradeEntry& ue);

  // The game clock: seconds since the scene started, standing still while paused or frozen.
  float Now() const;
  // Runs a sequence on the controller: it goes on when the component that started it is gone.
  void RunSequence(Sequence sequence) { StartSequence(std::move(sequence)); }
  // A draw from the game's generator, lo included and hiExclusive not.
  int DrawInt(int lo, int hiExclusive) { return RandomInt(lo, hiExclusive); }
  // The era being played, and its name as players read it ("Modern").
  GameEra CurrentEra() const;
  std::string EraName() const;

  // ---- Developer commands (reached from the debug app and the Settings app's developer buttons) ----
  void DebugSpawnRandom();
  void DebugFastModeToggle();
  void DebugReset();
  void DebugNextDay(bool bAwardHb);
  void Debug_TestEmail();
  void DebugTestVideo();
  void Debug_TimeMoney();
  Sequence Debug_TimeMoneyCR();
  void Debug_ResetEventItems(int eventID);
  void Debug_UnlockEventItems(int eventID);
  void Debug_UnlockAllItems();
  void Debug_UnlockAllPets(bool bLock);
  Sequence Debug_TestAllUnlockedItemsCR(bool bSkipEventItems, bool bSkipPets);
  void Debug_NewPlayerMode();
  void Debug_FreshEra();
  // False when it refused (from version 25.0 on), so that the caller says nothing of a jump.
  bool Debug_Jump246();
  void SpawnPopupTest();
  void Click_Bedroom();
  // The game's seeded draws, shared by every surprise so that one seed gives one game.
  float RandomRange(float lo, float hi);
  int RandomInt(int lo, int hiExclusive);

  // ---- Widgets, set by the play screen ----
  Handle<Label> _LabelBTC, _LabelSpeed, _LabelVeriduvi, _LabelTopStatus, _LabelInvestStatus, _LabelTapStatus,
      _LabelTaskStatus;
  Handle<Widget> _TaskLineTouch;  // takes the presses on the task line, which open the Tasks page
  Handle<Node> _MiningArea;       // flying coins start above it
  Handle<Node> _CoinLayer;        // where coin sprites fly
  Handle<Node> _sprCoinUI;        // flight target of coins
  Handle<Node> _sprVeriduviUI;    // flight target of Deraravuv
  Handle<Node> _BoxParent;        // shown while a drone box is out
  Handle<Node> _goBottomBar, _goTasksLabel, _goBundleIcon, _goTopBar, _goTopBarPreview, _btnSupercharge;
  Handle<Node> _WidgetTaskParent;  // the task line with everything placed beside it

  // ---- State: start-up and saved values ----
  double _currentBTC = 0;
  int64_t _currentVeriduvi = 1;
  double _biTapTaskValue = 0;
  SoftwareEntry _softwareVersion;
  double _StatTimeOnlinePlayed = 0, _StatTimeOnlineThisEra = 0, _StatTimeOnlineThisEraReinvest = 0;
  int64_t _StatBoxesOpen = 0, _StatMiningTapsAllTime = 0, _StatMiningTapsThisSession = 0, _StatTasksCompleted = 0,
          _StatUnboxedHbAllTime = 0;
  int _StatLoseInvestment = 0, _StatResets = 0, _StatReinvests = 0;
  int _IAPAutoMinerLevel = 0;
  bool _IAPHbDoubler = false, _IAPCoinDoubler = false, _IAPCoinDoubler2 = false, _IAPCat = false,
       _IAPPermOffline1 = false, _IAPPermOffline2 = false, _IAPPermOffline3 = false, _IAPPermOffline4 = false,
       _IAPCardMaster = false, _IAPWelcomeBundle1 = false;
  bool _IAPAutoMinerEnabled = true;
  int64_t _lHBCap = 25;
  int _MainSeed = 42;
  bool _isFirstPlay = false, _isFirstSession = false, tutorialCompleted = false;
  bool _OnTutorialComplete_FirstClosePhone = false;
  bool _isTallScreen = false;
  float bottomBarYDelta = 0;
  double _biBiggestNumberInGame = 0, _biOneBrontoBit = 0, _biTenBrontoBit = 0, _bi20BrontoBit = 0;
  std::string _DeviceNameSafe = "unknown", _DeviceModelSafe = "unknown", _DeviceModeliOSSafe = "unknown";
  std::string _DeviceNameSafeFileName = "unknown", _DeviceModelSafeFileName = "unknown",
              _DeviceModeliOSSafeFileName = "unknown";
  std::string _bundleVersion = "1.1";
  int _bundleCode = 1;
  std::string _bundleID = "com.glimmerhoard.game";  // the app's package id in the store

  // ---- State: frame loop ----
  double _biPassiveBTCBase = 0, _biPassiveBTCAdjusted = 0, _biTapValue = 0, _bfTapBonusOnly = 0;
  float _fTapBonusOnly = 0;
  double _lastBonusLogged = 0;
  float _speedFPSTime = 0.05f;
  float _timeLastPassiveUpdate = 0, _timeLastSpeedUpdate = 0, _timePeriodicUpdate = 0, _timeMinuteUpdate = 0,
        _timeSinceLastSave = 0;
  float _realTapsSinceLast = 0, _currentTapsPerSec = 0;
  double _biTapTotalSinceLast = 0;
  float _timeIdleTimer = 0, _timeCharIdleTimer = 0;
  bool _isSleepMode = false;
  float TimeSinceStart = 0;
  bool _DebugFastMode = false;
  float _DebugTimePassed = 0;
  int _DebugDaysPassed = 1;
  bool _debugTimeMoney = false;
  Handle<Label> _LabelDebugTimer;  // the developer's fast-mode clock

  // ---- State: money ----
  std::vector<double> _biAddValues;
  int64_t _hbFrom = 0, _hbTo = 0;
  float _timeLastTap = 0;
  Vec2 _CoinSpawnPoint{85, 30};

  // ---- State: boxes and card events ----
  bool _bBoxUp = false;
  float _timeTilNextBox = 0, _timeTilNextEvent = 0;
  int _BoxClicks = 0;
  int iWarningAlerts = 0;
  int _DebugBoxClicksForRandom = 0;
  float _DebugTimeSinceLastRandom = 0;
  int _simCount = 0, _hbSimulationTotal = 0;

  // ---- State: daily cap and offline ----
  int64_t _lHBCurrent = -1, _lSecondsToMidnight = -1, _lHBTimeLeft = 0;
  bool _bResetHBDailyCaps = false, _SpinDailyEnabled = false;
  bool _hasOfflineBeenCalledFromStartup = false, _hasOfflineBeenAwarded = false;
  float _timePausedStart = 0;
  bool _bUptimeDesktopWarning = false;
  int _DebugAwardOfflineCounter = 0;
  int64_t _DebugTimeOffline = 0;  // seconds
  double _debug_OfflineHighestAwardSecs = 0, _debug_OfflineHighestSecs = 0;
  int64_t _debug_OfflinePausedSecs = 0;

  // ---- State: purchases and eras ----
  int64_t _OnEraChangeHBAward = 0;

  // ---- State: buffs ----
  BuffPassiveType _currentPassiveBuff = BuffPassiveType::none;
  int _iPassiveBuffMod = 0;
  float _timeBuffPassiveFinished = 0;
  BuffTapType _currentTapBuff = BuffTapType::none;
  float _currentTapBuffModifier = 0;
  float _timeBuffTapFinished = 0;
  double _biBuffTapValue = 0, _biTapBuffTotal = 0;
  float _timeBuffTurboMinerFinished = 0;
  int _iBuffTurboMinerMod = 0;

 private:
  struct FlyingCoin;
  Sequence StartCR();
  struct Particles;
  void FrameMoney(float dt);
  void SecondTick(float now);
  void StepCoins(float dt);
  void LandCoin(FlyingCoin& coin);
  // The developer's lock and unlock of a room item: saved at once, its list rows refreshed when asked.
  void DebugLockItem(UpgradeEntry& ue, bool refresh);
  void DebugUnlockItem(UpgradeEntry& ue);
  Sequence Debug_TimeMoneyResultCR();
  uint64_t _debugTimeMoneyRun = 0;
  // Ends every flight: only Deraravuv are credited when asked, coins and queued parts are dropped.
  void DespawnAllCoins(bool creditVeriduvi);
  void ApplyBoxReward(BoxShuffle kind, Node* goSpawnPoint);
  void LoadOwnedFeatures();

  class DBHost;
  std::unique_ptr<PanelMainNeighbours> _neighbours;
  std::unique_ptr<DBHost> _dbHost;
  std::unique_ptr<GameDB> _ControllerGameDB;
  std::unique_ptr<EncryptedSettings> _encrypted;
  bool _settingsInitialised = false;
  std::vector<std::unique_ptr<FlyingCoin>> _coins;
  uint64_t _nextCoinId = 1;
  std::optional<ShuffleBag<BoxShuffle>> _boxShuffleBag;
  double _offlineUncollected = 0;
  std::unordered_map<int, RoomItemState> _roomItems;
  std::mt19937 _rng;
  bool _touchedThisFrame = false;
  Handle<UiSystem> _ui;
  static constexpr int kParticleDepth = 40;
  void PlayParticles(ParticleEffect effect, Vec2 world, std::string_view sprite = {});
  Vec2 SpawnPointWorld() const;
  std::vector<uint64_t> _snowChecks;  // the snow checks that may still be running

 public:
  Handle<ParticleWidget> _particleSnow;  // the snow over the room; hidden while none falls
};

}  // namespace gh
