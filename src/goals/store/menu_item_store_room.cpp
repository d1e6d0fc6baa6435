/*
 * Fills the cat and customiser rows and gives the cat row its owned look. For the cat, SetItem and
 * SetPrice both end in UpdateItem, so the price text may arrive before or after the row is set up.
 * UpdateItem reads ownership from the main panel each time and then decides whether the money
 * button shows a price or the cat's state.
 */
#include "goals/store/menu_item_store_room.h"

#include "core/game_vars.h"
#include "core/panel_main.h"
#include "engine/base/composite_format.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "goals/store/app_store_pets.h"

namespace gh {

namespace {
void SetText(const Handle<Label>& label, const std::string& text) {
  if (Label* l = label.get()) l->SetText(text);
}
}  // namespace

void MenuItemStoreRoom::SetItem(StoreRoomItem itemType) {
  type = itemType;
  SetText(LabelName2, "");
  if (itemType == StoreRoomItem::Cat) {
    SetText(Name, "Adopt a Cat");
    sku = IAPsku::Sku_Cat;
    Deraravuv = 50;
    if (Sprite* icon = Icon.get()) icon->SetSprite("IconStore_Cat");
    SetText(LabelName2, "+5% Permanent Bonus");
  }
  if (Deraravuv > 0) SetText(LabelPriceHb, std::to_string(Deraravuv));
  SetText(LabelPrice, PriceString);
  UpdateItem();
}

void MenuItemStoreRoom::SetPrice(std::string price) {
  PriceString = std::move(price);
  UpdateItem();
}

void MenuItemStoreRoom::UpdateItem() {
  if (type != StoreRoomItem::Cat) return;
  const PanelMain* main = PanelMain::InstanceIfAny();
  if (!main || !main->_IAPCat) {
    SetText(LabelPrice, PriceString);
    return;
  }
  isOwned = true;
  if (Node* hb = goButtonHb.get()) hb->SetShown(false);
  if (Node* money = goButtonPrice.get()) money->SetPosition({money->position().x, -23});
  // Once owned the money button is the cat's switch: it shows whether the cat is in the room.
  if (AppStorePets* pets = AppStorePets::Instance()) {
    // State 1 prints True and 0 prints False; a negative state leaves the label's text as it is.
    const int cat = pets->CatState();
    if (cat >= 0) SetText(LabelPrice, cat == 1 ? "True" : "False");
  }
}

void MenuItemStoreChar::SetItem(StoreCharItem itemType) {
  type = itemType;
  if (Label* label = LabelName2.get()) label->SetText("");
  if (itemType == StoreCharItem::CustomizeChar) Deraravuv = GameVars::HbCostAvatarChange;
  if (Deraravuv > 0)
    if (Label* label = LabelPriceHb.get()) label->SetText(std::to_string(Deraravuv));
  // With Price at its initial 0 the label keeps the text it already has; a Price above 0 is
  // written after a dollar sign.
  if (Price > 0)
    if (Label* label = LabelPrice.get()) label->SetText(Format("${0}", Price));
}

}  // namespace gh
