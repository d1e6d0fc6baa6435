// The card event. Every few minutes of play the controller offers one; a cards icon waits in the HUD (RandomCardsIcon)
// and a tap on it opens this popup with three face-down cards. The player picks one, by tapping it or swiping it up;
// the cards turn over and the picked card's reward shows big with its numbers: a tap buff (STRUCK GOLD), a coin
// windfall (WINDFALL), an investment buff (MARKET SPIKE) or Deraravuv (DERARAVUV). A rewarded video collects it, or,
// once Card Master is owned, a press at once. For 3 Deraravuv the player may turn all three over before picking.
//
// Every card pays exactly what it showed, once, however it is collected; presses that come twice, too early or after
// the event was paid are ignored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/shuffle_bag.h"
#include "core/singleton.h"
#include "data/random_events/random_event_type.h"
#include "engine/base/math.h"
#include "engine/scene/handle.h"

namespace gh {

class Button;
class CustomSpriteAnimation;
class Label;
class Sprite;
enum class MyAdState : int32_t;

struct RandomEventEntry {
  RandomEventType type = RandomEventType::none;
  std::string desc;          // the row's headline; shown nowhere
  std::string CharResponse;  // what the character says about it
};

// The drawn cards' tickets: over each run of 52 draws, 17 windfalls, 15 market spikes, 15 struck golds, 5 Deraravuv.
inline constexpr std::pair<RandomEventType, int> kCardTickets[] = {{RandomEventType::GainMoney, 17},
                                                                   {RandomEventType::GainPassive, 15},
                                                                   {RandomEventType::GainTap, 15},
                                                                   {RandomEventType::GainDeraravuv, 5}};

class RandomEvent : public Singleton<RandomEvent> {
 public:
  // The card window is laid out in units of this many interface units.
  static constexpr float kWindowUnit = 2.5f;
  static bool isVisible();
  static int _PremiumVideoCount();
  static bool isTypePositive(RandomEventType type) { return int(type) >= 5 && int(type) <= 8; }
  static std::string GetTypeIcon(RandomEventType type);
  static float GetIconYPos(RandomEventType type);
  static float GetIconScale(RandomEventType type);

  // ---- Scene parts, set by the screen ----
  Handle<Node> Panel, BGTint, WindowFG;
  Handle<Sprite> WindowBG;
  Handle<Button> Card1BG, Card2BG, Card3BG;
  Handle<Sprite> Card1Icon, Card2Icon, Card3Icon;
  Handle<Node> CardHolder1, CardHolder2, CardHolder3;
  Handle<CustomSpriteAnimation> Card1Front, Card2Front, Card3Front;  // the face-down shimmer
  Handle<Node> CardBigParent;
  Handle<Sprite> CardBigIcon;
  Handle<Node> CardsParent, ButtonParent, LabelParent, ButtonStartGroup;
  Handle<Label> LabelHbCost, LabelRevealCost, cardEventTitle;
  Handle<Label> cardEventStruckGoldBase, cardEventStruckGoldTime, cardEventStruckGoldDescription;
  Handle<Label> cardEventWindfallAmount, cardEventWindfallDescription;
  Handle<Label> cardEventMarketSpikeAmount, cardEventMarketSpikeTime, cardEventMarketSpikeDescription;
  Handle<Label> cardEventDeraravuvAmount, cardEventDeraravuvDescription;
  Handle<Node> goCardEventStruckGold, goCardEventWindfall, goCardEventMarketSpike, goCardEventVeriduvi;
  Handle<Node> buttonWatch, buttonStartingAd, buttonCollect, buttonX, buttonAcceptIAP, adReadyScript;
  Handle<Label> buttonWatchLabel;

  // ---- State ----
  std::vector<RandomEventEntry> lEvents;
  std::vector<RandomEventType> lCurrentCards;
  RandomEventType reLastType = RandomEventType::none;
  RandomEventEntry _currentEntry;
  int64_t _lMod = 500;
  float _fMinutes = 1;
  int64_t _lDeraravuv = 3;
  int _InvestTypesOwned = 0;
  bool isRevealed = false, processedResult = false, _cardClicked = false, _isRequestingVideo = false;
  RandomEventType pickedType = RandomEventType::none;

  void Setup() override;
  void Start() override;

  // The controller's event timer: offers an event through the HUD icon while a video can be shown.
  void Show();
  // Opens the popup; the icon's tap.
  void ShowReal();
  void OnEraChange();
  // Collects at once (Card Master bought while the popup shows).
  void SkipOrDoubleNow();
  bool IsVideoAvailable() const;

  // The screen's handlers.
  void Click_Card(Button& sender);
  void Click_Reveal();
  void Click_WatchVideo();
  void Click_Collect();
  void Click_CardMasterSkipDouble();
  void Click_Nah();
  void Click_DontPlay();
  void Click_Continue();
  // The window's close button: forfeits before a pick, declines after.
  void Click_X();

  // Developer aid: 48 draws from the bag, counted in the log.
  void SpawnSimulation();

  // ---- Steps, open for tests ----
  void CreateRandomEntries();
  void PullCards();
  void GetHighestInvestment();
  RandomEventType GetRandomType(bool bMainCard);
  void DoRandom(int cardClicked);
  // Pays the picked card once; true when the pay-out is complete (all but the tap buff, which waits for its popup).
  bool ProcessResult();
  ShuffleBag<RandomEventType>& typeShuffleBag() { return *_typeShuffleBag; }
  // The two cards that were not picked, as the last pick turned them over.
  RandomEventType otherCard(int i) const { return _others[i]; }

 private:
  void ResetObjects();
  std::vector<RandomEventEntry> MakeListOfType(RandomEventType type) const;
  bool IsAcceptable(RandomEventType type) const;
  void SetTypeIcon(const Handle<Sprite>& icon, RandomEventType type);
  void SetExtraObjects();
  void FlipCards(int card);
  void DisableCardsFront();
  void ShowResultView(int pick);
  void PlaceCloseButton(Vec2 windowAt, Vec2 windowSize, float seconds);
  void TryShowVideo();
  void OnVideoDone(int result);
  void TrackAdInteract(MyAdState state);
  void PreProcessResult();
  void OnFingersReady(int button);
  void CloseWindow();
  Sequence crPopupWindowAnimate();
  Sequence RevealCardsCR();
  Sequence ResultViewCR(int pick);
  const Handle<Button>& CardBG(int i) const;
  const Handle<Sprite>& CardIcon(int i) const;
  const Handle<Node>& CardHolder(int i) const;

  std::optional<ShuffleBag<RandomEventType>> _typeShuffleBag;
  RandomEventType _others[2] = {RandomEventType::none, RandomEventType::none};
  bool _visible = false;
  bool _passiveBuffRunning = false;  // read once at the start of a draw
};

}  // namespace gh
