#include "events/ad_banner_manager.h"

#include "email_fixture.h"

namespace gh {
namespace {

using Type = EmailRewards::EmailTypes;
using State = EmailRewards::EmailState;

class Banners : public EmailTest {
 protected:
  // The house banner as the game has it: a strip that the banner service shows and hides.
  HouseBanner& House() {
    Node& node = scene->root().AddChild("House");
    HouseBanner& house = node.Add<HouseBanner>();
    house.banner = &node.AddChild("Strip");
    text->_BottomAdBar = house.banner;
    return house;
  }
  // Accepts a banner e-mail: its task asks for the banner.
  void AcceptBannerEmail() {
    Spawn(Type::banner);
    main->_timeIdleTimer = 1;
    email->OnPress(true);
    Settle();
    Answer(3);
  }
  float PopupsY() const { return text->_AllPopupParent->position().y; }
};

TEST_F(Banners, ABannerStaysThirtyFiveSecondsWithThePopupsRaisedAndThenPaysTheEmail) {
  Open();
  HouseBanner& house = House();
  EXPECT_FLOAT_EQ(AdBannerManager::xAdOffset(), 91);
  AcceptBannerEmail();  // one second of it has passed
  ASSERT_TRUE(AdBannerManager::isBannerVisible());
  EXPECT_TRUE(AdBannerManager::isRequesting());
  EXPECT_TRUE(house.banner->IsShown());
  EXPECT_FLOAT_EQ(AdBannerManager::xAdOffset(), 51) << "100 pixels at two pixels a unit, and one more";
  EXPECT_FLOAT_EQ(PopupsY(), 51);
  EXPECT_EQ(MySettings::Load(SaveKeys::emailBannerCount, 0), 1);

  banners->onAdLoadedEvent(100);  // a late report of the same banner restarts nothing
  email->SpawnEmail();
  EXPECT_EQ(email->state(), State::none) << "no e-mail while a banner is up";
  Run(33);
  EXPECT_TRUE(AdBannerManager::isBannerVisible());
  Run(1.5);
  EXPECT_FALSE(AdBannerManager::isBannerVisible());
  EXPECT_FALSE(AdBannerManager::isRequesting());
  EXPECT_FALSE(house.banner->IsShown());
  ASSERT_EQ(email->state(), State::visible);
  EXPECT_TRUE(email->rewardMode());
  main->_timeIdleTimer = 1;
  email->OnPress(true);
  Settle();
  EXPECT_EQ(Title(), "BANNER REWARD");
  EXPECT_FLOAT_EQ(PopupsY(), 0) << "the popups came down with the banner";
  Answer(2);
  Run(40);
  EXPECT_EQ(email->state(), State::none) << "paid once";
}

TEST_F(Banners, ABannerWithoutRewardClosesQuietly) {
  Open();
  House();
  banners->ShowBannerAd(false, true);
  Run(34.5);
  ASSERT_TRUE(AdBannerManager::isBannerVisible());
  Run(1);
  EXPECT_FALSE(AdBannerManager::isBannerVisible());
  EXPECT_FALSE(AdBannerManager::isRequesting());
  Run(2);
  EXPECT_FALSE(email->rewardMode());
  EXPECT_FALSE(PopupWindow::isVisible());
}

// Whether the banner service fails or there is none, the e-mail always hears how its banner went.
TEST_F(Banners, AFailedRequestIsTriedTwiceTenSecondsApartAndThenTheEmailIsTold) {
  for (bool withService : {true, false}) {
    SCOPED_TRACE(withService);
    Open();
    if (withService) House().failNext = 3;
    AcceptBannerEmail();
    EXPECT_TRUE(AdBannerManager::isRequesting());
    EXPECT_EQ(banners->retryCount(), 0);
    Run(9.5);  // ten seconds after the request
    EXPECT_EQ(banners->retryCount(), 1);
    Run(10);
    EXPECT_FALSE(AdBannerManager::isRequesting());
    EXPECT_EQ(banners->retryCount(), 2);
    Settle();
    EXPECT_EQ(Title(), "BANNER AD");
    EXPECT_EQ(popup->LabelContent->text(), "Unable to retrieve an ad at this time.\n\nPlease try again later.");
    banners->onAdFailedEvent();  // a fourth failure
    Answer(2);
    Run(2);
    EXPECT_FALSE(PopupWindow::isVisible()) << "told once";
    EXPECT_FALSE(email->rewardMode());
    EXPECT_EQ(email->state(), State::none);
    EXPECT_GT(email->nextSpawnTime(), float(scene->time()) + 134);
  }
}

}  // namespace
}  // namespace gh
