/*
 * Builds the card event's nodes, sprites, labels and buttons and stores them in the handles of a
 * RandomEvent and a RandomCardsIcon. BuildCardEventScreen makes the HUD icon first, on a panel of
 * its own, then the popup from back to front: backdrop, window, cards, big card, details and
 * collect buttons. Clicks are bound to RandomEvent's handlers; what to show, and when, is not
 * decided here. Groups that share a place start hidden or lie under the popup panel, which is
 * hidden at the end, so neither the icon nor the popup is visible on return.
 */
#include "scene/card_event_screen.h"

#include <string>

#include "events/random_cards_icon.h"
#include "events/random_event.h"
#include "goals/video_mediation.h"
#include "presentation/animation/custom_sprite_animation.h"
#include "scene/build.h"

namespace gh {

namespace {

constexpr int kDepth = 800;  // over the phone and the HUD, under the popup queue
// Only the window's background is sized in this unit (200 by 111 of them); the ribbon, cards and
// buttons have fixed offsets and do not follow a change to it.
constexpr float kU = RandomEvent::kWindowUnit;
constexpr Vec2 kCardSize{180, 256};     // a card's drawing at its native size
// 180 by 256 becomes 120 by about 171.
constexpr float kCardFit = 2.f / 3;     // a small card shows at two thirds of it
constexpr Vec2 kBigCardSize{240, 340};  // the big card at scale 1
constexpr Vec2 kIconBase{40, 40};       // a card icon at scale 1, on screen
// Leaves a gap of 30 between cards that show 120 wide.
constexpr float kCardStep = 150;

// Takes the base by value, so the theme's constant stays as it is; weight, outline and line limit
// carry over to the result.
TextStyle Style(TextStyle base, float size, Color colour) {
  base.size = size;
  base.color = colour;
  return base;
}

constexpr TextStyle kHint{.weight = FontWeight::Bold,
                          .size = 18,
                          .color = kWhite,
                          .outlineColor = theme::kInk,
                          .outlineWidth = 2.5f,
                          .maxLines = 2};

// One face-down card in its holder: the card takes taps and swipes, its icon waits face down.
void AddCard(Node& cards, RandomEvent& event, int i, Handle<Node>& holder, Handle<Button>& bg, Handle<Sprite>& icon,
             Handle<CustomSpriteAnimation>& front) {
  // Names count from 1 while i counts from 0: i = 0 makes CardHolder1, Card1 and Card1Icon.
  Node& h = cards.AddChild("CardHolder" + std::to_string(i + 1));
  // Centres the row on the middle card: i = 0, 1, 2 give x = -150, 0, 150.
  h.SetPosition({(float(i) - 1) * kCardStep, 20});
  holder = &h;
  // The two-thirds scale has a node to itself, so a scale set on the holder or on the card
  // multiplies with it and does not replace it.
  Node& fit = h.AddChild("CardFit");
  fit.SetScale(kCardFit);
  Node& node = fit.AddChild("Card" + std::to_string(i + 1));
  Sprite& back = node.Add<Sprite>("ui", "OrangeCard-01");
  back.SetSize(kCardSize);
  back.SetDepth(10);
  Button& button = node.Add<Button>();
  button.SetSize(kCardSize);
  button.SetDepth(11);
  // All three cards share this handler and the index is not bound here; telling them apart is up
  // to RandomEvent, which has each card's button in a separate handle.
  button.OnClick(event, &RandomEvent::Click_Card);
  SwipeCard& swipe = node.Add<SwipeCard>();
  // The raw pointer is captured because swipe is also the subscriber; button and swipe sit on the
  // same node and share its lifetime.
  button.Pressed.Subscribe(swipe, [raw = &swipe](Button&) { raw->OnDragStart(); });
  button.Dragged.Subscribe(swipe, [raw = &swipe](Button&, Vec2 delta) { raw->OnDrag(delta); });
  bg = &button;
  CustomSpriteAnimation& shimmer = node.Add<CustomSpriteAnimation>();
  // Has to match the sprite name given to the back above, "OrangeCard-01", or the animation and
  // the resting card use different art.
  shimmer.namePrefix = "OrangeCard-";
  shimmer.framesPerSecond = 12;
  // Delays of 2.0, 2.4 and 2.8 seconds keep the three cards from shimmering in step.
  shimmer.loopDelay = 2.0f + 0.4f * float(i);
  shimmer.makePixelPerfect = false;
  front = &shimmer;
  // The size is divided by the fit scale to cancel it: 40 / (2/3) = 60 here, which shows as 40 on
  // screen. Depth 12 puts it over the back (10) and the button (11).
  icon = &AddSprite(node, "Card" + std::to_string(i + 1) + "Icon",
                    {.at = {0, 12}, .sprite = "IconSC_Windfall", .size = kIconBase / kCardFit, .depth = 12});
  icon->node().SetShown(false);
}

// A detail group: the big number, a small one beside it (time) and the sentence under them.
Node& AddDetails(Node& window, const char* name, Handle<Label>& amount, Handle<Label>* time, Handle<Label>& text) {
  // The name is also the prefix of the labels: "CardWindfall" gives "CardWindfallAmount" and
  // "CardWindfallText". Every group gets this same position, so two shown together would
  // overprint.
  Node& group = window.AddChild(name);
  group.SetPosition({0, -56});
  // With a time label the number moves to x = -40 to make room for it; with a null time it stays
  // centred.
  amount = &AddLabel(group, std::string(name) + "Amount",
                     {.at = {time ? -40.f : 0.f, 0},
                      .size = {160, 48},
                      .style = Style(theme::kTitle, 40, theme::kButter),
                      .depth = 20});
  if (time)
    *time = &AddLabel(group, std::string(name) + "Time",
                      {.at = {60, 0}, .size = {100, 48}, .style = Style(theme::kTitle, 34, kWhite), .depth = 20});
  text = &AddLabel(group, std::string(name) + "Text",
                   {.at = {0, -44},
                    .size = {200, 48},
                    .style = Style(kHint, 17, theme::kLilac),
                    .overflow = TextOverflow::Wrap,
                    .depth = 20});
  group.SetShown(false);
  return group;
}

// The layer's depth of 52 keeps the icon under the popup's panel at 800. RandomCardsIcon sits on
// the layer, above the node that is hidden, so hiding the icon leaves the component's own node
// shown.
void BuildIcon(Node& ui) {
  Node& layer = AddPanel(ui, "CardIconLayer", {.depth = 52}).node();
  RandomCardsIcon& icon = layer.Add<RandomCardsIcon>();
  Node& go = layer.AddChild("CardsIcon");
  icon.icon = &go;
  Node& parent = go.AddChild("CardsIconBob");
  icon._goParent = &parent;
  AddSprite(parent, "CardsIconSeat", {.sprite = "IconSlot", .size = {84, 84}, .depth = 1});
  AddSprite(parent, "CardsIconArt", {.at = {0, 4}, .sprite = "IconCardEvent", .size = {76, 76}, .depth = 2});
  Node& tapNode = parent.AddChild("CardIcon");
  Button& tap = tapNode.Add<Button>();
  tap.SetSize({88, 88});
  tap.SetDepth(3);
  // OnPress wants a bool that Pressed does not carry, so the lambda supplies it.
  tap.Pressed.Subscribe(icon, [raw = &icon](Button&) { raw->OnPress(true); });
  icon.collider = &tap;
  icon.Label = &AddLabel(parent, "CardIconHint",
                         {.at = {0, -56}, .size = {120, 30}, .text = "PLAY!", .style = kHint, .depth = 4})
                    .node();
  // Takes the seat, art, tap target and hint away together; CardsIcon above it stays shown.
  parent.SetShown(false);
}

}  // namespace

// The returned event is a component of the CardEvent node and lives as long as that node. Each
// call adds another icon and popup, so call it once per UI.
RandomEvent& BuildCardEventScreen(Node& ui) {
  BuildIcon(ui);

  Node& root = ui.AddChild("CardEvent");
  RandomEvent& event = root.Add<RandomEvent>();
  Panel& panel = AddPanel(root, "CardPanel", {.depth = kDepth, .modal = true});
  // The event holds the panel's node but sits on its parent, so hiding the popup does not hide the
  // event's own node.
  event.Panel = &panel.node();
  Node& tint = panel.node().AddChild("CardTint");
  tint.Add<TouchArea>().SetSize({4000, 4000});
  AddBox(tint, "Dim", {.size = {4000, 4000}, .colour = theme::kDim, .radius = 0, .depth = -1});
  event.BGTint = &tint;

  Node& fg = panel.node().AddChild("CardWindow");
  event.WindowFG = &fg;
  Sprite& bg = AddSprite(fg, "CardWindowBG", {.sprite = "Container-PopupDk", .size = {200 * kU, 111 * kU}});
  // Sliced drawing keeps the border's thickness when the art is stretched to the window's size.
  bg.mode = SpriteMode::Sliced;
  // AddSprite's default depth of 5 would put the background over the ribbon (3) and the heading
  // (4).
  bg.SetDepth(1);
  bg.node().Add<TouchArea>().SetSize({500, 300});
  event.WindowBG = &bg;

  // While choosing: the heading, the three cards and the reveal.
  Node& labels = fg.AddChild("CardLabels");
  event.LabelParent = &labels;
  AddSprite(labels, "CardRibbon",
            {.at = {0, 104}, .sprite = "PopupTitleRibbon", .size = {340, 60}, .colour = theme::kGold, .depth = 3});
  AddLabel(labels, "LabelChoose",
           {.at = {0, 108}, .size = {300, 40}, .text = "Pick a card!", .style = theme::kTitle, .depth = 4});

  Node& cards = fg.AddChild("CardsParent");
  event.CardsParent = &cards;
  // Index 0 goes with the handles numbered 1, and so on; the order is holder, button, icon,
  // shimmer.
  AddCard(cards, event, 0, event.CardHolder1, event.Card1BG, event.Card1Icon, event.Card1Front);
  AddCard(cards, event, 1, event.CardHolder2, event.Card2BG, event.Card2Icon, event.Card2Front);
  AddCard(cards, event, 2, event.CardHolder3, event.Card3BG, event.Card3Icon, event.Card3Front);

  // The heading, the cards and this group are siblings with a handle each, so one can be hidden
  // without the others.
  Node& start = fg.AddChild("CardStartGroup");
  event.ButtonStartGroup = &start;
  Button& reveal =
      AddButton(start, "CardReveal",
                {.at = {0, -180}, .size = {240, 58}, .caption = "Reveal all", .colours = theme::kVioletButton});
  reveal.OnClick(event, &RandomEvent::Click_Reveal);
  // Relies on the child name "Caption" that AddButton gives. The text moves left by 34 to make
  // room for the gem at 52 and the cost at 88, whose box ends at 88 + 25 = 113, within the
  // button's half width of 120.
  reveal.node().Find("Caption")->SetPosition({-34, 2.5f});
  AddSprite(reveal.node(), "CardRevealGem",
            {.at = {52, 2.5f}, .sprite = "Veriduvi0000", .size = {30, 27}, .depth = 22});
  event.LabelRevealCost = &AddLabel(reveal.node(), "CardRevealCost",
                                    {.at = {88, 2.5f}, .size = {50, 34}, .style = theme::kCaption, .depth = 22});

  // The picked card, big.
  Node& big = fg.AddChild("CardBig");
  event.CardBigParent = &big;
  // Depths 14 and 15 draw the big card over the small ones, which use 10 to 12; the title and
  // details at 20 go over it in turn.
  AddSprite(big, "CardBigFace", {.sprite = "FrontCard", .size = kBigCardSize, .depth = 14});
  event.CardBigIcon =
      &AddSprite(big, "CardBigIcon", {.sprite = "IconSC_Windfall", .size = kIconBase * 0.8f, .depth = 15});
  big.SetShown(false);

  // What the picked card gives.
  event.cardEventTitle =
      &AddLabel(fg, "CardTitle",
                {.at = {0, -16}, .size = {260, 44}, .style = Style(theme::kTitle, 32, theme::kGold), .depth = 20});
  event.goCardEventStruckGold = &AddDetails(fg, "CardStruckGold", event.cardEventStruckGoldBase,
                                            &event.cardEventStruckGoldTime, event.cardEventStruckGoldDescription);
  event.goCardEventWindfall =
      &AddDetails(fg, "CardWindfall", event.cardEventWindfallAmount, nullptr, event.cardEventWindfallDescription);
  event.goCardEventMarketSpike = &AddDetails(fg, "CardMarketSpike", event.cardEventMarketSpikeAmount,
                                             &event.cardEventMarketSpikeTime, event.cardEventMarketSpikeDescription);
  // The group's handle says Veriduvi and its labels say Deraravuv, but they belong together. Like
  // the windfall it has no time label, hence the null.
  event.goCardEventVeriduvi =
      &AddDetails(fg, "CardVeriduvi", event.cardEventDeraravuvAmount, nullptr, event.cardEventDeraravuvDescription);

  // The ways to collect.
  Node& buttons = fg.AddChild("CardButtons");
  buttons.SetPosition({0, -170});
  event.ButtonParent = &buttons;
  // Watch, Starting, Collect and Collect now all have the same place and size, and none is hidden
  // here, so RandomEvent has to leave just one of them shown.
  Button& watch = AddButton(
      buttons, "CardWatch",
      {.at = {0, 0}, .size = {220, 58}, .caption = "Watch", .colours = theme::kOrangeButton, .icon = "IconVideo"});
  watch.OnClick(event, &RandomEvent::Click_WatchVideo);
  event.buttonWatch = &watch.node();
  event.buttonWatchLabel = watch.node().Find("Caption")->Get<Label>();
  // Sits beside the watch button and not on it, so hiding the button does not hide this node.
  IsAdReady& ready = buttons.AddChild("CardAdReady").Add<IsAdReady>();
  ready.watchButton = &watch.node();
  event.adReadyScript = &ready.node();
  Button& starting =
      AddButton(buttons, "CardStartingAd",
                {.at = {0, 0}, .size = {220, 58}, .caption = "Starting...", .colours = theme::kGreyButton});
  event.buttonStartingAd = &starting.node();
  Button& collect = AddButton(buttons, "CardCollect", {.at = {0, 0}, .size = {220, 58}, .caption = "Collect"});
  collect.OnClick(event, &RandomEvent::Click_Collect);
  event.buttonCollect = &collect.node();
  Button& accept = AddButton(buttons, "CardAccept", {.at = {0, 0}, .size = {220, 58}, .caption = "Collect now"});
  accept.OnClick(event, &RandomEvent::Click_CardMasterSkipDouble);
  event.buttonAcceptIAP = &accept.node();
  event.LabelHbCost =
      &AddLabel(buttons, "CardSkipCost",
                {.at = {0, -44}, .size = {200, 26}, .style = Style(kHint, 15, theme::kLilac), .depth = 20});
  event.LabelHbCost->node().SetShown(false);

  Node& x = fg.AddChild("CardClose");  // the card event puts it on the window's corner
  Sprite& xArt = x.Add<Sprite>("ui", "ButtonX");
  xArt.SetSize({52, 52});
  xArt.SetDepth(30);
  Button& xButton = x.Add<Button>();
  // The tap area reaches 4 beyond the 52-wide art on each side.
  xButton.SetSize({60, 60});
  xButton.SetDepth(31);
  xButton.OnClick(event, &RandomEvent::Click_X);
  event.buttonX = &x;

  // Hides everything below at once. The groups hidden one by one above still need it, or they
  // would appear as soon as the panel is shown.
  panel.node().SetShown(false);
  return event;
}

}  // namespace gh
