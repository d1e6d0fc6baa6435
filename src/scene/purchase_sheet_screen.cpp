/*
 * Lays out the sheet that asks the player to confirm a purchase and hands its labels, buttons and
 * spinner to the LocalStore that runs it. The product, price and note labels are left empty here
 * for the store to fill in before it shows the panel.
 */
#include "scene/purchase_sheet_screen.h"

#include "goals/store/local_store.h"
#include "scene/build.h"

namespace gh {

namespace {
constexpr int kDepth = 1150;  // over the popups and the sponsor break: a purchase is answered first
}  // namespace

LocalStore& BuildPurchaseSheetScreen(Node& ui) {
  Node& root = ui.AddChild("LocalStore");
  LocalStore& store = root.Add<LocalStore>();
  Node& card = AddWindow(root, "PurchaseSheet", {.size = {468, 470}, .colour = theme::kParchment, .depth = kDepth});
  // The store shows and hides the card's parent, not the card, so that whatever AddWindow puts
  // around the card goes with it.
  store.panel = card.parent();
  AddRibbon(card, "Ribbon", {0, 196}, {380, 64});
  store.lblTitle =
      &AddLabel(card, "PurchaseTitle",
                {.at = {0, 198}, .size = {340, 46}, .text = "CONFIRM PURCHASE", .style = theme::kTitle, .depth = 3});
  AddSprite(card, "PurchaseGlow",
            {.at = {0, 96}, .sprite = "Glow", .size = {150, 150}, .colour = theme::kGold, .depth = 2});
  AddSprite(card, "PurchaseIcon", {.at = {0, 96}, .sprite = "App-Icon-Store", .size = {96, 96}, .depth = 3});
  store.lblProduct =
      &AddLabel(card, "PurchaseProduct", {.at = {0, 22}, .size = {420, 36}, .style = theme::kHeading, .depth = 3});
  TextStyle price = theme::kTitle;
  price.size = 40;
  price.color = theme::kButter;
  store.lblPrice = &AddLabel(card, "PurchasePrice", {.at = {0, -24}, .size = {300, 50}, .style = price, .depth = 3});
  TextStyle note = theme::kBody;
  note.size = 17;
  note.color = theme::kGreenText;
  store.lblNote =
      &AddLabel(card, "PurchaseNote",
                {.at = {0, -90}, .size = {420, 70}, .style = note, .overflow = TextOverflow::Wrap, .depth = 3});
  // Both buttons share one parent so that the store can hide them in a single step. The spinner
  // below is centred on the same spot, y = -182, to take their place.
  Node& buttons = card.AddChild("PurchaseButtons");
  buttons.SetPosition({0, -182});
  AddButton(buttons, "PurchaseCancel",
            {.at = {-95, 0}, .size = {170, 58}, .caption = "CANCEL", .colours = theme::kRedButton})
      .OnClick(store, &LocalStore::Click_Cancel);
  AddButton(buttons, "PurchaseConfirm", {.at = {95, 0}, .size = {170, 58}, .caption = "BUY"})
      .OnClick(store, &LocalStore::Click_Confirm);
  store.buttons = &buttons;
  Node& spinner =
      AddSprite(card, "PurchaseSpinner", {.at = {0, -182}, .sprite = "Spinner", .size = {48, 48}, .depth = 4}).node();
  spinner.SetShown(false);
  store.spinner = &spinner;
  // Hidden last, through the same node as store.panel, so the sheet stays out of sight until the
  // store opens it.
  card.parent()->SetShown(false);
  return store;
}

}  // namespace gh
