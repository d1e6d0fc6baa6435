// Where a credit of coins or Deraravuv comes from. The member name is what analytics receives, so names stay as they
// are, misspellings included.
#pragma once

namespace gh {

enum class CoinSourceType : int {
  none = 0,
  spend = 1,
  PremiumSpin = 2,
  StandardSpin = 3,
  Exchange = 4,
  FreeStuffURL = 5,
  SocialNetInvite = 6,
  PushEnable = 7,
  IAPPack = 8,
  SC_Windfall = 9,
  HiddenHb = 10,
  TapAuto = 11,
  TapNormal = 12,
  EmailReward = 13,
  OfflineEarnings = 14,
  BoxOpen = 15,
  Debug = 16,
  PassiveEarnings = 17,
  CardEvent = 18,
  TaskComplete = 19,
  VeriduviGift50 = 20,
  IAPReimbursement = 21,
};

}  // namespace gh
