// The economy's tuning constants, read by every part of the game, and the developer switches that change flows for
// testing (all off in normal play). The constants are fixed; the server settings may override the SS_ texts.
#pragma once

#include <cstdint>
#include <string>

#include "core/singleton.h"

namespace gh {

class Config;

class GameVars : public Singleton<GameVars> {
 public:
  static constexpr int BoxTapX = 30, BoxTapSeconds = 20;
  static constexpr int CardTapX = 140, CardTapSeconds = 20;
  static constexpr int SpinTapX = 200, SpinTapSeconds = 20;
  static constexpr int EmailTapX = 50, EmailTapSeconds = 20;
  static constexpr int TaskTapXLow = 30, TaskTapXHigh = 60, TaskTapSeconds = 20;
  static constexpr int BoxBlastXLow = 30, BoxBlastXHigh = 150;
  static constexpr int CardBlastXLow = 600, CardBlastXHigh = 1200;
  static constexpr int CardHbLow = 6, CardHbHigh = 10;
  static constexpr int CardPassiveLowMins = 2, CardPassiveHighMins = 10, CardPassiveX = 12;
  static constexpr int SpinPassiveX = 18, SpinPassiveMins = 5;
  static constexpr int SpinHb = 35;
  static constexpr int SpinBlastHb1 = 10, SpinBlastHb2 = 15, SpinBlastHb3 = 100;
  static constexpr int SpinStandardCost = 10;
  static constexpr int OfflineLevelMax = 5, CurrentOfflineLevelMax = OfflineLevelMax;
  static constexpr int OfflineLevelMaxAfter25 = 20;
  static constexpr uint16_t OfflineCostAddAfter25 = 3;
  static constexpr float InvestmentMultiplierHigh = 1.3f, InvestmentMultiplierLow = 1.08f,
                         InvestmentMultiplierStep = 0.0125f;
  static constexpr int MaxInvestmentQty = 1000;
  static constexpr float HbMinuteWorth = 3.0f;
  static constexpr int HbCardSkipDouble = 2, HbCardReveal = 3;
  static constexpr int HbEventItemCost = 25;
  static constexpr int TaskCoinBlast1 = 250, TaskCoinBlast2 = 500;
  static constexpr int ResetBonus = 20;
  static constexpr int BannerAdSeconds = 30;
  static constexpr float IdleCharComment = 20.0f, IdlePhoneTimeMax = 60.0f, IdleSleepModeMax = 120.0f;
  static constexpr float IdleBoxHoverTimeout = 20.0f;
  static constexpr double TaskTimeTravelFrequencyMins = 15.0;
  static constexpr int IAP_AutoTapSpeed1 = 15, IAP_AutoTapSpeed2 = 30, IAP_AutoTapSpeed3 = 50, IAP_AutoTapSpeed4 = 75,
                       IAP_AutoTapSpeed5 = 100, IAP_AutoTapSpeed6 = 125;
  static constexpr int IAP_MaxAutoMiner = 6;
  static constexpr int BUFF_AutoTapSpeed = 100, BUFF_AutoTapMinutes = 5;
  static constexpr int VeriduviCapNormal = 25, VeriduviCapIAP = 50;
  static constexpr float TypingFastPerSec = 10.5f;
  static constexpr float OfflineMinimumSecondsShow = 120.0f;
  static constexpr float MinTimeIgnoreFastTaps = 0.25f;
  static constexpr double OfflineEarningMaxSecs = 172800.0;
  static constexpr int ServerSettingIntervalMinutes = 120;
  static constexpr int EmailHbReward1 = 1, EmailHbReward2 = 2, EmailHbReward5 = 5;
  static constexpr int HbCostAvatarChange = 1;
  static constexpr float TapFastPerSec = 15.5f;
  static constexpr int HoursPerCloudRestore = 8;
  static constexpr bool SpaceOutItemsMode = false;

  // Overwritten by the server settings.
  int SS_CoinbaseEnabled = 0;
  std::string SS_QuorvelNews, SS_StoreBadgeSale, SS_LatestVersion;

  // Set by the debug app.
  float ResetBonusDebug = 0.0f;

  // Developer switches.
  bool DebugMode = false, DebugAllFree = false, DebugNoSpawns = false, DebugFastUpgrade = false, DebugFastTasks = false,
       DebugClearSettings = false, DebugStats = false, DebugFastSwitch = false, DebugMenu = false,
       DebugSimulateAdIssues = false, DebugEditorMode = false, DebugNoInternet = false, DebugFingerDown = false,
       DebugPetNoMove = false, DebugMenuEditor = false, DebugCulture = false;

  // The switches of the running scene, or all off when it has no GameVars.
  static const GameVars& Switches();
  // Takes the developer switches that config.json turns on; the game builds its GameVars with them.
  void LoadSwitches(const Config& config);
  // Once every component is set up: the debug menu brings up the frame-rate label.
  void Start() override;
};

}  // namespace gh
