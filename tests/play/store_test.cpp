// Buying in the store as a player does: the purchase sheet of the local store, what each product gives and keeps after
// a relaunch, and what a cancelled or failed purchase leaves alone.
#include <functional>

#include "core/encrypted_settings.h"
#include "core/game_vars.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/platform_host.h"
#include "events/calendar_rewards.h"
#include "events/shipping_box.h"
#include "events/welcome_bundle_manager.h"
#include "goals/store/app_store_bundle.h"
#include "goals/store/app_store_events.h"
#include "goals/store/app_store_pets.h"
#include "goals/store/local_store.h"
#include "goals/store/my_purchases.h"
#include "platform/local/local_device.h"
#include "platform/platform.h"
#include "play_fixture.h"
#include "scene/game.h"

namespace gh::play {
namespace {

class Shop : public Play {
 protected:
  // A returning player past the tutorial, the consent panel and the disclaimer.
  void Arrive() {
    Do({"set", "GHDAT_6", 0});
    Do({"set", "GHDAT_27", 3});
    LaunchPastConsentIfAsked();
    PassPopups();
  }
  // Another part of the game asks for a purchase (a campaign, the investments page ...); the player confirms it.
  void Request(IAPsku sku, IAPSource source = IAPSource::none) {
    {
      Game::Running running(*driver().game());
      MyPurchases::Instance()->Buy(sku, source);
    }
    Wait(0.2);
  }
  void Confirm() {
    Tap("PurchaseConfirm");
    Wait(1.5);
  }
  // Reads the running game.
  template <class F>
  auto Read(F read) {
    Game::Running running(*driver().game());
    return read(*PanelMain::Instance());
  }
  void OpenPage(const std::string& icon) {
    Tap("BarStore");
    Wait(1);
    Tap(icon);
    Wait(1.5);
  }
};

struct Product {
  IAPsku sku;
  std::function<bool(PanelMain&)> kept;  // what the relaunched game has of it
};

int PremiumSpins(PanelMain& m) { return m.encryptedSettings().SettingLoadPrefsEnc(SaveKeys::premiumSpinOwned, 0); }

TEST_F(Shop, EveryProductBoughtIsKeptAfterARelaunch) {
  const Product products[] = {
      {IAPsku::Sku_Hb50, nullptr},
      {IAPsku::Sku_Hb250, nullptr},
      {IAPsku::Sku_Hb1000, nullptr},
      {IAPsku::Sku_PremiumSpin, [](PanelMain& m) { return PremiumSpins(m) == 1; }},
      {IAPsku::Sku_AutoMiner1, nullptr},
      {IAPsku::Sku_AutoMiner2, nullptr},
      {IAPsku::Sku_AutoMiner3, nullptr},
      {IAPsku::Sku_CoinDoubler, [](PanelMain& m) { return m._IAPCoinDoubler; }},
      {IAPsku::Sku_HbDoubler, [](PanelMain& m) { return m._IAPHbDoubler && m._lHBCap == 50; }},
      {IAPsku::Sku_Cat, [](PanelMain& m) { return m._IAPCat; }},
      {IAPsku::Sku_Hb150, nullptr},
      {IAPsku::Sku_Hb500, nullptr},
      {IAPsku::Sku_AutoMiner4, nullptr},
      {IAPsku::Sku_Hb2200, nullptr},
      {IAPsku::Sku_Hb5000, nullptr},
      {IAPsku::Sku_Hb350, nullptr},
      {IAPsku::Sku_AutoMiner5, nullptr},
      {IAPsku::Sku_OfflinePerm1, [](PanelMain& m) { return m._IAPPermOffline1; }},
      {IAPsku::Sku_OfflinePerm2, [](PanelMain& m) { return m._IAPPermOffline2; }},
      {IAPsku::Sku_OfflinePerm3, [](PanelMain& m) { return m._IAPPermOffline3; }},
      {IAPsku::Sku_OfflinePerm4, [](PanelMain& m) { return m._IAPPermOffline4; }},
      {IAPsku::Sku_AutoMiner6, [](PanelMain& m) { return m._IAPAutoMinerLevel == 6 && m._IAPAutoMinerEnabled; }},
      {IAPsku::Sku_CoinDoubler2, [](PanelMain& m) { return m._IAPCoinDoubler2; }},
      {IAPsku::Sku_CardMaster, [](PanelMain& m) { return m._IAPCardMaster; }},
      {IAPsku::Sku_WelcomeBundle1, [](PanelMain& m) { return m._IAPWelcomeBundle1; }},
  };
  Arrive();
  for (const Product& product : products) {
    Request(product.sku, IAPSource::SBSale);
    ASSERT_TRUE(Shows("PurchaseConfirm")) << EnumName(product.sku) << ": every request has its sheet";
    EXPECT_NE(Text("PurchasePrice"), "") << EnumName(product.sku);
    EXPECT_NE(Text("PurchaseNote").find("No money is taken"), std::string::npos);
    Confirm();
    PassPopups();
  }
  Wait(8);  // the bundle's staged gifts
  PassPopups();
  // Eight packs, the bundle's 150 and the one Veriduvi a player starts with.
  constexpr int64_t kVeriduvi = 1 + 50 + 250 + 1000 + 150 + 500 + 2200 + 5000 + 350 + 150;
  EXPECT_EQ(Read([](PanelMain& m) { return m._currentVeriduvi; }), kVeriduvi);
  Quit();

  Restart();
  Arrive();
  EXPECT_EQ(Read([](PanelMain& m) { return m._currentVeriduvi; }), kVeriduvi) << "granted once, and kept";
  for (const Product& product : products) {
    if (!product.kept) continue;
    EXPECT_TRUE(Read(product.kept)) << EnumName(product.sku);
  }
  // The cat, Dozer Ora (the packs of 350 and more) and the bundle's Duruz are the player's, 40 % each.
  EXPECT_EQ(Read([](PanelMain&) { return AppStorePets::Instance()->GetUnlockedBonus(); }), 120);
}

TEST_F(Shop, ACancelledOrFailedPurchaseChangesNothing) {
  Arrive();
  OpenPage("OpenStoreSupercharge");
  Do({"press", nlohmann::json::array({0, -150}), 0});
  for (int i = 1; i <= 5; ++i) Do({"move", nlohmann::json::array({0, -150 + 80 * i}), 0});
  Do({"release", 0});
  Wait(1);
  Tap("StoreSCharge_Item 005 Price");  // Auto Miner 1.0
  Wait(0.3);
  ASSERT_EQ(Text("PurchaseProduct"), "Auto Miner 1.0");
  EXPECT_EQ(Text("PurchasePrice"), "$2.99");
  Request(IAPsku::Sku_CoinDoubler);
  EXPECT_EQ(Text("PurchaseProduct"), "Auto Miner 1.0") << "busy: a second request waits for no sheet of its own";
  Tap("PurchaseCancel");
  Wait(1);
  EXPECT_FALSE(Shows("PurchaseConfirm"));
  EXPECT_FALSE(Shows("PopupButton2")) << "a cancel is no failure to report";

  Request(IAPsku::Sku_WelcomeBundle1, IAPSource::SBSale);
  Tap("PurchaseCancel");
  Wait(1);
  EXPECT_FALSE(Read([](PanelMain&) { return AppStoreBundle::Instance()->ClickedBuy; }))
      << "a cancelled bundle purchase is not marked as bought now";

  {
    Game::Running running(*driver().game());
    LocalStore::Instance()->FailNextPurchase("The card was declined.");
  }
  Request(IAPsku::Sku_Hb5000);
  Confirm();
  EXPECT_EQ(Text("LabelTitle"), "PURCHASE FAILED");
  PassPopups();
  EXPECT_EQ(Read([](PanelMain& m) { return m._IAPAutoMinerLevel; }), 0);
  EXPECT_EQ(Read([](PanelMain& m) { return m._currentVeriduvi; }), 1);
  EXPECT_FALSE(Read([](PanelMain& m) { return m._IAPCoinDoubler; }));
  Quit();
  Restart();
  Arrive();
  EXPECT_EQ(Read([](PanelMain& m) { return m._IAPAutoMinerLevel; }), 0);
  EXPECT_EQ(Read([](PanelMain& m) { return m._currentVeriduvi; }), 1);
}

// The welcome bundle: offered once a little progress is made, pointed at, counting down 48 hours on the local clock.
class Bundle : public Shop {
 protected:
  void Offer() {
    Arrive();
    Game::Running running(*driver().game());
    WelcomeBundleManager::Instance()->ActivateBundle();  // as the investments page does on a little progress
  }
};

TEST_F(Bundle, IsOfferedOnceCountsDownAndExpiresAfter48Hours) {
  Offer();
  Wait(1);
  ASSERT_TRUE(Shows("OfferIcon"));
  EXPECT_TRUE(Shows("OfferCountdown"));
  EXPECT_EQ(Text("OfferCountdown"), "47h 59m");
  Tap("OfferIcon");  // the hand's forced click
  Wait(1.5);
  EXPECT_TRUE(Shows("StoreBundleTitle"));
  EXPECT_TRUE(Shows("BundleBuy"));
  EXPECT_EQ(Text("BundlePrice"), "$4.99");
  const std::string timer = Text("BundleTimer");
  EXPECT_TRUE(timer.starts_with("47h 59m 5") && timer.ends_with("s left")) << timer;
  Quit();

  Restart("2030-01-17T11:00:00Z");  // 47 hours after the offer
  Arrive();
  ASSERT_TRUE(Shows("OfferIcon"));
  EXPECT_EQ(Text("OfferCountdown"), "1h 0m");
  {
    Game::Running running(*driver().game());
    WelcomeBundleManager::Instance()->Init();            // a second set-up keeps the one countdown
    WelcomeBundleManager::Instance()->ActivateBundle();  // and an offer made once is never made again
  }
  Wait(3601);
  EXPECT_FALSE(Shows("OfferIcon")) << "the offer's time is up";
  EXPECT_EQ(Get("GHDAT_181"), 1);
  Quit();

  Restart("2030-01-20T12:00:00Z");
  Arrive();
  EXPECT_FALSE(Shows("OfferIcon")) << "an expired offer never comes back";
  Tap("BarStore");
  Wait(1);
  Tap("OpenStoreBundle");
  Wait(1.5);
  EXPECT_TRUE(Shows("NoBundleText"));
}

TEST_F(Bundle, BoughtItGivesEverythingOnceAndTheOfferEnds) {
  Offer();
  Wait(1);
  Tap("OfferIcon");
  Wait(1.5);
  Tap("BundleBuy");
  Wait(0.3);
  ASSERT_EQ(Text("PurchaseProduct"), "Welcome Bundle");
  Confirm();
  Wait(8);
  PassPopups();
  EXPECT_FALSE(Shows("OfferIcon"));
  EXPECT_EQ(Read([](PanelMain& m) { return m._currentVeriduvi; }), 151);
  EXPECT_EQ(Read([](PanelMain& m) { return m._IAPAutoMinerLevel; }), 1);
  EXPECT_GT(Read([](PanelMain& m) { return m._currentBTC + m.PendingCoins(); }), 0) << "the coins of 45 Veriduvi";
  Quit();
  Restart("2030-01-16T12:00:00Z");
  Arrive();
  EXPECT_FALSE(Shows("OfferIcon"));
  EXPECT_EQ(Read([](PanelMain& m) { return m._currentVeriduvi; }), 151) << "a relaunch restores nothing twice";
  EXPECT_TRUE(Read([](PanelMain& m) { return m._IAPWelcomeBundle1; }));
  EXPECT_EQ(Read([](PanelMain&) { return AppStorePets::Instance()->GetUnlockedBonus(); }), 40) << "Duruz";
}

// The boosts page lists the auto miner owned, with its switch, and the next one to buy; Struck Gold takes its
// Deraravuv only once the player is ready.
TEST_F(Shop, TheAutoMinerLadderShowsTheOwnedLevelWithItsSwitchAndTheNext) {
  Do({"set", "GHDAT_51", 3});
  Arrive();
  Read([](PanelMain& m) {
    m.VeriduviChange(CoinSourceType::none, 29);
    return 0;
  });
  OpenPage("OpenStoreSupercharge");
  Do({"press", nlohmann::json::array({0, -150}), 0});
  for (int i = 1; i <= 5; ++i) Do({"move", nlohmann::json::array({0, -150 + 80 * i}), 0});
  Do({"release", 0});
  Wait(2);
  std::vector<std::string> miners;
  const nlohmann::json screen = Look();
  for (const auto& label : screen["labels"])
    if (label["text"].get<std::string>().starts_with("Auto Miner")) miners.push_back(label["text"]);
  EXPECT_EQ(miners, (std::vector<std::string>{"Auto Miner 3.0", "Auto Miner 4.0"}));
  Tap("StoreSCharge_Item 007 Price");  // the owned 3.0: its switch
  Wait(0.5);
  EXPECT_FALSE(Read([](PanelMain& m) { return m._IAPAutoMinerEnabled; }));
  EXPECT_EQ(Get("GHDAT_103"), 0);
  EXPECT_FALSE(Shows("PurchaseConfirm")) << "an owned auto miner is not sold again";

  Do({"press", nlohmann::json::array({0, 150}), 0});
  for (int i = 1; i <= 5; ++i) Do({"move", nlohmann::json::array({0, 150 - 80 * i}), 0});
  Do({"release", 0});
  Wait(1);
  Tap("StoreSCharge_Item 003 Hb");  // Struck Gold
  Wait(0.5);
  EXPECT_EQ(Text("LabelTitle"), "FINGERS READY?");
  Tap("PopupButton1");  // CANCEL
  Wait(0.5);
  EXPECT_EQ(Read([](PanelMain& m) { return m._currentVeriduvi; }), 30) << "cancelled, nothing taken";
  Tap("StoreSCharge_Item 003 Hb");
  Wait(0.5);
  Tap("PopupButton3");  // START!
  Wait(0.5);
  EXPECT_EQ(Read([](PanelMain& m) { return m._currentVeriduvi; }), 15);
  EXPECT_NE(Read([](PanelMain& m) { return int(m._currentTapBuff); }), 0);
}

// The exchange follows the income; it greets a first visitor once, and what it pays is kept through a crash.
TEST_F(Shop, TheExchangePaysThreeMinutesOfIncomePerVeriduviAndKeepsIt) {
  Do({"set", "GHDAT_DBI_1-108", 1});  // one lottery ticket: 4 coins a second
  Arrive();
  OpenPage("OpenStoreExchange");
  EXPECT_EQ(Text("LabelTitle"), "EXCHANGE RATES");
  PassPopups();
  EXPECT_EQ(Text("Name"), "360 b") << "4 coins a second, three minutes, half a rate for one Veriduvi";
  Tap("StoreExchange_Item 000 Hb");
  Wait(0.2);
  EXPECT_EQ(Read([](PanelMain& m) { return m._currentVeriduvi; }), 0);
  Do({"crash"});
  Restart();
  Arrive();
  EXPECT_GE(Read([](PanelMain& m) { return m._currentBTC + m.PendingCoins() + m.OfflineUncollected(); }), 360);
  OpenPage("OpenStoreExchange");
  EXPECT_NE(Text("LabelTitle"), "EXCHANGE RATES") << "the greeting comes once";
}

// Installed afresh, the game gets back from the store what lasts (upgrades, the cat, the bundle), never packs or
// spins, and tells the player once the character is made.
TEST_F(Shop, AFreshInstallGetsBackWhatLastsAndNoPacks) {
  Arrive();
  for (IAPsku sku : {IAPsku::Sku_CoinDoubler, IAPsku::Sku_AutoMiner2, IAPsku::Sku_Hb1000, IAPsku::Sku_PremiumSpin}) {
    Request(sku);
    Confirm();
    PassPopups();
  }
  Quit();
  // The store keeps its receipts beside the save; a fresh install has no save.
  Restart();
  for (const char* file : {"preferences.db", "preferences.backup.db"}) std::filesystem::remove(folder() / file);
  Restart();
  Launch();
  Wait(0.5);
  Tap("ConsentAccept");
  Wait(10);
  EXPECT_TRUE(Read([](PanelMain& m) { return m._IAPCoinDoubler && m._IAPAutoMinerLevel == 2; }));
  for (int i = 0; i < 6 && !Shows("CustomizerSave"); ++i) {
    EXPECT_NE(Text("LabelTitle"), "PURCHASES RESTORED") << "nothing is told before the character is made";
    Tap(Shows("PopupButton2") ? "PopupButton2" : "PopupButton3");
    Wait(1);
  }
  Tap("CustomizerSave");
  Wait(1);
  EXPECT_EQ(Text("LabelTitle"), "PURCHASES RESTORED");
  const std::string list = Text("LabelContent");
  EXPECT_NE(list.find("Coin Doubler 2x"), std::string::npos) << list;
  EXPECT_NE(list.find("Auto Miner 2.0"), std::string::npos) << list;
  EXPECT_EQ(list.find("Deraravuv"), std::string::npos) << "a pack is never restored";
  EXPECT_EQ(Read([](PanelMain& m) { return m._currentVeriduvi; }), 1);
  EXPECT_EQ(Read([](PanelMain& m) { return PremiumSpins(m); }), 0);
}

// What was paid for is the player's at once, where it was bought: a crash right after changes nothing of it.
TEST_F(Shop, AWindfallAndAPackAreKeptThroughACrashRightAfterTheyAreBought) {
  Arrive();
  Read([](PanelMain& m) {
    m.VeriduviChange(CoinSourceType::none, 99);
    return 0;
  });
  OpenPage("OpenStoreSupercharge");
  EXPECT_EQ(Text("Name"), "Gain 4.05 Kb Coins Instantly!");
  Tap("StoreSCharge_Item 000 Hb");  // the Windfall
  Request(IAPsku::Sku_Hb50);
  Confirm();
  Do({"crash"});
  Restart();
  Arrive();
  EXPECT_EQ(Read([](PanelMain& m) { return m._currentBTC + m.PendingCoins(); }), 4050);
  EXPECT_EQ(Read([](PanelMain& m) { return m._currentVeriduvi; }), 100 - 15 + 50);
}

TEST_F(Shop, ALinkRewardIsPaidOnceAndKeptEvenIfTheGameEndsBeforeItsThanks) {
  Arrive();
  OpenPage("OpenStoreFreeStuff");
  Tap("FreeStuff_Item 000 Claim");  // the photo site, whose address is not set: it still pays
  Wait(0.5);
  EXPECT_EQ(Text("LabelTitle"), "INSTAGRAM");
  Tap("PopupButton3");
  Wait(1);
  OpenPage("OpenStoreFreeStuff");
  Tap("FreeStuff_Item 000 Claim");  // again, within the four seconds before the thanks
  Wait(0.5);
  EXPECT_NE(Text("LabelTitle"), "INSTAGRAM") << "a claimed row takes no second claim";
  EXPECT_EQ(Read([](PanelMain& m) { return m._currentVeriduvi; }), 2);
  Do({"crash"});
  Restart();
  Arrive();
  EXPECT_EQ(Read([](PanelMain& m) { return m._currentVeriduvi; }), 2);
  OpenPage("OpenStoreFreeStuff");
  EXPECT_FALSE(Shows("FreeStuff_Item 000 Claim")) << "claimed, the row is gone";
  EXPECT_TRUE(Shows("FreeStuff_Item 001 Claim"));
}

TEST_F(Shop, TheDailyBoxLimitOffersTheDoublersAndANewVersionLeadsToTheStorePage) {
  UseConfig(R"({"links.storePage": "https://store.example/glimmerhoard"})");
  Arrive();
  Read([](PanelMain& m) {
    m.VeriduviCapAdd(m._lHBCap - m._lHBCurrent);  // the last box of the day
    return 0;
  });
  Wait(1);
  EXPECT_EQ(Text("LabelTitle"), "BUY VERIDUVI DOUBLER");
  Tap("PopupButton2");
  Wait(1);
  EXPECT_EQ(Text("PurchaseProduct"), "Hb Doubler") << "BUY! asks the store";
  Tap("PurchaseCancel");
  Wait(1);
  auto opened = [this] {
    return Read([](PanelMain&) {
      return dynamic_cast<LocalDevice&>(PlatformHost::Instance()->platform().device()).OpenedUrls();
    });
  };
  Read([](PanelMain& m) {
    GameVars::Instance()->SS_LatestVersion = "9.0";
    m.OnStartupCheckVersion();
    return 0;
  });
  Wait(1);
  EXPECT_EQ(Text("LabelTitle"), "NEW VERSION AVAILABLE");
  Tap("PopupButton3");
  Wait(1);
  EXPECT_EQ(opened(), std::vector<std::string>{"https://store.example/glimmerhoard"});
}

TEST_F(Shop, TheMoreGamesRowOpensThePublishersPageInTheEditorAndPaysNothing) {
  UseConfig(R"({"developer.editor": true, "links.moreGamesSite": "https://publisher.example/"})");
  Arrive();
  OpenPage("OpenStoreFreeStuff");
  const int64_t veriduvi = Read([](PanelMain& m) { return m._currentVeriduvi; });
  // The last row, under the phone's foot: the list is pushed up first.
  Do({"press", "FreeStuff_Item 003", 0});
  Do({"move", "FreeStuff_Item 001", 0});
  Do({"move", "FreeStuff_Item 000", 0});
  Do({"release", 0});
  Wait(1.5);
  Tap("FreeStuff_Item 005");  // the row has no claim button: it pays nothing
  Wait(1);
  EXPECT_EQ(
      Read([](PanelMain&) {
        auto& device = dynamic_cast<LocalDevice&>(PlatformHost::Instance()->platform().device());
        return device.OpenedUrls();
      }),
      std::vector<std::string>{"https://publisher.example/more_games/?bundle_id=com.glimmerhoard.game&platform=ios"});
  EXPECT_EQ(Read([](PanelMain& m) { return m._currentVeriduvi; }), veriduvi);
  EXPECT_TRUE(Shows("FreeStuff_Item 005")) << "the row stays";
}

TEST_F(Shop, ACatPaidForIsNeverALockedRowToPayForAgain) {
  Do({"set", "GHDAT_81", 1});  // the cat's flag, its row never unlocked
  Arrive();
  OpenPage("OpenStorePets");
  EXPECT_EQ(Read([](PanelMain&) { return AppStorePets::Instance()->GetUnlockedBonus(); }), 40);
  EXPECT_TRUE(Shows("Unlock_Item 001 Button"));
  Tap("Unlock_Item 001 Button");  // switches it in: nothing is charged
  Wait(2);
  EXPECT_EQ(Read([](PanelMain& m) { return m._currentVeriduvi; }), 1);
  EXPECT_FALSE(Shows("LabelTitle")) << "no shortfall popup";
}

// No seasonal event runs in play; a developer's event shows the calendar, the box unlocks and the snow.
TEST_F(Shop, ARunningEventGivesOneCalendarItemADayAndUnlocksBoxItems) {
  Arrive();
  OpenPage("OpenStoreEvents");
  EXPECT_EQ(Text("HeaderInfo"), "Prior Event");
  EXPECT_EQ(Read([](PanelMain& m) { return m.neighbours().SnowEventActive(); }), false);
  Tap("PhoneHome");
  Tap("PhoneHome");
  Wait(1);
  Read([](PanelMain& m) {
    CalendarRewards::Instance()->CheckForRewards(m.neighbours().ServerTime());
    return 0;
  });
  Wait(2);
  EXPECT_EQ(Get("GHDAT_213"), nullptr) << "with no event the calendar does nothing";
  // The calendar's day, as it comes once the spawn gate lets it.
  auto nextDay = [this] {
    return Read([](PanelMain&) {
      const int item = CalendarRewards::Instance()->GetNextEventReward(AppStoreEvents::EventID::Christmas2019);
      if (item != -1) CalendarRewards::Instance()->TryUnlock(item);
      return item;
    });
  };
  Read([](PanelMain&) {
    AppStoreEvents::Instance()->_CurrentEventID = AppStoreEvents::EventID::Christmas2019;
    AppStoreEvents::Instance()->OnEraChange();
    return 0;
  });
  EXPECT_TRUE(Read([](PanelMain& m) { return m.neighbours().SnowEventActive(); }));
  EXPECT_EQ(nextDay(), 367);
  Wait(1);
  EXPECT_EQ(Text("LabelTitle"), "The 12 Days of Bitcoin!");
  Tap("PopupButton2");
  Wait(1);
  EXPECT_EQ(Text("LabelTitle"), "UNLOCKED EVENT ITEM");
  PassPopups();
  EXPECT_EQ(Get("GHDAT_213"), 1);
  EXPECT_FALSE(Read([](PanelMain&) { return AppStoreEvents::Instance()->CurrentEvent_CanUnlockItem(367); }));
  EXPECT_EQ(nextDay(), -1) << "one item a day";
  int total = 0;
  const int locked =
      Read([&total](PanelMain&) { return AppStoreEvents::Instance()->CurrentEvent_LockedItemsLeft(total); });
  EXPECT_EQ(total, 11) << "the event's room items (its twelfth day is a pet)";
  EXPECT_EQ(locked, total - 1);
  Read([](PanelMain& m) {
    m.neighbours().EventItemUnlockRandom();  // a drone box's event item
    return 0;
  });
  Wait(1);
  EXPECT_EQ(Text("LabelTitle"), "UNLOCKED EVENT ITEM");
  EXPECT_EQ(Read([&total](PanelMain&) { return AppStoreEvents::Instance()->CurrentEvent_LockedItemsLeft(total); }),
            locked - 1);
  // The last Christmas's drones bring its own boxes.
  EXPECT_EQ(Read([](PanelMain&) {
              AppStoreEvents::Instance()->_CurrentEventID = AppStoreEvents::EventID::Christmas2020;
              return ShippingBox::Instance()->BoxPrefix();
            }),
            "E6_ChristmasBox-F");
}

}  // namespace
}  // namespace gh::play
