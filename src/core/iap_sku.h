// The store's real-money products. The numbers are stored and sent, so they never change.
#pragma once

#include <string_view>
#include <utility>

#include "engine/base/enum_names.h"

namespace gh {

enum class IAPsku : int {
  none = 0,
  Sku_Hb50 = 1,
  Sku_Hb250 = 2,
  Sku_Hb1000 = 3,
  Sku_PremiumSpin = 4,
  Sku_AutoMiner1 = 5,
  Sku_AutoMiner2 = 6,
  Sku_AutoMiner3 = 7,
  Sku_CoinDoubler = 8,
  Sku_HbDoubler = 9,
  Sku_Cat = 10,
  Sku_Hb150 = 11,
  Sku_Hb500 = 12,
  Sku_AutoMiner4 = 13,
  Sku_Hb2200 = 14,
  Sku_Hb5000 = 15,
  Sku_Hb350 = 16,
  Sku_AutoMiner5 = 17,
  Sku_OfflinePerm1 = 18,
  Sku_OfflinePerm2 = 19,
  Sku_OfflinePerm3 = 20,
  Sku_OfflinePerm4 = 21,
  Sku_AutoMiner6 = 22,
  Sku_CoinDoubler2 = 23,
  Sku_CardMaster = 24,
  Sku_WelcomeBundle1 = 25,
};

template <>
struct EnumTable<IAPsku> {
  static constexpr std::pair<IAPsku, std::string_view> entries[] = {
      {IAPsku::none, "none"},
      {IAPsku::Sku_Hb50, "Sku_Hb50"},
      {IAPsku::Sku_Hb250, "Sku_Hb250"},
      {IAPsku::Sku_Hb1000, "Sku_Hb1000"},
      {IAPsku::Sku_PremiumSpin, "Sku_PremiumSpin"},
      {IAPsku::Sku_AutoMiner1, "Sku_AutoMiner1"},
      {IAPsku::Sku_AutoMiner2, "Sku_AutoMiner2"},
      {IAPsku::Sku_AutoMiner3, "Sku_AutoMiner3"},
      {IAPsku::Sku_CoinDoubler, "Sku_CoinDoubler"},
      {IAPsku::Sku_HbDoubler, "Sku_HbDoubler"},
      {IAPsku::Sku_Cat, "Sku_Cat"},
      {IAPsku::Sku_Hb150, "Sku_Hb150"},
      {IAPsku::Sku_Hb500, "Sku_Hb500"},
      {IAPsku::Sku_AutoMiner4, "Sku_AutoMiner4"},
      {IAPsku::Sku_Hb2200, "Sku_Hb2200"},
      {IAPsku::Sku_Hb5000, "Sku_Hb5000"},
      {IAPsku::Sku_Hb350, "Sku_Hb350"},
      {IAPsku::Sku_AutoMiner5, "Sku_AutoMiner5"},
      {IAPsku::Sku_OfflinePerm1, "Sku_OfflinePerm1"},
      {IAPsku::Sku_OfflinePerm2, "Sku_OfflinePerm2"},
      {IAPsku::Sku_OfflinePerm3, "Sku_OfflinePerm3"},
      {IAPsku::Sku_OfflinePerm4, "Sku_OfflinePerm4"},
      {IAPsku::Sku_AutoMiner6, "Sku_AutoMiner6"},
      {IAPsku::Sku_CoinDoubler2, "Sku_CoinDoubler2"},
      {IAPsku::Sku_CardMaster, "Sku_CardMaster"},
      {IAPsku::Sku_WelcomeBundle1, "Sku_WelcomeBundle1"},
  };
};

}  // namespace gh
