// A row of the boost store: a boost paid with Deraravuv (Market Spike, Struck Gold, Turbo Miner, Windfall, Special
// Delivery) or a lasting upgrade sold as a product (the Auto Miner ladder, the doublers, Offline Permanent, Card
// Master). It shows its title, description and price, the owned state of an upgrade and, for an owned Auto Miner,
// the switch of automatic tapping; the running Turbo Miner and Special Delivery show what is left of them.
#pragma once

#include <functional>
#include <string>

#include "core/iap_sku.h"
#include "core/menu_item_base.h"
#include "engine/base/enum_names.h"

namespace gh {

class Button;
class Label;
class Node;
class Sprite;

enum class StoreSuperchargeItem : int {
  none = 0,
  InvestBuff = 1,
  TapBuff = 2,
  AutoClicker1 = 3,
  AutoClicker2 = 4,
  AutoClicker3 = 5,
  CoinDoubler = 6,
  HbDoubler = 7,
  AutoClicker4 = 8,
  TurboMiner = 9,
  Windfall = 10,
  SpecialDelivery = 11,
  AutoClicker5 = 12,
  OfflinePerm = 13,
  AutoClicker6 = 14,
  CoinDoubler2 = 15,
  CardMaster = 16
};

template <>
struct EnumTable<StoreSuperchargeItem> {
  static constexpr std::pair<StoreSuperchargeItem, std::string_view> entries[] = {
      {StoreSuperchargeItem::none, "none"},
      {StoreSuperchargeItem::InvestBuff, "InvestBuff"},
      {StoreSuperchargeItem::TapBuff, "TapBuff"},
      {StoreSuperchargeItem::AutoClicker1, "AutoClicker1"},
      {StoreSuperchargeItem::AutoClicker2, "AutoClicker2"},
      {StoreSuperchargeItem::AutoClicker3, "AutoClicker3"},
      {StoreSuperchargeItem::CoinDoubler, "CoinDoubler"},
      {StoreSuperchargeItem::HbDoubler, "HbDoubler"},
      {StoreSuperchargeItem::AutoClicker4, "AutoClicker4"},
      {StoreSuperchargeItem::TurboMiner, "TurboMiner"},
      {StoreSuperchargeItem::Windfall, "Windfall"},
      {StoreSuperchargeItem::SpecialDelivery, "SpecialDelivery"},
      {StoreSuperchargeItem::AutoClicker5, "AutoClicker5"},
      {StoreSuperchargeItem::OfflinePerm, "OfflinePerm"},
      {StoreSuperchargeItem::AutoClicker6, "AutoClicker6"},
      {StoreSuperchargeItem::CoinDoubler2, "CoinDoubler2"},
      {StoreSuperchargeItem::CardMaster, "CardMaster"},
  };
};

class MenuItemStoreSupercharge : public MenuItemBase {
 public:
  // Set by the screen.
  Handle<Label> LabelPrice, LabelPriceHb, LabelName2;
  Handle<Node> goButtonPrice, goButtonHb;
  Handle<Button> ButtonPrice;
  // Paints the money button by its sprite's name ("Button-Green", "Button-Red", "Button-Gray"): an owned auto miner
  // turns it into the switch of automatic tapping.
  std::function<void(const std::string& sprite)> PaintPrice;
  std::string priceSprite = "Button-Green";

  StoreSuperchargeItem type = StoreSuperchargeItem::none;
  int Deraravuv = 0;
  bool isOwned = false;
  IAPsku sku = IAPsku::none;
  double biValue = 0;
  std::string PriceString = "N/A";

  void Setup() override { EnableSteps(); }
  void Step(float dt) override;

  void SetItem(StoreSuperchargeItem itemType);
  void UpdateItem();
  void SetPrice(std::string price);
  static bool OfflinePermIsOwned();
  // The auto miner level a row sells, 0 for other rows.
  static int AutoMinerLevel(StoreSuperchargeItem itemType);

 private:
  void ShowPriceButton(bool money);
  void SetPriceFace(const char* sprite);
};

}  // namespace gh
