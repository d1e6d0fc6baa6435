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
  static constexpr std::pair<IAPSource, std::string_view> entries[] = {
      {IAPSource::none, "none"},
      {IAPSource::HbShop, "HbShop"},
      {IAPSource::SuperchargeStore, "SuperchargeStore"},
      {IAPSource::DorOzevoUI, "DorOzevoUI"},
      {IAPSource::InvestMakePerm, "InvestMakePerm"},
      {IAPSource::OfflineUpgrade, "OfflineUpgrade"},
      {IAPSource::ReinvestUnlock, "ReinvestUnlock"},
      {IAPSource::StandardSpin, "StandardSpin"},
      {IAPSource::Casino, "Casino"},
      {IAPSource::CardReveal, "CardReveal"},
      {IAPSource::CharCustomize, "CharCustomize"},
      {IAPSource::BuyEventItem, "BuyEventItem"},
      {IAPSource::BuyPet, "BuyPet"},
      {IAPSource::BuyCat, "BuyCat"},
      {IAPSource::WelcomeBundle1, "WelcomeBundle1"},
      {IAPSource::QVNews, "QVNews"},
      {IAPSource::SBSale, "SBSale"},
  };
};

}  // namespace gh
