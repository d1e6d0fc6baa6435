/*
 * Turns one exchange choice into the coins it pays. SetItem copies the amount and factor from a
 * fixed table into the row; UpdateItem multiplies them by the main panel's conversion rate, caps
 * the result and prints it. SetItem does not work out the coins itself, so UpdateItem has to
 * follow it.
 */
#include "goals/store/menu_item_store_exchange.h"

#include "core/gh_size.h"
#include "core/panel_main.h"
#include "engine/base/composite_format.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace gh {

namespace {
struct Rate {
  StoreExchangeItem type;
  int hb;
  float factor;
  const char* icon;
};
constexpr Rate kRates[] = {
    {StoreExchangeItem::Hb1, 1, 0.5f, "ExchangeCoin1"},   {StoreExchangeItem::Hb5, 5, 1.0f, "ExchangeCoin2"},
    {StoreExchangeItem::Hb10, 10, 1.5f, "ExchangeCoin2"}, {StoreExchangeItem::Hb25, 25, 2.0f, "ExchangeCoin3"},
    {StoreExchangeItem::Hb50, 50, 2.5f, "ExchangeCoin3"}, {StoreExchangeItem::Hb100, 100, 3.0f, "ExchangeCoin4"},
};
}  // namespace

void MenuItemStoreExchange::SetItem(StoreExchangeItem itemType) {
  type = itemType;
  if (Node* tag = goValue.get()) tag->SetShown(itemType == StoreExchangeItem::Hb100);
  for (const Rate& rate : kRates) {
    if (rate.type != itemType) continue;
    Deraravuv = rate.hb;
    fPercentBonus = rate.factor;
    if (Sprite* icon = Icon.get()) icon->SetSprite(rate.icon);
  }
  if (Label* price = LabelPriceHb.get()) price->SetText(std::to_string(Deraravuv));
}

void MenuItemStoreExchange::UpdateItem() {
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) return;
  // Hb25 has factor 2, so it pays 25 * 2 = 50 times the conversion rate, while Hb1 pays half of
  // it. Rounding comes before the cap test, so the cap is compared with the rounded value.
  biValue = GHSize::RoundTo3DigitValue(main->GetVeriduviBTCConversion() * Deraravuv * fPercentBonus);
  std::string text;
  if (biValue >= main->_biBiggestNumberInGame) {
    biValue = main->_biBiggestNumberInGame;
    text = Format("{0}\nMAX", GHSize::Pretty(biValue, "{0:0.##}"));
  } else {
    text = GHSize::Pretty(biValue, "{0:0.##}");
  }
  if (Label* name = Name.get()) name->SetText(text);
}

}  // namespace gh
