// The place in the game a purchase is made from, or where the player ran short of Deraravuv; upsell offers and the
// store's reports tell them apart by it.
#pragma once

namespace gh {

enum class IAPSource : int {
  none = 0,
  HbShop,
  SuperchargeStore,
  DorOzevoUI,
  InvestMakePerm,
  OfflineUpgrade,
  ReinvestUnlock,
  StandardSpin,
  Casino,
  CardReveal,
  CharCustomize,
  BuyEventItem,
  BuyPet,
  BuyCat,
  WelcomeBundle1,
  QVNews,
  SBSale,
};

}  // namespace gh
