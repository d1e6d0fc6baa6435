// The store's real-money products. The numbers are stored and sent, so they never change.
#pragma once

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

}  // namespace gh
