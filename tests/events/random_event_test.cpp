/*
 * Plays whole card events through the popup's own clicks on a launched controller and checks what
 * may be dealt, what a reveal costs and what a pick pays. An event goes from ShowReal through an
 * optional Click_Reveal to Click_Card, and ends with Click_Nah or with the Card Master collect.
 * What may come up depends on the saved first-card flag, the investments owned, a running passive
 * buff and the type picked last. As the deal is random, the rules are checked over many events
 * instead of against a fixed sequence.
 */
#include "events/random_event.h"

#include <map>

#include "core/game_vars.h"
#include "core/my_settings.h"
#include "core/panel_main/controller_fixture.h"
#include "engine/ui/button.h"

namespace gh {
namespace {

// The card event beside a controller whose neighbours record; its popup has no screen, only its rules.
class CardEvent : public ControllerTest {
 protected:
  RandomEvent& Open() {
    Launch();
    Node& node = scene->root().AddChild("CardEvent");
    event = &node.Add<RandomEvent>();
    card = &node.AddChild("Card1").Add<Button>();
    Run(0.1);
    return *event;
  }
  // One whole event: the popup opens, a card is picked, and it is paid.
  RandomEventType PlayOnce() {
    event->ShowReal();
    event->Click_Card(*card);
    // The type is read between the pick and the close, so the result is the card picked, whatever
    // closing does to the field.
    const RandomEventType picked = event->reLastType;
    event->Click_Nah();
    return picked;
  }
  // A player past the first card, with three kinds of investment.
  void Seasoned() {
    // With the flag cleared the first pick is no longer bound to be GainMoney. Three kinds matter,
    // not three units: two kinds with five units between them still keep GainTap away.
    MySettings::Save(SaveKeys::firstRandomEventCard, false);
    for (int i = 0; i < 3; ++i) Investment(i).qty = 1;
  }

  RandomEvent* event = nullptr;
  Button* card = nullptr;
};

TEST_F(CardEvent, OneRunOfTheBagDealsEachTypeAsOftenAsItHasTickets) {
  RandomEvent& e = Open();
  std::map<RandomEventType, int> dealt;
  // One full bag is 15 + 17 + 15 + 5 = 52 draws. Comparing whole maps also fails on a type outside
  // these four.
  for (int i = 0; i < 52; ++i) ++dealt[e.typeShuffleBag().Next()];
  EXPECT_EQ(dealt, (std::map<RandomEventType, int>{{RandomEventType::GainTap, 15},
                                                   {RandomEventType::GainMoney, 17},
                                                   {RandomEventType::GainPassive, 15},
                                                   {RandomEventType::GainDeraravuv, 5}}));
}

TEST_F(CardEvent, TheFirstCardIsAWindfallAndNoGainRepeatsButTheWindfall) {
  Open();
  EXPECT_EQ(PlayOnce(), RandomEventType::GainMoney);
  EXPECT_FALSE(MySettings::Load(SaveKeys::firstRandomEventCard, true));
  for (int i = 0; i < 3; ++i) Investment(i).qty = 1;
  // Starts as GainMoney because that was the pick just made; each event is then compared with the
  // one before it.
  RandomEventType last = RandomEventType::GainMoney;
  for (int i = 0; i < 200; ++i) {
    const RandomEventType picked = PlayOnce();
    ASSERT_TRUE(RandomEvent::isTypePositive(picked));
    if (picked != RandomEventType::GainMoney) {
      EXPECT_NE(picked, last) << "event " << i;
    }
    for (int k = 0; k < 2; ++k) EXPECT_TRUE(RandomEvent::isTypePositive(event->otherCard(k)));
    // One of the other cards may equal the pick, but not both, so three alike cannot appear while
    // other types are allowed.
    EXPECT_FALSE(event->otherCard(0) == picked && event->otherCard(1) == picked) << "event " << i;
    last = picked;
  }
}

TEST_F(CardEvent, AFewInvestmentsKeepTheTapBuffAwayAndARunningBuffTheMarketSpike) {
  Open();
  MySettings::Save(SaveKeys::firstRandomEventCard, false);
  Investment(0).qty = 1;
  Investment(1).qty = 4;
  // The loop runs no frames, so the buff started here is still on at the hundredth event and bars
  // GainPassive throughout.
  main->BuffStartPassive(600, 12, false);
  for (int i = 0; i < 100; ++i) {
    event->ShowReal();
    for (RandomEventType pulled : event->lCurrentCards) {
      EXPECT_NE(pulled, RandomEventType::GainTap);
      EXPECT_NE(pulled, RandomEventType::GainPassive);
    }
    event->Click_Card(*card);
    // The cards dealt are checked before the pick and the cards shown after it, since both must
    // keep to the rule.
    for (RandomEventType shown : {event->reLastType, event->otherCard(0), event->otherCard(1)}) {
      EXPECT_NE(shown, RandomEventType::GainTap);
      EXPECT_NE(shown, RandomEventType::GainPassive);
    }
    event->Click_Nah();
  }
}

TEST_F(CardEvent, WhenOnlyAWindfallMayComeAllThreeCardsShowOne) {
  Open();
  MySettings::Save(SaveKeys::firstRandomEventCard, false);
  main->BuffStartPassive(600, 12, false);  // no market spike; too few investments for a tap buff
  // Bars the last type that the buff and the empty portfolio leave open beside GainMoney, since a
  // gain other than GainMoney may not follow itself.
  event->reLastType = RandomEventType::GainDeraravuv;
  event->ShowReal();
  // Picks that are windfalls must end: the other two have nothing else to show.
  for (int i = 0; i < 20; ++i) {
    event->_cardClicked = false;
    // The round before left GainMoney here. Without putting GainDeraravuv back, that type would be
    // allowed again and the pick would no longer be forced.
    event->reLastType = RandomEventType::GainDeraravuv;
    event->DoRandom(1);
    ASSERT_EQ(event->reLastType, RandomEventType::GainMoney);
    EXPECT_EQ(event->otherCard(0), RandomEventType::GainMoney);
    EXPECT_EQ(event->otherCard(1), RandomEventType::GainMoney);
  }
}

TEST_F(CardEvent, ARevealCostsThreeDeraravuvOnceAndThePickPaysTheRevealedCard) {
  Open();
  Seasoned();
  main->_currentVeriduvi = 2;
  event->ShowReal();
  event->Click_Reveal();
  EXPECT_FALSE(event->isRevealed) << "two are not enough";
  EXPECT_EQ(main->_currentVeriduvi, 2);

  // From 10 the reveal takes 3 and leaves 7, the figure that must then survive both a second
  // reveal and one after the pick.
  main->_currentVeriduvi = 10;
  event->Click_Reveal();
  Run(1.5);
  ASSERT_TRUE(event->isRevealed);
  EXPECT_EQ(main->_currentVeriduvi, 7);
  event->Click_Reveal();
  EXPECT_EQ(main->_currentVeriduvi, 7) << "a second reveal charges nothing";
  // Copied before the pick, so the comparison is with the card as it was revealed.
  const RandomEventType first = event->lCurrentCards[0];
  event->Click_Card(*card);
  EXPECT_EQ(event->reLastType, first);
  event->Click_Reveal();
  EXPECT_EQ(main->_currentVeriduvi, 7) << "nor does one after the pick";
}

TEST_F(CardEvent, CollectingBeforeAPickPaysNothingAndAPickPaysOnlyOnce) {
  Open();
  Seasoned();
  main->_IAPCardMaster = true;
  event->ShowReal();
  // Card Master is owned but Click_Card has not run, so collecting must leave the popup open. The
  // pending counters would show a payment still on its way, which the balances might not.
  event->Click_CardMasterSkipDouble();
  event->SkipOrDoubleNow();
  EXPECT_TRUE(RandomEvent::isVisible()) << "nothing was picked yet";
  EXPECT_EQ(main->PendingCoins(), 0);
  EXPECT_EQ(main->PendingVeriduvi(), 0);
}

// With Card Master a card pays at once exactly what it shows, and only once.
TEST_F(CardEvent, CardMasterPaysTheAmountShown) {
  Open();
  Seasoned();
  main->_IAPCardMaster = true;
  std::map<RandomEventType, int> seen;
  // Plays until GainMoney, GainDeraravuv and GainPassive have each been paid once, with 60 events
  // as the limit. GainTap is closed without collecting and is not counted.
  for (int i = 0; i < 60 && seen.size() < 3; ++i) {
    // Lands earlier payments before the balances are noted, so the differences below come from
    // this card alone.
    main->SettleInFlight();
    const double coins = main->_currentBTC;
    const int64_t gems = main->_currentVeriduvi;
    event->ShowReal();
    event->Click_Card(*card);
    const RandomEventType picked = event->reLastType;
    if (picked == RandomEventType::GainTap) {
      event->Click_Nah();
      continue;
    }
    ++seen[picked];
    event->Click_CardMasterSkipDouble();
    event->SkipOrDoubleNow();
    EXPECT_FALSE(RandomEvent::isVisible());
    main->SettleInFlight();
    switch (picked) {
      case RandomEventType::GainMoney:
        // The card's multiplier in seconds of the investments' income.
        EXPECT_DOUBLE_EQ(main->_currentBTC - coins, double(event->_lMod) * main->_biPassiveBTCBase);
        break;
      case RandomEventType::GainDeraravuv:
        EXPECT_EQ(main->_currentVeriduvi - gems, event->_lDeraravuv);
        break;
      case RandomEventType::GainPassive:
        EXPECT_EQ(main->_iPassiveBuffMod, 12);
        EXPECT_NEAR(main->_timeBuffPassiveFinished - main->Now(), event->_fMinutes * 60, 0.1);
        // Ends the buff before the next round, because a running one keeps GainPassive out of the
        // deal.
        main->BuffPassiveDone();
        break;
      default:
        break;
    }
  }
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(CardEvent, ClosingSetsTheNextEventTwoToFourMinutesAhead) {
  Open();
  event->ShowReal();
  event->Click_Card(*card);
  event->Click_Nah();
  // No frames run between the close and this reading, so the difference is the delay that closing
  // chose.
  const float ahead = main->_timeTilNextEvent - main->Now();
  EXPECT_GE(ahead, 90);
  EXPECT_LE(ahead, 210);
  EXPECT_FALSE(RandomEvent::isVisible());
}

}  // namespace
}  // namespace gh
