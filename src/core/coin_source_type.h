// Where a credit of coins or Deraravuv comes from. The member name is what analytics receives, so names stay as they
// are, misspellings included.
#pragma once

#include "engine/base/enum_names.h"

namespace gh {

// The numbers are written out, so a new member takes the next free one and leaves the others as
// they are. It also needs its own line in the table below, which is kept by hand.
enum class CoinSourceType : int {
  // The zero value, so a value-initialised source is none.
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

// Specialises the shared template, so code that looks names up through EnumTable can find this
// enum's names.
template <>
struct EnumTable<CoinSourceType> {
  // Pairs each number with its member's exact spelling. Changing a string here changes the name
  // without touching the enum, so the two must be edited together. The views point at string
  // literals, which last as long as the program.
  static constexpr std::pair<CoinSourceType, std::string_view> entries[] = {
      {CoinSourceType::none, "none"},
      {CoinSourceType::spend, "spend"},
      {CoinSourceType::PremiumSpin, "PremiumSpin"},
      {CoinSourceType::StandardSpin, "StandardSpin"},
      {CoinSourceType::Exchange, "Exchange"},
      {CoinSourceType::FreeStuffURL, "FreeStuffURL"},
      {CoinSourceType::SocialNetInvite, "SocialNetInvite"},
      {CoinSourceType::PushEnable, "PushEnable"},
      {CoinSourceType::IAPPack, "IAPPack"},
      {CoinSourceType::SC_Windfall, "SC_Windfall"},
      {CoinSourceType::HiddenHb, "HiddenHb"},
      {CoinSourceType::TapAuto, "TapAuto"},
      {CoinSourceType::TapNormal, "TapNormal"},
      {CoinSourceType::EmailReward, "EmailReward"},
      {CoinSourceType::OfflineEarnings, "OfflineEarnings"},
      {CoinSourceType::BoxOpen, "BoxOpen"},
      {CoinSourceType::Debug, "Debug"},
      {CoinSourceType::PassiveEarnings, "PassiveEarnings"},
      {CoinSourceType::CardEvent, "CardEvent"},
      {CoinSourceType::TaskComplete, "TaskComplete"},
      {CoinSourceType::VeriduviGift50, "VeriduviGift50"},
      {CoinSourceType::IAPReimbursement, "IAPReimbursement"},
  };
};

}  // namespace gh
