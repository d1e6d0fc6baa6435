/*
 * Plays reward e-mails from envelope to payout on the screen that EmailTest builds. An e-mail is
 * forced and spawned, its envelope pressed, and its popup answered by button number; balances,
 * saved settings and the next spawn time then show the result. Other tests call PayPrize, the
 * share queue or the news callbacks directly. Scene time moves only when a test runs it, so
 * payouts and popups need a Run, Settle or Answer before they are checked.
 */
#include "events/email_rewards.h"

#include <map>
#include <thread>
#include <vector>

#include "email_fixture.h"

namespace gh {
namespace {

using Type = EmailRewards::EmailTypes;
using Prize = EmailRewards::EmailRewardPrize;
using State = EmailRewards::EmailState;

class Emails : public EmailTest {
 protected:
  // Opens the envelope on screen: the "NEW EMAIL" popup, or the payout of a REWARD e-mail.
  void Press() {
    // OnPress ignores a press that comes right after a tap, so the idle timer is set to a full
    // second first.
    main->_timeIdleTimer = 1;
    email->OnPress(true);
    Settle();
  }
  // Coins per second of investments; the worth of one Veriduvi follows it.
  void Passive(double perSecond) {
    Investment().qty = perSecond > 0 ? 1 : 0;
    Investment().value = perSecond;
    // Callers read GetVeriduviBTCConversion straight afterwards with no frame in between, so the
    // income is worked out here.
    main->CalculatePassiveBTC();
  }
  std::string Task() const { return email->_LabelTask->text(); }
  std::string From() const { return email->_LabelFrom->text(); }
};

TEST_F(Emails, EveryTypeOpensWithItsTaskItsButtonAndItsPrize) {
  Open();
  // The prizes that come out of the bag. The other types have one fixed prize, so their lists hold
  // a single entry.
  const std::vector<Prize> drawn{Prize::tapbuff, Prize::coinblast, Prize::hb1};
  struct Case {
    Type type;
    const char* task;
    const char* confirm;
    std::vector<Prize> prizes;
    const char* from = nullptr;  // types with a sender of their own
  } cases[] = {
      {Type::video, "Watch a Video", "WATCH!", drawn},
      {Type::banner, "View a Banner Ad", "VIEW!", drawn},
      {Type::invitesocialnet, "Invite Facebook Friends to Play", "SURE!", {Prize::hb2}},
      {Type::push, "Enable Push Notifications", "SURE!", {Prize::hb5}},
      {Type::tivvetnews, "Show Tivvet News", "SHOW!", {Prize::coinblast}, "From:\nTivvetson Studios"},
      {Type::share, "Share a Selfie", "SURE!", {Prize::coinblast}, "From:\nA Friend"},
      {Type::interstitial, "View an Ad", "VIEW!", drawn},
      {Type::quorvelnews, "Read Quorvel News", "READ!", {Prize::coinblast}, "From:\nQuorvel Games"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.type));
    Spawn(c.type);
    EXPECT_EQ(email->_LabelAction->text(), "OPEN");
    Press();
    EXPECT_EQ(email->state(), State::open);
    EXPECT_EQ(Title(), "NEW EMAIL");
    EXPECT_EQ(Task(), c.task);
    EXPECT_EQ(Caption(1), "DELETE");
    EXPECT_EQ(Caption(3), c.confirm);
    // For a drawn type the prize may be any of the three; how often each comes up is checked by
    // the next test.
    EXPECT_NE(std::find(c.prizes.begin(), c.prizes.end(), email->currentPrize()), c.prizes.end());
    if (c.from)
      EXPECT_EQ(From(), c.from);
    else
      EXPECT_TRUE(From().starts_with("From:\n")) << "a sender from the era's e-mail texts";
    // Deleting also clears the way for the next pass: Spawn needs a state in which a new envelope
    // can appear.
    Answer(1);  // DELETE
    EXPECT_EQ(email->state(), State::none);
    // Answer runs a second after the click, so this bound is one below the 135 seconds that are
    // the shortest wait.
    EXPECT_GT(email->nextSpawnTime(), float(scene->time()) + 134) << "the next e-mail comes later";
  }
  // Opening the push and invite e-mails is enough to record their prompts; both were deleted
  // without being accepted.
  EXPECT_TRUE(MySettings::Load(SaveKeys::emailPushPrompt, false));
  EXPECT_TRUE(MySettings::Load(SaveKeys::emailInvitePrompt, false));
  EXPECT_EQ(MySettings::Load(SaveKeys::emailPushPromptCount, 0), 1);
  EXPECT_EQ(MySettings::Load(SaveKeys::tutorialEmailOpenText, 0), 2) << "the hint counts two openings at most";
}

TEST_F(Emails, EachHundredEmailsOpenedDrawTheBagsTicketsExactly) {
  Open();
  // A hundred openings use up the bag's 77 + 20 + 3 tickets. The second cycle shows that it is
  // refilled with the same ones.
  for (int cycle = 0; cycle < 2; ++cycle) {
    std::map<Prize, int> drawn;
    for (int i = 0; i < 100; ++i) {
      main->_timeIdleTimer = 1;
      // A type with a drawn prize has to be forced, since one with a fixed prize would give the
      // same result each time.
      email->ForceNext(Type::video);
      email->SpawnEmail();
      email->OnPress(true);
      // The prize is settled when the envelope is opened, so it can be read before any popup has
      // been answered.
      ++drawn[email->currentPrize()];
      // Drops this opening's popup unanswered, so that none pile up over the hundred rounds and
      // nothing is paid.
      PopupWindow::CloseAll();
    }
    EXPECT_EQ(drawn, (std::map<Prize, int>{{Prize::coinblast, 77}, {Prize::tapbuff, 20}, {Prize::hb1, 3}}));
  }
}

TEST_F(Emails, EveryPrizePaysWhatItsPopupPromises) {
  Open();
  struct Case {
    Type type;
    const char* title;
  } titles[] = {{Type::video, "VIDEO REWARD"},
                {Type::banner, "BANNER REWARD"},
                {Type::tivvetnews, "NEWS REWARD"},
                {Type::quorvelnews, "NEWS REWARD"},
                {Type::share, "SHARE REWARD"},
                {Type::interstitial, "AD REWARD"},
                {Type::push, "REWARD"},
                {Type::invitesocialnet, "REWARD"}};
  for (const Case& c : titles) {
    // Pays directly, without an envelope: the type picks the popup's title and the prize picks
    // what is paid.
    email->PayPrize(c.type, Prize::hb1);
    Settle();
    EXPECT_EQ(Title(), c.title);
    Answer(2);
  }
  // Rewards reach the balance some time after OK, so the game runs on before it is read.
  Run(3);
  // The balance starts at 1, and the eight types above paid one each.
  EXPECT_EQ(main->_currentVeriduvi, 1 + 8) << "one Veriduvi for each";

  struct Hb {
    Prize prize;
    int64_t paid;
  } hbs[] = {{Prize::hb2, 2}, {Prize::hb5, 5}};
  for (const Hb& h : hbs) {
    const int64_t before = main->_currentVeriduvi;
    email->PayPrize(Type::push, h.prize);
    Settle();
    EXPECT_EQ(popup->LabelContent->text(), "Thank you!\n\nTap OK for reward.");
    Answer(2);
    Run(3);
    EXPECT_EQ(main->_currentVeriduvi - before, h.paid);
  }

  // A coin value is the Veriduvi worth of the moment the e-mail opened; a coin blast that of the payout.
  Passive(10);
  const double atOpening = main->GetVeriduviBTCConversion();
  Spawn(Type::video);
  Press();
  // The e-mail is deleted, but the worth noted when it was opened stays behind for the coinvalue
  // prize below.
  Answer(1);
  // Without income the worth of a Veriduvi falls, which sets the two moments apart. It also keeps
  // this investment's earnings out of the balance differences below.
  Passive(0);
  const double atPayout = main->GetVeriduviBTCConversion();
  // With equal values the loop could not tell which moment a prize was paid by.
  ASSERT_GT(atOpening, atPayout);
  for (auto [prize, worth] : {std::pair{Prize::coinvalue, atOpening}, std::pair{Prize::coinblast, atPayout}}) {
    const double before = main->_currentBTC;
    email->PayPrize(Type::video, prize);
    Settle();
    Answer(2);
    Run(4);
    // Coins still on their way would be missing from the balance, so all must have landed before
    // it is compared.
    EXPECT_EQ(main->CoinsInFlight(), 0);
    EXPECT_NEAR(main->_currentBTC - before, worth, 1) << int(prize);
  }

  // The tap buff asks first; SKIP forfeits it and a tap outside the popup does not close it.
  email->PayPrize(Type::video, Prize::tapbuff);
  Settle();
  EXPECT_EQ(popup->LabelContent->text(),
            "You will receive 50 TIMES your current Per Tap value for the next 20 seconds!");
  popup->Click_CloseOutsideWindow();
  Run(1);
  ASSERT_TRUE(PopupWindow::isVisible());
  // Button 1 is SKIP here, and no buff may be left behind. The prize is then paid anew and
  // accepted with button 3.
  Answer(1);
  EXPECT_EQ(main->_currentTapBuff, BuffTapType::none);
  email->PayPrize(Type::video, Prize::tapbuff);
  Settle();
  Answer(3);
  EXPECT_NE(main->_currentTapBuff, BuffTapType::none);
  EXPECT_FLOAT_EQ(main->_currentTapBuffModifier, 50);

  email->PayPrize(Type::video, Prize::none);
  Settle();
  EXPECT_FALSE(PopupWindow::isVisible()) << "no prize, no popup";
}

TEST_F(Emails, AShareIsQueuedFromVersionOnePointFiveAndAtMostHourlyUnlessTheCharacterWasSaved) {
  Open();
  main->_softwareVersion.Version = 1.4f;
  // Even a saved character, which gets past the hourly limit further down, does not get past the
  // version.
  email->SpawnQueueShare(1, true);
  EXPECT_FALSE(email->isShareQueued()) << "too early in the game";

  main->_softwareVersion.Version = 1.5f;
  email->SpawnQueueShare(3, false);  // a room item popped in
  ASSERT_TRUE(email->isShareQueued());
  EXPECT_FLOAT_EQ(email->nextSpawnTime(), float(scene->time()) + 3);
  // The saved time of the last prompt shows whether a later call was accepted: a refused one
  // leaves it as it was.
  const int asked = MySettings::Load(SaveKeys::lastSelfiePrompt, 0);
  n->Advance(600);
  email->SpawnQueueShare(3, false);
  EXPECT_EQ(MySettings::Load(SaveKeys::lastSelfiePrompt, 0), asked) << "a second pop-in within the hour";
  // Only ten minutes have gone by, yet this call is accepted. The prompt time moves on by those
  // 600 seconds and the spawn is set to one second from now.
  email->SpawnQueueShare(1, true);  // the character was saved
  EXPECT_EQ(MySettings::Load(SaveKeys::lastSelfiePrompt, 0), asked + 600);
  EXPECT_FLOAT_EQ(email->nextSpawnTime(), float(scene->time()) + 1);

  Run(1.2);
  ASSERT_EQ(email->state(), State::visible);
  EXPECT_EQ(email->currentType(), Type::share);
  Press();
  // Opening the share e-mail takes it off the queue; until then the flag stays set.
  EXPECT_FALSE(email->isShareQueued());
  Answer(1);
}

TEST_F(Emails, SwitchedOffNoEnvelopeComesAndSwitchedOnTheNextIsScheduled) {
  Open();
  email->ToggleEnable();
  // The fallback is true, so a setting that was never saved would fail here.
  EXPECT_FALSE(MySettings::Load(SaveKeys::settingsEmailRewards, true));
  // Version 2 and a saved character would let a share through, so the switch is the one thing that
  // holds it back.
  main->_softwareVersion.Version = 2;
  email->SpawnQueueShare(0, true);
  Run(2);
  EXPECT_EQ(email->state(), State::none);
  email->ToggleEnable();
  // The wait is drawn from a range of 135 to 225 seconds, counted from the moment of switching on.
  EXPECT_GE(email->nextSpawnTime(), float(scene->time()) + 135);
  EXPECT_LE(email->nextSpawnTime(), float(scene->time()) + 225);
}

TEST_F(Emails, AHiddenEnvelopeGivesItsPlaceInTheColumnBackAndAPressRightAfterATapIsIgnored) {
  Open();
  Node& cards = scene->root().AddChild("CardsIcon");
  GameText::IconSlot cardSlot = text->IconSlotFindOpen(GameText::IconSlotType::cards, cards);
  Spawn(Type::share);
  ASSERT_EQ(text->_iconSlots.size(), 2u);
  // Places in the column are 150 apart, at 175 and 25, with the higher value on top.
  EXPECT_FLOAT_EQ(cardSlot->yPos, 25) << "the envelope came in on top";
  EmailRewards::SetVisible(false);  // a drone box opens
  // The slot is given up at once, before a frame has run. The icon itself needs the second that
  // follows to reach its new place.
  EXPECT_EQ(text->_iconSlots.size(), 1u);
  Run(1);
  EXPECT_FLOAT_EQ(cards.position().y, 175) << "the cards icon moved up into the free place";
  EmailRewards::SetVisible(true);
  Run(1);
  EXPECT_EQ(text->_iconSlots.size(), 2u);
  // The envelope returns to the top place, although the cards icon had moved up into it.
  EXPECT_FLOAT_EQ(email->_goIcon->position().y, 175);

  // Calls OnPress directly, because Press() would set the idle timer to 1 and hide the rule being
  // checked.
  main->_timeIdleTimer = 0.1f;  // the screen was just tapped
  email->OnPress(true);
  EXPECT_EQ(email->state(), State::visible);
}

TEST_F(Emails, NoRewardComesWithoutAnEmailToReward) {
  Open();
  // Neither a finished banner nor a direct call for a reward may bring up an envelope while no
  // e-mail has been opened.
  email->OnBannerComplete(true);
  email->DoReward(false);
  EXPECT_FALSE(email->rewardMode());
  Run(2);
  EXPECT_EQ(email->state(), State::none);
  EXPECT_TRUE(text->_iconSlots.empty());
}

// The news library's callbacks come on a thread of their own: each is carried out on the next frame, in order.
TEST_F(Emails, ANewsCreativePausesTheGameUntilItIsDismissedAndThenPaysAsARewardEmail) {
  Open();
  email->OnGDPRDone();  // the library's session starts once consent is given
  std::vector<bool> pauses;
  text->OnPauseSounds.Subscribe(*email, [&pauses](bool paused) { pauses.push_back(paused); });
  // The thread is joined at once, so the callback has surely returned when the time scale is read;
  // what is still missing is the frame that carries it out.
  std::thread([this] { email->TivvetNewsClient_OnWillShowCreative(true); }).join();
  EXPECT_FLOAT_EQ(scene->time_scale(), 1) << "nothing happens on the library's thread";
  Run(0.1);
  EXPECT_FLOAT_EQ(scene->time_scale(), 0);
  EXPECT_FALSE(ui->input_enabled());
  // Three callbacks wait for the same frame. The first changes nothing, the second resumes and the
  // third pauses again, so the record gains false and true. Keeping just the latest would lose the
  // resume in between.
  std::thread([this] {
    email->TivvetNewsClient_OnWillShowMoreGames();  // already paused: no second pause
    email->TivvetNewsClient_OnDidDismissMoreGames();
    email->TivvetNewsClient_OnWillShowCreative(false);
  }).join();
  // The game is paused at this point, so waiting callbacks must be carried out even at a time
  // scale of 0; otherwise no dismissal could end the pause.
  Run(0.1);
  EXPECT_EQ(pauses, (std::vector<bool>{true, false, true}));

  // Through the news e-mail: its task shows a creative, and the dismissal brings the REWARD e-mail.
  std::thread([this] { email->TivvetNewsClient_OnDidDismissCreative(false); }).join();
  Run(0.1);
  // Dismissed before any e-mail of the run: it is rewarded as the news e-mail it stands for.
  ASSERT_EQ(email->state(), State::visible);
  EXPECT_EQ(email->currentType(), Type::tivvetnews);
  Press();
  Answer(2);
  Spawn(Type::tivvetnews);
  Press();
  // Forgets the earlier pauses, so that the check below sees those of this showing alone.
  pauses.clear();
  Answer(3);  // SHOW!
  // The test sends no callbacks itself this time: the pause and the resume follow from SHOW! and
  // the library's own answer.
  Run(1);
  EXPECT_NE(std::find(library->calls.begin(), library->calls.end(), "showCreative"), library->calls.end());
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  EXPECT_FLOAT_EQ(scene->time_scale(), 1);
  EXPECT_TRUE(ui->input_enabled());
  ASSERT_EQ(email->state(), State::visible);
  EXPECT_TRUE(email->rewardMode());
  // The same envelope says OPEN for an ordinary e-mail; REWARD and the badge mark one that pays
  // out when pressed.
  EXPECT_EQ(email->_LabelAction->text(), "REWARD");
  EXPECT_TRUE(email->_goBadge->IsShown());
  const double before = main->_currentBTC;
  Press();
  EXPECT_EQ(Title(), "NEWS REWARD");
  // Opening the payout ends reward mode, even before OK is tapped, so the same reward cannot be
  // opened twice.
  EXPECT_FALSE(email->rewardMode());
  Answer(2);
  Run(4);
  // The news prize is a coin blast, worth one Veriduvi in coins at the payout; the tolerance of 1
  // allows for rounding.
  EXPECT_NEAR(main->_currentBTC - before, main->GetVeriduviBTCConversion(), 1);
}

}  // namespace
}  // namespace gh
