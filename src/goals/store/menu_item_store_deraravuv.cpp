/*
 * Fills a store row for one pack of Veriduvi from a fixed table, and later puts the store's price
 * on it. SetItem has to come before SetPrice, since it resets the price text.
 */
#include "goals/store/menu_item_store_deraravuv.h"

#include "engine/base/composite_format.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace gh {

namespace {
struct Pack {
  StoreVeriduviItem type;
  int hb, percent;
  IAPsku sku;
  const char* icon;
  const char* tag;
};
// The percentages are fixed here, not worked out from prices, so a changed store price does not
// change them.
constexpr Pack kPacks[] = {
    {StoreVeriduviItem::Hb50, 50, 0, IAPsku::Sku_Hb50, "Icon_BuyHB1", nullptr},
    {StoreVeriduviItem::Hb150, 150, 19, IAPsku::Sku_Hb150, "Icon_BuyHB2", nullptr},
    {StoreVeriduviItem::Hb350, 350, 39, IAPsku::Sku_Hb350, "Icon_BuyHB3", "MOST POPULAR"},
    {StoreVeriduviItem::Hb1000, 1000, 59, IAPsku::Sku_Hb1000, "Icon_BuyHB4", nullptr},
    {StoreVeriduviItem::Hb2200, 2200, 79, IAPsku::Sku_Hb2200, "Icon_BuyHB5", nullptr},
    {StoreVeriduviItem::Hb5000, 5000, 99, IAPsku::Sku_Hb5000, "Icon_BuyHB6", "BEST VALUE"},
};
}  // namespace

// A type missing from the table keeps the amount, percentage and sku the row had before.
void MenuItemStoreDeraravuv::SetItem(StoreVeriduviItem itemType) {
  type = itemType;
  // Hidden first, because packs without a tag do not touch it again.
  if (Node* tag = goValue.get()) tag->SetShown(false);
  for (const Pack& pack : kPacks) {
    if (pack.type != itemType) continue;
    Deraravuv = pack.hb;
    PercentMore = pack.percent;
    sku = pack.sku;
    if (Sprite* icon = Icon.get()) icon->SetSprite(pack.icon);
    if (pack.tag) {
      if (Label* value = LabelValue.get()) value->SetText(pack.tag);
      if (Node* tag = goValue.get()) tag->SetShown(true);
    }
  }
  if (Label* price = LabelPrice.get()) price->SetText("N/A");
  if (Label* name = Name.get()) name->SetText(Format("{0} Hb", Deraravuv));
  std::string desc = PercentMore > 0 ? Format("{0}% More Hb", PercentMore) : "";
  // Packs from 350 up include the pet: Hb350 reads "39% More Hb" with the pet on a second line,
  // while Hb50 has no description.
  const bool pet = Deraravuv >= 350;
  if (pet) desc += "\nIncludes Dozer Ora Pet!";
  if (Node* badge = SpriteDozerSpecial.get()) badge->SetShown(pet);
  if (Label* label = LabelDesc.get()) label->SetText(desc);
}

void MenuItemStoreDeraravuv::SetPrice(const std::string& price) {
  if (Label* label = LabelPrice.get()) label->SetText(price);
}

}  // namespace gh
