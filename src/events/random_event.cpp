/*
 * Runs the card event from the offer to the payout. Show asks the icon to appear, and its tap
 * leads to ShowReal, which resets the window and draws three cards. Click_Card settles the reward
 * through DoRandom and starts the result view; a video, or the card master purchase, then leads
 * through PreProcessResult to the payout and CloseWindow. The steps share reLastType, which
 * decides the texts, the reward and the tracking, and the flags _visible, _cardClicked, isRevealed
 * and processedResult, which keep late or repeated presses from acting twice.
 */
#include "events/random_event.h"

#include <climits>
#include <random>

#include "core/coin_spawn_collider.h"
#include "core/d.h"
#include "core/game_vars.h"
#include "core/iap_source.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "data/game_db.h"
#include "data/random_events/db_random_events.h"
#include "engine/base/composite_format.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_library.h"
#include "events/random_cards_icon.h"
#include "events/shipping_box.h"
#include "events/shown.h"
#include "goals/video_mediation.h"
#include "presentation/animation/custom_sprite_animation.h"
#include "presentation/popup_window.h"
#include "presentation/sound_manager.h"
#include "presentation/speech_bubble.h"
#include "services/quorvel_analytics.h"

namespace gh {

namespace {

constexpr const char* kCardBack = "OrangeCard-01";
constexpr const char* kCardFace = "FrontCard";
// The window's layout, in its own unit.
constexpr float kU = RandomEvent::kWindowUnit;
constexpr Vec2 kCardsAt = Vec2{0, -26} * kU, kBigCardAt = Vec2{0, 104} * kU, kWindowAt = Vec2{0, -11} * kU;
constexpr Vec2 kWindowSize = Vec2{200, 111} * kU, kResultWindowSize = Vec2{96, 184} * kU;
// The result window stands a little higher than the picking one, so that the big card fits inside it over its texts.
constexpr Vec2 kResultWindowAt = Vec2{0, 18} * kU;
constexpr Vec2 kStartGroupAt = Vec2{0, -2} * kU, kStartGroupOff = Vec2{-200, -8} * kU;
constexpr Vec2 kWindowOpenAt = Vec2{0, 50} * kU, kBigCardResultAt = Vec2{0, 54} * kU;
constexpr float kBigCardRise = 50 * kU, kRevealedWindowHeight = 90 * kU;

GameEra CurrentEra() {
  const SaveStore* store = SaveStore::Current();
  // Without a loaded save the event falls back to the modern era's texts and window.
  return store ? store->currentEra : GameEra::Modern;
}

void SetText(const Handle<Label>& label, std::string text) {
  if (Label* shown = label.get()) shown->SetText(std::move(text));
}
// The scale defaults to 1, so placing a node also undoes any shrinking that an earlier animation
// left on it.
void Place(const Handle<Node>& node, Vec2 at, float scale = 1) {
  if (Node* target = node.get()) {
    target->SetPosition(at);
    target->SetScale(scale);
  }
}

// The window sprite of the era, where the art has one; the plain one otherwise.
std::string EraWindowSprite(Scene& scene) {
  const std::string plain = "Container-PopupDk";
  const GameEra era = CurrentEra();
  if (era == GameEra::Modern || era == GameEra::none) return plain;
  // Era number 3, for example, asks for "Container-PopupDk_Era3", and the plain name is kept when
  // the library lacks it.
  const std::string themed = Format("{0}_Era{1}", plain, int(era));
  const SpriteLibrary* library = scene.Find<SpriteLibrary>();
  return library && library->Has("ui", themed) ? themed : plain;
}

}  // namespace

// ---- Static helpers ----

bool RandomEvent::isVisible() {
  const RandomEvent* event = InstanceIfAny();
  return event && event->_visible;
}

int RandomEvent::_PremiumVideoCount() { return MySettings::Load(SaveKeys::premiumVideoCount, 0); }

std::string RandomEvent::GetTypeIcon(RandomEventType type) {
  switch (type) {
    case RandomEventType::GainTap:
      return "IconEvent-TapSpeedUp";
    case RandomEventType::GainMoney:
      return "IconSC_Windfall";
    case RandomEventType::GainPassive:
      return "IconEvent-InvestUp";
    case RandomEventType::GainDeraravuv:
      return "GetDeraravuv1";
    default:
      return "";
  }
}

float RandomEvent::GetIconYPos(RandomEventType type) {
  switch (type) {
    case RandomEventType::GainTap:
      return 48;
    case RandomEventType::GainMoney:
      return 60;
    case RandomEventType::GainDeraravuv:
      return 35;
    default:
      return 50;
  }
}

float RandomEvent::GetIconScale(RandomEventType type) {
  switch (type) {
    case RandomEventType::GainTap:
    case RandomEventType::GainPassive:
      return 4.5f;
    case RandomEventType::GainMoney:
      return 5.0f;
    case RandomEventType::GainDeraravuv:
      return 4.2f;
    default:
      return 4;
  }
}

// ---- Start-up ----

void RandomEvent::Setup() { Singleton::Setup(); }

void RandomEvent::Start() {
  CreateRandomEntries();
  PanelMain* main = PanelMain::InstanceIfAny();
  // The bag gets its own generator, seeded once from the panel's random numbers. With no panel the
  // seed is fixed, so the order of the draws repeats from run to run.
  std::mt19937 seeder(uint32_t(main ? main->RandomInt(0, INT_MAX) : 7));
  _typeShuffleBag.emplace(seeder);
  // The tickets weigh the draw: a type with twice the tickets comes up twice as often over a full
  // bag.
  for (const auto& [type, tickets] : kCardTickets) _typeShuffleBag->Add(type, tickets);
  SetShownOf(Panel, false);
  ResetObjects();
}

void RandomEvent::CreateRandomEntries() {
  lEvents.clear();
  const int era = int(CurrentEra());
  std::string response;
  for (const DB_RandomEventsRow& row : DB_RandomEvents::Instance().Rows) {
    // Rows of other eras are skipped before their response is read, so a response can't carry over
    // from them into this era's rows.
    if (row._EventText.empty() || row._Era != era) continue;
    // A group of rows shares the response written on its first row.
    if (!row._CharacterResponse.empty()) response = row._CharacterResponse;
    // A type name that the enum doesn't know becomes none; the row stays in the list but matches
    // no real reward type.
    const RandomEventType type = EnumParse<RandomEventType>(row._Type).value_or(RandomEventType::none);
    lEvents.push_back({.type = type, .desc = row._EventText, .CharResponse = response});
  }
}

void RandomEvent::OnEraChange() { CreateRandomEntries(); }

// ---- Offering and opening ----

bool RandomEvent::IsVideoAvailable() const {
  VideoMediation* ads = VideoMediation::InstanceIfAny();
  return ads && ads->VideoOffersAvailable();
}

void RandomEvent::Show() {
  // One event at a time: neither an open window nor a waiting icon may be joined by another offer.
  if (_visible || RandomCardsIcon::IsVisible()) return;
  if (!IsVideoAvailable()) {
    D::LogD("RandomEvent - skipping - no ads available");
    return;
  }
  if (RandomCardsIcon* icon = RandomCardsIcon::InstanceIfAny()) icon->SpawnIcon();
}

void RandomEvent::ShowReal() {
  // Both flags still hold the last event's values here. Left set, _cardClicked would make
  // Click_Card ignore every card and processedResult would make ProcessResult skip the payout.
  processedResult = false;
  _cardClicked = false;
  ShippingBox::SetVisible(false);
  CoinSpawnCollider::StopAutoTap();
  PanelMain* main = PanelMain::InstanceIfAny();
  if (main) main->neighbours().ClosePhone();
  // Another popup is closed before the cards open, so the two don't compete for the screen.
  if (PopupWindow::isVisible()) PopupWindow::CloseWindow(true);
  if (main) main->OnSnowStop();
  // ResetObjects has to come before PullCards and the opening animation, as it undoes what the
  // last event's result view moved, hid or resized.
  ResetObjects();
  _visible = true;
  SoundManager::PlaySound(SoundName::specialevent_dealcards);
  PullCards();
  StartSequence(crPopupWindowAnimate());
}

const Handle<Button>& RandomEvent::CardBG(int i) const { return i == 0 ? Card1BG : i == 1 ? Card2BG : Card3BG; }
const Handle<Sprite>& RandomEvent::CardIcon(int i) const { return i == 0 ? Card1Icon : i == 1 ? Card2Icon : Card3Icon; }
const Handle<Node>& RandomEvent::CardHolder(int i) const {
  return i == 0 ? CardHolder1 : i == 1 ? CardHolder2 : CardHolder3;
}

// Brings every part of the window back to the picking stage. Start runs it once, and ShowReal runs
// it before each event, because the result view, the reveal and the video each leave parts hidden,
// shrunk or moved. Anything new that those steps change needs its reset here too.
void RandomEvent::ResetObjects() {
  SetShownOf(buttonStartingAd, false);
  SetShownOf(buttonCollect, false);
  for (const Handle<Node>* group :
       {&goCardEventStruckGold, &goCardEventWindfall, &goCardEventMarketSpike, &goCardEventVeriduvi})
    SetShownOf(*group, false);
  SetShownOf(buttonX, true);
  SetText(LabelHbCost, Format("{0}x ", GameVars::HbCardSkipDouble));
  SetText(LabelRevealCost, Format("x{0}", GameVars::HbCardReveal));
  const Handle<CustomSpriteAnimation>* fronts[] = {&Card1Front, &Card2Front, &Card3Front};
  for (int i = 0; i < 3; ++i) {
    if (Button* card = CardBG(i).get()) {
      card->SetEnabled(true);
      if (Sprite* back = card->node().Get<Sprite>()) back->SetSprite(kCardBack);
    }
    if (CustomSpriteAnimation* front = fronts[i]->get()) front->Reset();
    SetShownOf(CardIcon(i), false);
    // The holder keeps its own position; the call is there for the scale, which ShowResultView
    // takes down to 0 on the cards that weren't picked.
    Place(CardHolder(i), CardHolder(i) ? CardHolder(i)->position() : Vec2{});
    SetShownOf(CardHolder(i), true);
  }
  SetShownOf(CardBigParent, false);
  SetShownOf(CardsParent, true);
  SetShownOf(ButtonParent, false);
  SetShownOf(LabelParent, true);
  SetShownOf(cardEventTitle, true);
  Place(CardsParent, kCardsAt);
  Place(CardBigParent, kBigCardAt);
  if (Sprite* window = WindowBG.get()) {
    window->SetSprite(EraWindowSprite(scene()));
    window->SetSize(kWindowSize);
    window->node().SetPosition(kWindowAt);
  }
  // A pick or a reveal slides this group off to the left and hides it at the end, so both its
  // place and its visibility are restored.
  Place(ButtonStartGroup, kStartGroupAt);
  SetShownOf(ButtonStartGroup, true);
  PlaceCloseButton(kWindowAt, kWindowSize, 0);
  isRevealed = false;
}

void RandomEvent::PlaceCloseButton(Vec2 windowAt, Vec2 windowSize, float seconds) {
  Node* x = buttonX.get();
  if (!x) return;
  // On the window's top right corner (the button lies in the window's own space).
  const Vec2 at = windowAt + windowSize * 0.5f - Vec2{4, 4};
  if (seconds <= 0)
    x->SetPosition(at);
  else
    Tween(*x).Move(at, seconds).Ease(Ease::OutQuint);
}

Sequence RandomEvent::crPopupWindowAnimate() {
  SetShownOf(ButtonStartGroup, true);
  SetShownOf(Panel, true);
  SetShownOf(BGTint, true);
  if (Node* window = WindowFG.get()) {
    // The closing slide may still be running when a new event opens, and its end hides the panel.
    // It also moves, shrinks and spins the window, hence the full reset of scale, position and
    // rotation below.
    scene().tweens().KillTarget(*window);
    window->SetScale(0.f);
    window->SetPosition(kWindowOpenAt);
    window->SetRotation(0);
    Tween(*window).Scale(1, 1).Ease(Ease::OutQuint);
  }
  // Nothing here waits; the co_return is what makes the function a coroutine that StartSequence
  // can take.
  co_return;
}

// ---- Drawing the cards ----

void RandomEvent::GetHighestInvestment() {
  _InvestTypesOwned = 0;
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) return;
  for (const InvestmentEntry& ie : main->gameDB()._dbInvestments)
    if (ie.qty > 0) ++_InvestTypesOwned;
}

void RandomEvent::PullCards() {
  GetHighestInvestment();
  lCurrentCards.clear();
  // Drawn as ordinary cards, so the guaranteed first windfall isn't used up here. These three only
  // decide the reward if the player pays to reveal them, and two of them may be alike.
  for (int i = 0; i < 3; ++i) lCurrentCards.push_back(GetRandomType(false));
}

// Tells whether a type may be dealt now. It relies on _InvestTypesOwned from GetHighestInvestment
// and on _passiveBuffRunning, which GetRandomType refreshes before each draw, so it should be
// asked only after those have run.
bool RandomEvent::IsAcceptable(RandomEventType type) const {
  // The type of the last event isn't dealt twice in a row. A windfall is exempt, which leaves at
  // least one type that can be drawn.
  if (type == reLastType && type != RandomEventType::GainMoney) return false;
  const PanelMain* main = PanelMain::InstanceIfAny();
  const int reinvests = main ? main->_StatReinvests : 0;
  // Tap rewards wait until the player has three kinds of investment or has reinvested once: 2
  // kinds and no reinvestment is refused, 3 kinds or a single reinvestment is accepted.
  if (type == RandomEventType::GainTap && _InvestTypesOwned <= 2 && reinvests == 0) return false;
  if (type == RandomEventType::GainPassive && _passiveBuffRunning) return false;
  return true;
}

RandomEventType RandomEvent::GetRandomType(bool bMainCard) {
  // The first main card drawn on a save is a windfall. A missing key reads as true, and the flag
  // is cleared at once, so later draws go to the bag. A revealed pick doesn't come through here
  // and leaves the flag alone.
  if (bMainCard && MySettings::Load(SaveKeys::firstRandomEventCard, true)) {
    MySettings::Save(SaveKeys::firstRandomEventCard, false);
    return RandomEventType::GainMoney;
  }
  const PanelMain* main = PanelMain::InstanceIfAny();
  // In the debug fast mode a running passive buff doesn't keep the passive card out.
  _passiveBuffRunning = main && main->_currentPassiveBuff != BuffPassiveType::none && !main->_DebugFastMode;
  // A windfall is never refused, so the draw always ends within one run of the bag.
  for (;;) {
    const RandomEventType type = _typeShuffleBag->Next();
    if (IsAcceptable(type)) return type;
    if (type == RandomEventType::GainPassive && _passiveBuffRunning)
      D::LogD("RandomEvent - Passive Active, Skipping: {0}", EnumName(type));
  }
}

std::vector<RandomEventEntry> RandomEvent::MakeListOfType(RandomEventType type) const {
  std::vector<RandomEventEntry> list;
  for (const RandomEventEntry& entry : lEvents)
    if (entry.type == type) list.push_back(entry);
  return list;
}

// Fixes the reward for the card that was pressed and fills in the result texts. Face-down cards
// are drawn here, at the pick, and the pressed position only decides where the two others appear;
// face-up cards pay what was drawn in PullCards. cardClicked runs from 1 to 3, while the card
// arrays start at 0.
void RandomEvent::DoRandom(int cardClicked) {
  PanelMain* main = PanelMain::InstanceIfAny();
  RandomEventType picked, b, c;
  if (isRevealed) {
    picked = lCurrentCards.at(size_t(cardClicked - 1));
    b = c = RandomEventType::none;
  } else {
    picked = GetRandomType(true);
    b = GetRandomType(false);
    c = GetRandomType(false);
    // The two others never both show the picked card, unless nothing else may be drawn: then all three agree.
    bool anotherAllowed = false;
    // reLastType still holds the last event's type here, so this test follows the same rule as the
    // draws above.
    for (const auto& [type, tickets] : kCardTickets) anotherAllowed |= type != picked && IsAcceptable(type);
    // One match is allowed: picked tap, tap and windfall stands, but three taps make the loop
    // redraw one of the two others, chosen at random, until one differs.
    while (anotherAllowed && b == picked && c == picked) {
      if ((main ? main->RandomInt(0, 10) : 0) >= 5)
        b = GetRandomType(false);
      else
        c = GetRandomType(false);
    }
  }
  // Set only after all the draws, since IsAcceptable compares against it. From here on it names
  // the current reward for the views, the payout and the tracking.
  reLastType = picked;
  pickedType = picked;
  const std::vector<RandomEventEntry> texts = MakeListOfType(picked);
  // A type without any text in this era still pays; it only gets an empty response.
  _currentEntry = texts.empty() ? RandomEventEntry{.type = picked}
                                : texts[size_t(main ? main->RandomInt(0, int(texts.size())) : 0)];

  switch (picked) {
    case RandomEventType::GainTap:
      SetText(cardEventTitle, "STRUCK GOLD");
      _lMod = GameVars::CardTapX;
      // Kept in minutes like the passive buff, and turned back into seconds when the buff starts:
      // 30 seconds become 0.5 and then 30 again.
      _fMinutes = float(GameVars::CardTapSeconds) / 60.f;
      SetText(cardEventStruckGoldBase, Format("{0}x", _lMod));
      SetText(cardEventStruckGoldTime, Format("{0}s", GameVars::CardTapSeconds));
      SetText(cardEventStruckGoldDescription,
              Format("{0}x tap value for {1} seconds", _lMod, GameVars::CardTapSeconds));
      break;
    case RandomEventType::GainMoney:
      SetText(cardEventTitle, "WINDFALL");
      // The upper bound of RandomInt is excluded, as the index into the texts above needs, so the
      // high multiplier comes up about once in four draws.
      _lMod = (main && main->RandomInt(0, 4) == 1) ? GameVars::CardBlastXHigh : GameVars::CardBlastXLow;
      SetText(cardEventWindfallAmount, Format("{0}x", _lMod));
      SetText(cardEventWindfallDescription, Format("Gain {0}x investment income instantly", _lMod));
      break;
    case RandomEventType::GainPassive:
      SetText(cardEventTitle, "MARKET SPIKE");
      _lMod = GameVars::CardPassiveX;
      // The added 1 makes the highest number of minutes reachable, because the upper bound itself
      // isn't drawn.
      _fMinutes = float(main ? main->RandomInt(GameVars::CardPassiveLowMins, GameVars::CardPassiveHighMins + 1)
                             : GameVars::CardPassiveLowMins);
      SetText(cardEventMarketSpikeAmount, Format("{0}x", _lMod));
      SetText(cardEventMarketSpikeTime, Format("{0}m", _fMinutes));
      SetText(cardEventMarketSpikeDescription, Format("Investments earn {0}x for {1} minutes", _lMod, _fMinutes));
      break;
    case RandomEventType::GainDeraravuv:
      SetText(cardEventTitle, "DERARAVUV");
      // About one draw in five gives the high amount; with no panel it is the low one.
      _lDeraravuv = (main && main->RandomInt(0, 5) == 1) ? GameVars::CardHbHigh : GameVars::CardHbLow;
      SetText(cardEventDeraravuvAmount, Format("+{0}", _lDeraravuv));
      SetText(cardEventDeraravuvDescription, Format("Gain {0} Deraravuv", _lDeraravuv));
      break;
    default:
      break;
  }
  if (CardBigIcon) SetTypeIcon(CardBigIcon, picked);
  SetText(buttonWatchLabel, "Watch");
  const bool cardMaster = main && main->_IAPCardMaster;
  // Owners of the card master purchase see the accept button in place of the watch button, so no
  // video stands between them and the reward.
  SetShownOf(buttonWatch, !cardMaster);
  SetShownOf(adReadyScript, !cardMaster);
  SetShownOf(buttonAcceptIAP, cardMaster);

  if (!isRevealed) {
    _others[0] = b;
    _others[1] = c;
    // Card 1 picked puts the others on indexes 1 and 2, card 2 puts them on 0 and 2, and card 3
    // puts them on 0 and 1.
    const int first = cardClicked == 1 ? 1 : 0;   // card index (0-based) that shows B
    const int second = cardClicked == 3 ? 1 : 2;  // and C
    SetTypeIcon(CardIcon(first), b);
    SetTypeIcon(CardIcon(second), c);
  } else {
    int k = 0;
    for (int i = 0; i < 3; ++i)
      if (i != cardClicked - 1 && k < 2) _others[k++] = lCurrentCards[size_t(i)];
  }
}

void RandomEvent::SetTypeIcon(const Handle<Sprite>& icon, RandomEventType type) {
  Sprite* sprite = icon.get();
  if (!sprite) return;
  sprite->SetSprite(GetTypeIcon(type));
  sprite->node().SetScale(type == RandomEventType::GainMoney ? 2.3f : 2.f);
}

// Shows the one detail group that matches reLastType and hides the rest, while the big icon moves
// up and rescales to make room for the texts. ResultViewCR calls it once the window changes shape.
void RandomEvent::SetExtraObjects() {
  SetShownOf(cardEventTitle, true);
  SetShownOf(goCardEventStruckGold, reLastType == RandomEventType::GainTap);
  SetShownOf(goCardEventWindfall, reLastType == RandomEventType::GainMoney);
  SetShownOf(goCardEventMarketSpike, reLastType == RandomEventType::GainPassive);
  SetShownOf(goCardEventVeriduvi, reLastType == RandomEventType::GainDeraravuv);
  if (Sprite* big = CardBigIcon.get()) {
    Tween(big->node()).Scale(GetIconScale(reLastType), 0.4f);
    Tween(big->node()).Move({0, GetIconYPos(reLastType)}, 0.4f);
  }
}

void RandomEvent::DisableCardsFront() {
  for (const Handle<CustomSpriteAnimation>* front : {&Card1Front, &Card2Front, &Card3Front})
    if (CustomSpriteAnimation* anim = front->get()) anim->mActive = false;
}

// Turns a card over by swapping the sprite on its button and showing the icon on top. The icon's
// type must be set first, as DoRandom and RevealCardsCR do.
void RandomEvent::FlipCards(int card) {
  if (Button* bg = CardBG(card).get())
    if (Sprite* back = bg->node().Get<Sprite>()) back->SetSprite(kCardFace);
  SetShownOf(CardIcon(card), true);
}

// ---- Picking ----

void RandomEvent::Click_Card(Button& sender) {
  if (_cardClicked) {
    D::LogD("Ignoring Extra Card Click");
    return;
  }
  if (!_visible) return;
  // Set before anything else happens, because a tap and a swipe can both report the same card and
  // the reward may be drawn only once.
  _cardClicked = true;
  // The card is recognised by the address of its button, and a sender that is neither card 3 nor
  // card 2 counts as card 1.
  const int pick = &sender == Card3BG.get() ? 3 : &sender == Card2BG.get() ? 2 : 1;
  // DoRandom must run before the result view and the tracking, as both read the reLastType that it
  // sets.
  DoRandom(pick);
  if (!isRevealed) {
    DisableCardsFront();
    for (int i = 0; i < 3; ++i) FlipCards(i);
  }
  ShowResultView(pick);
  if (PanelMain* main = PanelMain::InstanceIfAny()) main->StatusLabelsHideOrEnd(true);
  TrackAdInteract(MyAdState::offered);
}

void RandomEvent::ShowResultView(int pick) {
  for (int i = 0; i < 3; ++i) {
    if (Button* card = CardBG(i).get()) card->SetEnabled(false);
    Node* holder = CardHolder(i).get();
    if (!holder) continue;
    if (i == pick - 1) {
      // The picked card vanishes at once because the big card takes its place in ResultViewCR,
      // while the two others shrink away over 1.5 seconds.
      holder->SetShown(false);
      continue;
    }
    Tween(*holder).Scale(0, 1.5f).Ease(Ease::InOutQuint);
  }
  SetShownOf(cardEventTitle, false);
  if (Sprite* big = CardBigIcon.get()) {
    big->node().SetScale(reLastType == RandomEventType::GainMoney ? 5.75f : 5.f);
    big->node().SetPosition({0, 0});
  }
  SoundManager::PlaySound(SoundName::specialevent_pickcard);
  StartSequence(ResultViewCR(pick));
}

Sequence RandomEvent::ResultViewCR(int pick) {
  if (Node* group = ButtonStartGroup.get()) {
    // The callback holds a handle rather than a pointer, so a group destroyed during the slide is
    // simply skipped.
    Handle<Node> start = ButtonStartGroup;
    Tween(*group).Move(kStartGroupOff, 0.5f).Ease(Ease::Linear).OnComplete([start] {
      if (Node* node = start.get()) node->SetShown(false);
    });
  }
  // The big card rises from where the picked card lay.
  if (Node* big = CardBigParent.get()) {
    const Node* holder = CardHolder(pick - 1).get();
    // The holder's position is relative to CardsParent, so the two are added to find where the
    // picked card lay in the big card's own space.
    const Vec2 from = holder ? (CardsParent ? CardsParent->position() : Vec2{}) + holder->position() : Vec2{};
    big->SetPosition(from);
    big->SetScale(0.4f);
    big->SetShown(true);
    Tween(*big).MoveBy({0, kBigCardRise}, 0.25f);
  }
  if (Node* buttons = ButtonParent.get()) {
    buttons->SetScale(0.f);
    buttons->SetShown(true);
    // The buttons grow only after a second, together with the window's change to its result shape.
    Tween(*buttons).Scale(1, 0.5f).Delay(1);
  }
  co_await Seconds(1);
  // Closed meanwhile: a move now would replace the closing one, whose end hides the panel, and leave the panel up
  // with nothing of it to see, taking every touch.
  if (!_visible) co_return;
  if (Node* window = WindowFG.get()) Tween(*window).Move({0, 0}, 0.5f).Ease(Ease::OutQuint);
  if (Sprite* window = WindowBG.get()) {
    Tween(window->node()).Move(kResultWindowAt, 0.5f).Ease(Ease::OutQuint);
    Tween(*window).Size(kResultWindowSize, 0.5f).Ease(Ease::OutQuint);
  }
  SetShownOf(LabelParent, false);
  PlaceCloseButton(kResultWindowAt, kResultWindowSize, 0.5f);
  SetExtraObjects();
  if (Node* big = CardBigParent.get()) {
    Tween(*big).Move(kBigCardResultAt, 0.5f).Ease(Ease::OutQuint);
    Tween(*big).Scale(0.75f, 0.5f).Ease(Ease::OutQuint);
  }
}

// ---- Revealing ----

void RandomEvent::Click_Reveal() {
  // Once the cards are face up, or once one is picked, there is nothing left to buy.
  if (!_visible || isRevealed || _cardClicked) return;
  PanelMain* main = PanelMain::InstanceIfAny();
  // The balance check comes first and the spending second; if either fails, the cards stay face
  // down and nothing is revealed.
  if (!main || !main->VeriduviCheck(GameVars::HbCardReveal, true, IAPSource::CardReveal)) return;
  if (!main->DeraravuVpend(PanelMain::DeraravuVpendType::CardReveal, GameVars::HbCardReveal, true,
                           LabelRevealCost ? &LabelRevealCost->node() : nullptr))
    return;
  StartSequence(RevealCardsCR());
}

Sequence RandomEvent::RevealCardsCR() {
  // Set before the first wait, so a card picked while the others are still turning over pays what
  // was drawn for it in PullCards instead of a new draw.
  isRevealed = true;
  if (Node* group = ButtonStartGroup.get()) {
    Handle<Node> start = ButtonStartGroup;
    Tween(*group).Move(kStartGroupOff, 0.3f).Ease(Ease::Linear).OnComplete([start] {
      if (Node* node = start.get()) node->SetShown(false);
    });
  }
  if (Sprite* window = WindowBG.get()) {
    Tween(window->node()).Move({0, 0}, 0.5f).Ease(Ease::OutQuint);
    Tween(*window).Size({window->size().x, kRevealedWindowHeight}, 0.5f).Ease(Ease::OutQuint);
  }
  DisableCardsFront();
  co_await Seconds(0.3f);
  // The cards turn one after the other, at about 0.3, 0.6 and 0.9 seconds. The size test guards
  // against a list shorter than three.
  for (int i = 0; i < 3 && i < int(lCurrentCards.size()); ++i) {
    SoundManager::PlaySound(SoundName::POPMouth1);
    SetTypeIcon(CardIcon(i), lCurrentCards[size_t(i)]);
    FlipCards(i);
    co_await Seconds(0.3f);
  }
}

// ---- Collecting ----

void RandomEvent::Click_WatchVideo() {
  if (!_visible || !_cardClicked || processedResult) return;
  // One request at a time; OnVideoDone and CloseWindow both clear the flag.
  if (_isRequestingVideo) {
    D::LogD("Ignoring Attempt");
    return;
  }
  TryShowVideo();
}

void RandomEvent::TryShowVideo() {
  _isRequestingVideo = true;
  SetShownOf(buttonWatch, false);
  SetShownOf(buttonStartingAd, true);
  TrackAdInteract(MyAdState::started);
  VideoMediation* ads = VideoMediation::InstanceIfAny();
  if (!ads) {
    // A missing ad service takes the same path as a failed video, so the player gets the message
    // and the watch button back.
    OnVideoDone(-1);
    return;
  }
  // The video can outlast this object, so the callback checks a handle before it reports the
  // result.
  Handle<RandomEvent> self(this);
  ads->ShowVideo(MyAdLocation::cardEvent, MyVideoProviders::all, [self](int result) {
    if (self) self->OnVideoDone(result);
  });
}

void RandomEvent::OnVideoDone(int result) {
  if (PanelMain* main = PanelMain::InstanceIfAny()) main->EventEnsureTime(5);
  _isRequestingVideo = false;
  // The request flag is already cleared, but a result that arrives after the window closed changes
  // no buttons.
  if (!_visible) return;
  // Only a result of 1 counts as watched; all others, including the -1 for a missing service, lead
  // to the failure message.
  if (result == 1) {
    TrackAdInteract(MyAdState::completed);
    MySettings::Save(SaveKeys::premiumVideoCount, _PremiumVideoCount() + 1);
    SetShownOf(buttonStartingAd, false);
    SetShownOf(buttonWatch, false);
    // The visible collect button is itself the proof that the video was watched, as Click_Collect
    // tests for it. The close button goes away, so the earned reward can't be declined by mistake.
    SetShownOf(buttonCollect, true);
    SetShownOf(buttonX, false);
    SoundManager::PlaySound(SoundName::fanfare2);
    if (Node* window = WindowFG.get()) {
      window->SetScale(0.f);
      Tween(*window).Scale(1, 0.75f).Ease(Ease::OutBounce);
    }
    return;
  }
  TrackAdInteract(MyAdState::failed);
  VideoMediation* ads = VideoMediation::InstanceIfAny();
  PopupWindow::Show(PopupWindowStyle::Phone, "OOPS", ads ? ads->LastErrorString() : std::string(), "", "", "OK", "",
                    PopupAction(*this, [this](int, std::string) {
                      SetShownOf(buttonStartingAd, false);
                      // The watch button returns when the message is closed, unless the event has
                      // ended or been paid in the meantime.
                      SetShownOf(buttonWatch, _visible && !processedResult);
                    }));
}

void RandomEvent::Click_Collect() {
  // Only a watched video lets the collect button show; a press before the pick would pay the last event.
  if (!_visible || !_cardClicked || !buttonCollect || !buttonCollect->shown_self()) return;
  PreProcessResult();
}

void RandomEvent::Click_CardMasterSkipDouble() {
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!_visible || !_cardClicked || !main || !main->_IAPCardMaster) return;
  SoundManager::PlaySound(SoundName::fanfare1_alt);
  PreProcessResult();
}

void RandomEvent::SkipOrDoubleNow() {
  if (!_visible || !_cardClicked) return;
  PreProcessResult();
}

void RandomEvent::Click_Continue() {
  if (!_visible || !_cardClicked || _isRequestingVideo) return;
  PreProcessResult();
}

void RandomEvent::PreProcessResult() {
  // The window stays up when ProcessResult returns false, which happens for the tap reward: there
  // the answer to its popup closes it.
  if (ProcessResult()) CloseWindow();
}

bool RandomEvent::ProcessResult() {
  // The reward is paid once per event. A repeated call reports true, so the caller still closes
  // the window.
  if (processedResult) return true;
  processedResult = true;
  PanelMain* main = PanelMain::InstanceIfAny();
  SpeechBubble* speech = SpeechBubble::InstanceIfAny();
  switch (reLastType) {
    case RandomEventType::GainTap: {
      SoundManager::PlaySound(SoundName::fanfare1_alt);
      PopupWindow::Show(PopupWindowStyle::NoSkip, "FINGERS READY?", "Tap START when ready!", "", "SKIP", "", "START!",
                        PopupAction(*this, [this](int button, std::string) { OnFingersReady(button); }));
      // The buff would run down while the player reads, so it isn't started here; OnFingersReady
      // starts it when START! is pressed.
      return false;
    }
    case RandomEventType::GainMoney:
      if (speech) speech->CharEventResponse(true, _currentEntry.CharResponse);
      if (main)
        main->SpawnCoin(CoinSourceType::CardEvent, PanelMain::SpawnMode::spawnCoins, _lMod, nullptr, 0, true, false);
      SoundManager::PlaySound(SoundName::fanfare1_alt);
      return true;
    case RandomEventType::GainPassive:
      if (speech) speech->CharEventResponse(true, _currentEntry.CharResponse);
      SoundManager::PlaySound(SoundName::fanfare1_alt);
      // The buff takes seconds, so 5 minutes become 300.
      if (main) main->BuffStartPassive(_fMinutes * 60, int(_lMod), false);
      return true;
    case RandomEventType::GainDeraravuv:
      SpeechBubble::Show(_currentEntry.CharResponse, 0, false, 10);
      SoundManager::PlaySound(SoundName::fanfare1_alt);
      if (main)
        main->SpawnCoin(CoinSourceType::CardEvent, PanelMain::SpawnMode::spawnVeriduvi, _lDeraravuv, nullptr, 0, true,
                        false);
      return true;
    default:
      return true;
  }
}

void RandomEvent::OnFingersReady(int button) {
  // SKIP, the close button and the back key all forfeit the buff.
  CloseWindow();
  // Button 3 is START!, the last of the popup's three button texts.
  if (button != 3) return;
  if (PanelMain* main = PanelMain::InstanceIfAny()) main->BuffStartTap(_fMinutes * 60, float(_lMod));
}

// ---- Declining and closing ----

void RandomEvent::Click_Nah() {
  if (!_visible) return;
  TrackAdInteract(MyAdState::declined);
  CloseWindow();
}

void RandomEvent::Click_DontPlay() {
  if (!_visible) return;
  PopupWindow::Show(PopupWindowStyle::Main, "", "Are you sure you wish to forfeit playing the cards?", "", "NAH", "",
                    "YES!", PopupAction(*this, [this](int button, std::string) {
                      // The answer can come after a card was picked or the event ended, so both
                      // are tested again before closing.
                      if (button == 3 && _visible && !_cardClicked) CloseWindow();
                    }));
}

void RandomEvent::Click_X() {
  // After a pick the close button declines the reward at once and reports it; before the pick it
  // asks for confirmation first.
  if (_cardClicked)
    Click_Nah();
  else
    Click_DontPlay();
}

void RandomEvent::CloseWindow() {
  // Cleared even when the window is already closed, so an unfinished request can't block the watch
  // button of the next event.
  _isRequestingVideo = false;
  if (!_visible) return;
  PanelMain* main = PanelMain::InstanceIfAny();
  const bool tapBuff = main && main->_currentTapBuff != BuffTapType::none;
  // During a tap buff the shipping box stays hidden, and the next waiting popup at the end of this
  // method is held back as well.
  if (!tapBuff) ShippingBox::SetVisible(true);
  if (main) main->EventResetTimer(0);
  // Cleared before the slide starts, because ResultViewCR reads it after its wait and must not
  // move the window any more.
  _visible = false;
  SetShownOf(BGTint, false);
  if (Node* window = WindowFG.get()) {
    Handle<Node> panel = Panel;
    // The panel is hidden only at the end of the slide, so the window can be seen leaving while it
    // shrinks and makes one full turn.
    Tween(*window).MoveBy({-800, 0}, 0.5f).Ease(Ease::Linear).OnComplete([panel] {
      if (Node* node = panel.get()) node->SetShown(false);
    });
    Tween(*window).Scale(0, 0.5f).Ease(Ease::Linear);
    Tween(*window).Rotate(window->rotation() - 360, 0.5f).Ease(Ease::Linear);
  } else {
    SetShownOf(Panel, false);
  }
  if (main) main->StatusLabelsHideOrEnd(false);
  if (!tapBuff) PopupWindow::ShowNext();
}

// Reports a step of the offer with the kind and size of the current reward: the multiplier for a
// windfall, the minutes for a passive buff, the amount for Deraravuv and 0 for a tap buff. It
// needs the reLastType set by a pick; a type with no reward kind reports nothing.
void RandomEvent::TrackAdInteract(MyAdState state) {
  QuorvelRewardType kind;
  double amount;
  switch (reLastType) {
    case RandomEventType::GainTap:
      kind = QuorvelRewardType::TapBuff;
      amount = 0;
      break;
    case RandomEventType::GainMoney:
      kind = QuorvelRewardType::CoinBlast;
      amount = double(_lMod);
      break;
    case RandomEventType::GainPassive:
      kind = QuorvelRewardType::PassiveBuff;
      amount = _fMinutes;
      break;
    case RandomEventType::GainDeraravuv:
      kind = QuorvelRewardType::Veriduvi;
      amount = double(_lDeraravuv);
      break;
    default:
      return;
  }
  QuorvelAnalytics::TrackAdInteract(CurrentEra(), MyAdLocation::cardEvent, state, kind, amount, 0);
}

// Logs how often each type comes up in 48 draws. They are taken from the live bag without the
// IsAcceptable filter, so running this moves the real event's draw order on. The nine counters
// need each type's number to lie between 0 and 8.
void RandomEvent::SpawnSimulation() {
  int counts[9] = {};
  for (int i = 0; i < 48; ++i) ++counts[int(_typeShuffleBag->Next())];
  for (int t = 0; t < 9; ++t) D::LogD("{0} = {1}", EnumName(RandomEventType(t)), counts[t]);
  D::LogD("************");
}

}  // namespace gh
