// The store's real-money products. The numbers are stored and sent, so they never change.
#pragma once

#include <string_view>
#include <utility>

#include "engine/base/enum_names.h"

namespace gh {

// The numbers follow neither kind nor amount: Sku_Hb150 is 11 while Sku_Hb250 is 2, so sort or
// group products by something else. Each member states its number, so inserting a line cannot
// shift the others; a new product takes an unused one, 26 being the next above the present range.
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
  using enum IAPsku;
  // One row per member, the text being the member's own name. The compiler does not check that the
  // table is complete, so a new member needs its row added here by hand.
  static constexpr std::pair<IAPsku, std::string_view> entries[] = {
      {none, "none"},
      {Sku_Hb50, "Sku_Hb50"},
      {Sku_Hb250, "Sku_Hb250"},
      {Sku_Hb1000, "Sku_Hb1000"},
      {Sku_PremiumSpin, "Sku_PremiumSpin"},
      {Sku_AutoMiner1, "Sku_AutoMiner1"},
      {Sku_AutoMiner2, "Sku_AutoMiner2"},
      {Sku_AutoMiner3, "Sku_AutoMiner3"},
      {Sku_CoinDoubler, "Sku_CoinDoubler"},
      {Sku_HbDoubler, "Sku_HbDoubler"},
      {Sku_Cat, "Sku_Cat"},
      {Sku_Hb150, "Sku_Hb150"},
      {Sku_Hb500, "Sku_Hb500"},
      {Sku_AutoMiner4, "Sku_AutoMiner4"},
      {Sku_Hb2200, "Sku_Hb2200"},
      {Sku_Hb5000, "Sku_Hb5000"},
      {Sku_Hb350, "Sku_Hb350"},
      {Sku_AutoMiner5, "Sku_AutoMiner5"},
      {Sku_OfflinePerm1, "Sku_OfflinePerm1"},
      {Sku_OfflinePerm2, "Sku_OfflinePerm2"},
      {Sku_OfflinePerm3, "Sku_OfflinePerm3"},
      {Sku_OfflinePerm4, "Sku_OfflinePerm4"},
      {Sku_AutoMiner6, "Sku_AutoMiner6"},
      {Sku_CoinDoubler2, "Sku_CoinDoubler2"},
      {Sku_CardMaster, "Sku_CardMaster"},
      {Sku_WelcomeBundle1, "Sku_WelcomeBundle1"},
  };
};

}  // namespace gh
