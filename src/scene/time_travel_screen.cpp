/*
 * Builds the Time Travel page with its era cards, the full-screen journey overlay and the era map,
 * and passes the controller's era notices on to the objects they concern. Cards come from a scene
 * template: BuildCard lays out the parts, and DressCard finishes them once the EraItem knows its
 * era. Taps on a card go to AppTimeTravel, which also holds the TimeTravelSequence that plays the
 * journey. The overlay has to be built before the map, since the map keeps a handle to the same
 * sequence. Callbacks hold handles and test them, because cards and screens may be gone when they
 * run.
 */
#include "scene/time_travel_screen.h"

#include <string>

#include "economy/eras/app_time_travel.h"
#include "economy/eras/era_item.h"
#include "economy/eras/era_manager.h"
#include "economy/eras/map_system.h"
#include "economy/eras/time_travel_sequence.h"
#include "economy/reinvest/app_reinvest.h"
#include "economy/upgrades/app_upgrades.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"
#include "presentation/animation/custom_frame_animation.h"
#include "presentation/sound_manager.h"
#include "presentation/speech_bubble.h"
#include "scene/build.h"
#include "scene/hud_screen.h"

namespace gh {

namespace {

// The template is registered under this name and AppTimeTravel is given the same one, so the two
// must stay equal.
constexpr const char* kCardTemplate = "EraCard";
// With a step of 236 the cards stand 12 units apart across and 10 down. The gold frame reaches 7
// beyond its card on each side, so it still clears the neighbours by 5 and 3; a larger card or
// frame needs a larger step.
constexpr Vec2 kCard{224, 226};
// The land button keeps to the card's foot, clear of the three lines that say how a locked era opens.
constexpr Vec2 kLandAt{0, -86}, kLandSize{176, 44};
constexpr Vec2 kCardStep{236, 236};
constexpr float kCardsTop = 118;  // under the Reinvest and Tasks icons

// The colour of each era's band, by era number.
constexpr theme::ButtonColours kEraBands[] = {theme::kGreyButton, theme::kBlueButton, theme::kOrangeButton,
                                              theme::kVioletButton, theme::kGreenButton};

constexpr TextStyle kBandName{.weight = FontWeight::Bold,
                              .size = 22,
                              .color = theme::kCream,
                              .outlineColor = theme::kInk,
                              .outlineWidth = 2.5f,
                              .maxLines = 1};
constexpr TextStyle kBalance{
    .weight = FontWeight::Bold, .size = 20, .color = theme::kInk, .align = TextAlign::Left, .maxLines = 1};
constexpr TextStyle kVersion{.weight = FontWeight::Bold, .size = 15, .color = theme::kSlate, .maxLines = 1};
constexpr TextStyle kHere{.weight = FontWeight::Bold, .size = 16, .color = theme::kAmberText, .maxLines = 1};
constexpr TextStyle kUnlockInfo{.weight = FontWeight::Bold, .size = 15, .color = theme::kSlate, .lineSpacing = 1.05f};

// Names the card's land buttons after its era and paints its band.
void DressCard(EraItem& item) {
  // Both halves of a card call their button Land. Adding the era gives the buttons of different
  // cards different names, and a second call finds no plain Land left to rename.
  const std::string era = EraManager::GetFriendlyName(item.Era);
  std::vector<Button*> buttons;
  item.node().GetInChildren(buttons);
  for (Button* button : buttons)
    if (button->node().name() == "Land") button->node().set_name("Land" + era);
  if (Node* band = item.node().Find("Body/Band"))
    if (Box* box = band->Get<Box>()) {
      // The clamp keeps the index inside the five entries: an era numbered 6 would take the last,
      // green, and a negative one the first, grey.
      const theme::ButtonColours& colours = kEraBands[std::clamp(int(item.Era), 0, 4)];
      box->SetColour(colours.face);
      box->lip = colours.lip;
      box->lip_height = 3;
    }
}

// One era card. The grid places its centre; its band is painted once the card knows its era.
void BuildCard(Node& card, Handle<AppTimeTravel> app) {
  // The EraItem gets handles to two alternative halves, Open and Locked, which share the same
  // body, picture and name. DressCard is passed as a callback because the era is not yet known
  // while the card is being built.
  EraItem& item = card.Add<EraItem>();
  item.Dress = DressCard;
  Node& body = card.AddChild("Body");
  // The current era's card stands in a gold frame with a star on its band, and says so where the others offer
  // to travel.
  Sprite& selected = AddSliced(body, "Here", "ListRow", {}, kCard + Vec2{14, 14}, 1);  // over the page, under the card
  selected.SetColour(theme::kGold);
  item.sprSelected = &selected;
  AddSprite(selected.node(), "HereStar",
            {.at = {-86, kCard.y / 2 - 26}, .sprite = "Star", .size = {30, 30}, .depth = 4});
  // Has the same depth as the gold frame, so it must be added after it to cover all but the
  // frame's rim.
  AddSliced(body, "Card", "ListRow", {}, kCard, 1);
  AddBox(body, "Band",
         {.at = {0, kCard.y / 2 - 26}, .size = {kCard.x - 16, 38}, .radius = 12, .outline = 2, .depth = 2});
  item.lblName =
      &AddLabel(body, "EraName", {.at = {0, kCard.y / 2 - 26}, .size = {150, 30}, .style = kBandName, .depth = 3});
  // No sprite is named here, as the picture depends on the era.
  item.sprImage = &AddSprite(body, "EraIcon", {.at = {0, 30}, .size = {76, 76}, .depth = 3});

  Node& open = body.AddChild("Open");
  item.goUnlocked = &open;
  AddSprite(open, "Coin", {.at = {-72, -22}, .sprite = "Coin", .size = {24, 24}, .depth = 3});
  // Anchored by its left edge, so the sum grows to the right and stays 4 units clear of the coin,
  // whose right edge is at -60.
  item.lblBitcoins = &AddLabel(
      open, "EraBalance", {.at = {-56, -22}, .size = {150, 24}, .style = kBalance, .pivot = {0, 0.5f}, .depth = 3});
  item.lblVersion = &AddLabel(open, "EraVersion", {.at = {0, -44}, .size = {190, 18}, .style = kVersion, .depth = 3});
  Button& land = AddButton(open, "Land", {.at = kLandAt, .size = kLandSize, .caption = "TRAVEL"});
  item.goTravel = &land.node();
  // Takes exactly the place of the TRAVEL button, so only one of goTravel and goHere should be
  // shown at a time.
  Node& here = AddBox(open, "EraHere",
                      {.at = kLandAt,
                       .size = kLandSize,
                       .colour = Color::Rgb(0xfff1d2),
                       .radius = theme::kButtonRadius,
                       .outline = 2,
                       .depth = 3})
                   .node();
  AddSprite(here, "Pin", {.at = {-62, 0}, .sprite = "Star", .size = {24, 24}, .depth = 4});
  AddLabel(here, "EraHereText", {.at = {12, 0}, .size = {130, 26}, .text = "YOU ARE HERE", .style = kHere, .depth = 4});
  item.goHere = &here;

  Node& locked = body.AddChild("Locked");
  item.goLocked = &locked;
  // A half-clear white sheet, 4 units wider than the 76-unit picture on each side, that pales it.
  // The depths matter: picture 3, veil 4, padlock 5.
  AddBox(locked, "Veil", {.at = {0, 30}, .size = {84, 84}, .colour = Color{1, 1, 1, 0.55f}, .radius = 18, .depth = 4});
  AddSprite(locked, "Padlock", {.at = {30, 12}, .sprite = "TT_Lock", .size = {36, 42}, .depth = 5});
  // The text spans y -61 to -8 and the button's top edge is at -64, so longer wording has to
  // shrink to fit and cannot grow downwards.
  item.lblUnlockInfo = &AddLabel(
      locked, "EraUnlockInfo",
      {.at = {0, -34.5f}, .size = {200, 53}, .style = kUnlockInfo, .overflow = TextOverflow::ShrinkToFit, .depth = 3});
  Button& landLocked =
      AddButton(locked, "Land", {.at = kLandAt, .size = kLandSize, .caption = "LOCKED", .colours = theme::kGreyButton});

  Handle<EraItem> card_(&item);
  // The locked button uses the same handler as the open one, so a tap on a locked era also reaches
  // Click_Land, and it is for the app to decide what follows.
  auto click = [app, card_] {
    if (app && card_) app->Click_Land(*card_);
  };
  land.OnClick(item, click);
  landLocked.OnClick(item, click);
}

// Builds the journey's two stages under one hidden root: Leave, with the cloud, the era's picture
// and the browse buttons, and Enter, with the ball and the second bolt. The sequence gets a handle
// to each part it has to move, fill or show.
void BuildOverlay(Node& ui, AppTimeTravel& app) {
  Panel& layer = AddPanel(ui, "TimeTravel", {.depth = 120, .modal = true});
  Node& root = layer.node();
  TimeTravelSequence& overlay = root.Add<TimeTravelSequence>();
  overlay.panel = &layer;
  // The overlay takes every tap: a journey cannot be cut short.
  TouchArea& blocker = root.Add<TouchArea>();
  // Far larger than the 720-unit interface, so that it also covers the bars beside it on wide
  // screens.
  blocker.SetSize({4000, 4000});
  // The lowest depth in the overlay, so that the browse buttons lie above it and get their own
  // taps.
  blocker.SetDepth(0);
  Handle<TimeTravelSequence> self(&overlay);
  blocker.Pressed.Subscribe(overlay, [self](const PointerEvent&) {
    if (self) self->OnClick();
  });
  overlay.goBGTint =
      &AddBox(root, "Night", {.size = {4000, 4000}, .colour = Color::Rgb(0x1d162e), .radius = 0, .depth = 1}).node();

  // A panel of its own, one above the overlay's 120, so that this stage draws over the night tint
  // and over Enter.
  Panel& leave = AddPanel(root, "Leave", {.depth = 121});
  overlay.uiLeaveParent = &leave;
  Node& away = leave.node();
  overlay.sprCloud = &AddSprite(away, "Cloud", {.sprite = "TTS_Cloud", .size = {200, 200}, .depth = 3});
  overlay.sprEraThumb = &AddSprite(away, "EraThumb", {.size = {170, 170}, .depth = 5});
  overlay.lblEra =
      &AddLabel(away, "TravelEra", {.at = {0, 190}, .size = {420, 52}, .style = theme::kTitle, .depth = 6});
  overlay.lblLoading =
      &AddLabel(away, "TravelLoading",
                {.at = {0, -200}, .size = {420, 90}, .style = kBandName, .overflow = TextOverflow::Wrap, .depth = 6});
  overlay.lblSkip =
      &AddLabel(away, "TravelSkip", {.at = {0, -330}, .size = {300, 30}, .text = "Tap to skip", .style = kBandName});
  Sprite& bolt = AddSprite(away, "Bolt", {.sprite = "TTS1_Bolt_a1", .size = {90, 130}, .depth = 7});
  // Hidden by itself, since Leave is shown without it until the animation needs it.
  bolt.node().SetShown(false);
  overlay.sprBolt = &bolt;
  overlay.boltAnimation = &bolt.node().Add<CustomFrameAnimation>();

  Node& browse = away.AddChild("Browse");
  overlay.goBrowseControls = &browse;
  AddButton(browse, "TravelLeft", {.at = {-200, 0}, .size = {64, 64}, .caption = "<", .colours = theme::kBlueButton})
      .OnClick(overlay, &TimeTravelSequence::Click_NavLeft);
  AddButton(browse, "TravelRight", {.at = {200, 0}, .size = {64, 64}, .caption = ">", .colours = theme::kBlueButton})
      .OnClick(overlay, &TimeTravelSequence::Click_NavRight);
  AddButton(browse, "TravelBack", {.at = {0, -290}, .size = {200, 56}, .caption = "BACK", .colours = theme::kRedButton})
      .OnClick(overlay, &TimeTravelSequence::Click_Back);

  Node& arrive = root.AddChild("Enter");
  // Enter starts hidden apart from the root, so showing the root for a departure does not bring up
  // the arrival as well.
  arrive.SetShown(false);
  overlay.uiEnterParent = &arrive;
  overlay.sprBall = &AddSprite(arrive, "Ball", {.sprite = "Glow", .size = {260, 260}, .colour = theme::kViolet});
  overlay.sprBolt2 = &AddSprite(arrive, "Bolt2", {.sprite = "TTS1_Bolt_c1", .size = {120, 180}, .depth = 6});
  root.SetShown(false);
  app._timeTravelSequence = &overlay;
  // The room's items, which the Upgrades app builds, go out of sight for the journey and pop back in on arrival.
  overlay.RoomObjects = [] {
    // The list is made afresh at each call, so it holds what is built at that moment; without an
    // Upgrades app it is empty. The room itself is marked by its slot, so the sequence can tell it
    // from the things standing in it.
    std::vector<TimeTravelSequence::RoomObject> objects;
    if (AppUpgrades* upgrades = AppUpgrades::Instance())
      for (const AppUpgrades::BuiltItem& item : upgrades->BuiltItems())
        objects.push_back({.object = item.object, .isRoom = item.slot == UpgradeSlot::Room});
    return objects;
  };
}

// The era map of earlier versions: nothing opens it now, but its places travel as they always did.
void BuildMap(Node& ui, TimeTravelSequence& overlay) {
  Node& view = AddWindow(ui, "EraMap", {.size = {480, 660}, .depth = 110});
  // AddWindow answers the inner view. The map component and fullView go on its parent, so that
  // hiding the root takes the whole window away.
  Node& root = *view.parent();
  MapSystem& map = root.Add<MapSystem>();
  map._timeTravelSequence = &overlay;
  map.fullView = &root;
  AddLabel(view, "EraMapTitle", {.at = {0, 280}, .size = {400, 50}, .text = "TIME TRAVEL", .style = theme::kTitle});
  struct Place {
    GameEra era;
    Vec2 at;
    const char* icon;
    void (MapSystem::*click)();
  };
  // The order matters: the loop stores each button in erasList at the same index, Modern at 0
  // through Fantasy at 3. A new place also needs a slot there and a click method of its own.
  static constexpr Place kPlaces[] = {
      {GameEra::Modern, {-105, 110}, "TT_Era1-Icon", &MapSystem::Click_Era_Modern},
      {GameEra::Prehistoric, {105, 110}, "TT_Era2-Icon", &MapSystem::Click_Era_Prehistoric},
      {GameEra::Futuretopia, {-105, -110}, "TT_Era3-Icon", &MapSystem::Click_Era_Futuretopia},
      {GameEra::Fantasy, {105, -110}, "TT_Era4-Icon", &MapSystem::Click_Era_Fantasy}};
  for (size_t i = 0; i < std::size(kPlaces); ++i) {
    const Place& place = kPlaces[i];
    const std::string name = EraManager::GetFriendlyName(place.era);
    Button& button = AddButton(view, "EraMap" + name,
                               {.at = place.at, .size = {180, 180}, .colours = theme::kBlueButton, .icon = place.icon});
    button.OnClick(map, place.click);
    // The name stands 108 below the button's centre, 3 units under its edge. For the upper row it
    // ends at y -13, above the lower buttons, which begin at -20.
    AddLabel(view, "EraMapName" + name,
             {.at = place.at + Vec2{0, -108}, .size = {180, 30}, .text = name, .style = theme::kBody, .depth = 22});
    map.erasList[i] = &button.node();
  }
  AddButton(view, "EraMapBack", {.at = {0, -285}, .size = {200, 56}, .caption = "BACK", .colours = theme::kRedButton})
      .OnClick(map, &MapSystem::CloseMap);
  root.SetShown(false);
}

}  // namespace

void BuildTimeTravelScreen(Node& page, Node& ui, Node* barButton) {
  AppTimeTravel& app = page.Add<AppTimeTravel>();
  Handle<AppTimeTravel> handle(&app);
  // The template runs later, for every card made from it, so it captures a handle to the app and
  // not a reference.
  page.scene().AddTemplate(kCardTemplate, [handle](Node& card) { BuildCard(card, handle); });
  app._goEraTemplate = kCardTemplate;
  Node& cards = page.AddChild("EraCards");
  // Centres the two columns on x -118 and 118. The first row's centre is at 118 - 118 = 0, so its
  // cells reach up to kCardsTop.
  cards.SetPosition({-kCardStep.x / 2, kCardsTop - kCardStep.y / 2});
  Grid& grid = cards.Add<Grid>();
  grid.per_line = 2;
  grid.cell = kCardStep;
  app.gridEras = &cards;
  // The bar's button is optional; without it goTimeTravelBarBadge stays unset.
  if (barButton) {
    Node& mark = AddSprite(*barButton, "TimeTravelBadge",
                           {.at = {36, 44}, .sprite = "PhoneBadgeAlert", .size = {30, 30}, .depth = 44})
                     .node();
    mark.SetShown(false);
    app.goTimeTravelBarBadge = &mark;
  }
  BuildOverlay(ui, app);
  // BuildOverlay has just stored the sequence in the app, and it is read back from there for the
  // map.
  if (TimeTravelSequence* overlay = app._timeTravelSequence.get()) BuildMap(ui, *overlay);
}

// Answers true for each notice it knows, even if the object concerned does not exist and nothing
// happens, and false for a name it does not know, so the caller can tell the two apart.
bool ErasHear(std::string_view what, std::string_view detail) {
  AppTimeTravel* app = AppTimeTravel::Instance();
  if (what == "AppTimeTravel.DidNextEraJustUnlock") {
    if (app) app->DidNextEraJustUnlock();
  } else if (what == "AppTimeTravel.DoTimeTravel") {
    // The detail is the era's number as text, so "2" becomes GameEra(2); an empty detail is
    // ignored. It is copied into a string first because atoi needs a terminating zero, which a
    // string_view does not promise.
    if (app && !detail.empty()) app->DoTimeTravel(GameEra(std::atoi(std::string(detail).c_str())));
  } else if (what == "AppReinvest.OnEraChange") {
    if (AppReinvest* reinvest = AppReinvest::Instance()) reinvest->OnEraChange();
  } else if (what == "SoundManager.OnEraChange") {
    if (SoundManager* sound = SoundManager::InstanceIfAny()) sound->OnEraChange(false);
  } else if (what == "SoundManager.OnRoomChange") {
    if (SoundManager* sound = SoundManager::InstanceIfAny()) sound->OnRoomChange();
  } else if (what == "SpeechBubble.OnEraChange") {
    if (SpeechBubble* bubble = SpeechBubble::InstanceIfAny()) bubble->OnEraChange();
  } else {
    return false;
  }
  return true;
}

}  // namespace gh
