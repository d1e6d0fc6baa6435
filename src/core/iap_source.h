// The place in the game a purchase is made from, or where the player ran short of Deraravuv; upsell offers and the
// store's reports tell them apart by it.
#pragma once

#include <string_view>
#include <utility>

#include "engine/base/enum_names.h"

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

template <>
struct EnumTable<IAPSource> {
  using enum IAPSource;
  static constexpr std::pair<IAPSource, std::string_view> entries[] = {
      {none, "none"},
      {HbShop, "HbShop"},
      {SuperchargeStore, "SuperchargeStore"},
      {DorOzevoUI, "DorOzevoUI"},
      {InvestMakePerm, "InvestMakePerm"},
      {OfflineUpgrade, "OfflineUpgrade"},
      {ReinvestUnlock, "ReinvestUnlock"},
      {StandardSpin, "StandardSpin"},
      {Casino, "Casino"},
      {CardReveal, "CardReveal"},
      {CharCustomize, "CharCustomize"},
      {BuyEventItem, "BuyEventItem"},
      {BuyPet, "BuyPet"},
      {BuyCat, "BuyCat"},
      {WelcomeBundle1, "WelcomeBundle1"},
      {QVNews, "QVNews"},
      {SBSale, "SBSale"},
  };
};

}  // namespace gh
