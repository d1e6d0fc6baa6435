/*
 * Drives the in-game phone through a small scene and checks which app, folder and home button
 * picture result. The fixture builds the node tree, wires it into SmartPhone and starts the scene;
 * the tests then open apps, press Home or the back key, and step frames where an animation or
 * delay has to pass. GameText links the phone to the play screen: it asks for the screen's state
 * and hands out prompts and sounds, which the fixture answers and collects.
 */
#include "core/smart_phone.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app_base.h"
#include "core/game_text.h"
#include "core/my_settings.h"
#include "engine/scene/scene.h"
#include "engine/ui/sprite.h"
#include "platform/local/memory_preferences_store.h"

namespace gh {

namespace {

struct Reveals : AppBase {
  int ready = 0;
  void OnScrollViewReady() override { ++ready; }
};

// A phone with every app object, the folders and a few built apps; the rest of the play screen answers through
// `state`, and the prompts it is asked for are kept.
struct PhoneFixture : ::testing::Test {
  // Declaration order matters here: the store is bound before the scene is built, and since
  // members are destroyed in reverse, the scene goes first.
  SaveStore store{std::make_unique<Preferences>(std::make_unique<MemoryPreferencesStore>())};
  SaveStore::Binder bind{store};
  Scene scene;
  Scene::Bind sceneBind{scene};
  // Copied out on each AskState, so a change made in a test counts from the next question on;
  // state = {} goes back to the defaults.
  PlayScreenState state;
  std::vector<PromptRequest> prompts;
  std::vector<std::string> sounds;
  GameText* text = nullptr;
  SmartPhone* phone = nullptr;
  Node* hudPhoneButton = nullptr;

  // Apps listed here get an app component; the others keep a bare hidden node, which stands for an
  // app not built yet.
  static constexpr GHAppSelection kBuilt[] = {GHAppSelection::Investments,    GHAppSelection::Store,
                                              GHAppSelection::Achievements,   GHAppSelection::Casino,
                                              GHAppSelection::TimeTravel,     GHAppSelection::More,
                                              GHAppSelection::StoreDeraravuv, GHAppSelection::StoreExchange,
                                              GHAppSelection::MoreSettings,   GHAppSelection::Tasks};

  PhoneFixture() {
    MySettings::Save(SaveKeys::firstPlay, false);
    Node& services = scene.root().AddChild("Services");
    text = &services.Add<GameText>();
    text->AskState.Subscribe(services, [this](PlayScreenState& s) { s = state; });
    text->OnPrompt.Subscribe(services, [this](const PromptRequest& p) { prompts.push_back(p); });
    text->OnSound.Subscribe(services, [this](const std::string& s) { sounds.push_back(s); });

    Node& screen = scene.root().AddChild("Screen");
    Node& hud = screen.AddChild("HUD");
    hudPhoneButton = &hud.AddChild("BarMenu");
    hudPhoneButton->SetPosition({200, -440});
    Node& body = screen.AddChild("PhoneBody");
    Node& apps = body.AddChild("Apps");
    // Added out of order: the shell sorts them by name.
    for (int i = kAppCount; i >= 1; --i) {
      auto app = static_cast<GHAppSelection>(i);
      // A zero pads numbers below 10, so App02 sorts before App10 by name, and the part before the
      // app's name is 6 characters long, as in App02_.
      Node& node = apps.AddChild((i < 10 ? "App0" : "App") + std::to_string(i) + "_" + EnumName(app));
      node.SetShown(false);
      for (GHAppSelection built : kBuilt) {
        if (built != app) continue;
        AppBase& base = IsFolder(app) ? static_cast<AppBase&>(node.Add<AppFolder>()) : node.Add<Reveals>();
        Node& badge = node.AddChild("Badge");
        base.goBadge = &badge;
        if (!IsFolder(app)) base.ScrollView = &node.AddChild("Content");
      }
    }
    Node& home = body.AddChild("Home");
    Sprite& homeButton = home.Add<Sprite>("ui", "PhoneButtonClose");
    Node& sender = screen.AddChild("SenderStore");
    Node& senderHb = screen.AddChild("SenderStoreHb");
    Node& badge = hud.AddChild("PhoneBadge");

    // These fields are set before StartUp, so the phone has its nodes when the scene starts
    // running.
    phone = &screen.Add<SmartPhone>();
    phone->goAppsParent = &apps;
    phone->goPhoneParent = &body;
    phone->HUDGO = &hud;
    phone->goHUDMenuButton = hudPhoneButton;
    phone->sprPhoneHome = &homeButton;
    phone->senders = {&sender, &senderHb};
    phone->phoneBadge = &badge;
    scene.StartUp();
  }

  // Steps frames of 1/60 second rather than one long one, so animations and delays pass through
  // their stages; Wait(0.5f) runs about 30 frames.
  void Wait(float seconds) {
    for (float t = 0; t < seconds; t += 1.f / 60) scene.Frame(1.f / 60);
  }
  std::string HomeSprite() const { return phone->sprPhoneHome->sprite_name(); }
  bool Showing(GHAppSelection app) const { return phone->AppNode(app)->IsShown(); }
  Node* Icon(const char* name) { return scene.root().FindDeep(name); }
  // Passes the HUD's phone button as the sender for any app, even a page inside a folder, since
  // the app needs some node to grow from.
  void OpenFromHome(GHAppSelection app) { phone->Click_OpenApp(app, hudPhoneButton); }
};

TEST_F(PhoneFixture, AppsAreFoundInTheirOrderWhateverTheSceneOrder) {
  // substr(6) drops the App01_ style prefix and leaves the enum name. The nodes were added from
  // the last app down, so a lookup by child order would fail without sorting.
  for (int i = 1; i <= kAppCount; ++i)
    EXPECT_EQ(phone->AppNode(static_cast<GHAppSelection>(i))->name().substr(6),
              EnumName(static_cast<GHAppSelection>(i)));
}

TEST_F(PhoneFixture, APageOfTheStoreFolderGrowsThenHomeReturnsToTheFolderAndThenCloses) {
  phone->OnClick_PhoneButton();
  OpenFromHome(GHAppSelection::Store);
  ASSERT_EQ(phone->currentApp, GHAppSelection::Store);
  OpenFromHome(GHAppSelection::StoreExchange);
  EXPECT_EQ(HomeSprite(), "PhoneButtonBack");
  EXPECT_TRUE(phone->bAppOpening);
  phone->Click_Home();  // ignored while the page grows
  EXPECT_EQ(phone->currentApp, GHAppSelection::StoreExchange);
  Wait(0.5f);
  EXPECT_FALSE(phone->bAppOpening);
  EXPECT_FALSE(Showing(GHAppSelection::Store)) << "the folder page is hidden under the grown page";

  phone->Click_Home();
  EXPECT_EQ(phone->currentApp, GHAppSelection::Store);
  EXPECT_TRUE(Showing(GHAppSelection::Store));
  EXPECT_TRUE(phone->isPhoneOpen);
  phone->Click_Home();  // the Store closes the whole phone
  EXPECT_FALSE(phone->isPhoneOpen);
}

TEST_F(PhoneFixture, HomeStepsBackFromAPageOfMoreToMoreToTheHomeScreenAndThenCloses) {
  phone->OnClick_PhoneButton();
  OpenFromHome(GHAppSelection::More);
  OpenFromHome(GHAppSelection::MoreSettings);
  Wait(0.5f);
  phone->Click_Home();
  EXPECT_EQ(phone->currentApp, GHAppSelection::More);
  // Unlike the Store, More goes back to the home screen first, so closing the phone takes one more
  // press.
  phone->Click_Home();
  EXPECT_TRUE(phone->isPhoneOpen);
  EXPECT_FALSE(phone->bAppOpen);
  EXPECT_EQ(HomeSprite(), "PhoneButtonClose");
  phone->Click_Home();
  EXPECT_FALSE(phone->isPhoneOpen);
}

TEST_F(PhoneFixture, AStorePageOpenedFromOutsideIsPlacedInsideTheStoreAndOneHomeClosesOrStepsBack) {
  struct Case {
    GHAppSelection page;
    bool closesAtOnce;
  };
  // Both pages belong to the Store, yet one closes the phone on the first Home press while the
  // other goes back to the folder.
  for (Case c : {Case{GHAppSelection::StoreDeraravuv, true}, Case{GHAppSelection::StoreExchange, false}}) {
    phone->OpenExternalApp(c.page, -1, nullptr, false);
    EXPECT_TRUE(phone->isPhoneOpen);
    EXPECT_EQ(phone->currentApp, c.page);
    EXPECT_EQ(phone->currentFolder, GHAppSelection::Store);
    EXPECT_FALSE(phone->bAppOpening) << "placed at once";
    // No sender was passed, so the position of the HUD button, (200, -440), is taken instead.
    EXPECT_EQ(phone->v3LastSenderPos, hudPhoneButton->position()) << "grew from the HUD's phone button";
    EXPECT_EQ(HomeSprite(), c.closesAtOnce ? "PhoneButtonClose" : "PhoneButtonBack");
    phone->Click_Home();
    EXPECT_EQ(phone->isPhoneOpen, !c.closesAtOnce) << EnumName(c.page);
    if (!c.closesAtOnce) {
      EXPECT_EQ(phone->currentApp, GHAppSelection::Store);
    }
    // Brings both cases to a closed phone, and the wait lets the closing run out before the next
    // opening.
    phone->ClosePhone();
    Wait(0.6f);
  }
}

TEST_F(PhoneFixture, OutsideOpeningsOfTheShowingAppOnlyTriggerItAndTheBarsTimeTravelOpensTheFolder) {
  std::vector<GHAppSelection> triggered;
  phone->OnAppTriggered.Subscribe(phone->node(), [&](GHAppSelection app) { triggered.push_back(app); });
  phone->OpenExternalApp(GHAppSelection::Achievements, -1, nullptr, false);
  phone->OpenExternalApp(GHAppSelection::Achievements, -1, nullptr, false);
  // One entry for two calls: the first opened the app, and just the second, with the app already
  // showing, raised the event.
  EXPECT_EQ(triggered, std::vector{GHAppSelection::Achievements});

  phone->HUDOpenApp_Tasks(hudPhoneButton);
  EXPECT_EQ(phone->currentApp, GHAppSelection::TimeTravel);
}

TEST_F(PhoneFixture, OpeningsAreRefusedUnderPopupsAndIgnoredDuringATapBuff) {
  state.popupShowing = true;
  phone->OpenExternalApp(GHAppSelection::Investments, -1, nullptr, false);
  EXPECT_FALSE(phone->isPhoneOpen);
  EXPECT_TRUE(phone->_didOpenPhoneExternal) << "still marked as an outside opening";

  state = {};
  // The reset clears the popup, so the tap buff alone blocks this opening.
  state.tapBuffRunning = true;
  phone->OpenExternalApp(GHAppSelection::Investments, -1, nullptr, false);
  EXPECT_FALSE(phone->isPhoneOpen);
}

TEST_F(PhoneFixture, AnIconOfAnAppNotBuiltYetOpensNothing) {
  phone->OnClick_PhoneButton();
  // Social is not in kBuilt, so its node has no app component and the phone stays on its home
  // screen.
  OpenFromHome(GHAppSelection::Social);
  EXPECT_EQ(phone->currentApp, GHAppSelection::none);
  EXPECT_FALSE(phone->bAppOpen);
}

TEST_F(PhoneFixture, AnAppGrownFromItsIconRevealsItsContentOnce) {
  phone->OnClick_PhoneButton();
  OpenFromHome(GHAppSelection::Casino);
  auto* app = static_cast<Reveals*>(phone->AppOf(GHAppSelection::Casino));
  EXPECT_FALSE(app->ScrollView->shown_self()) << "hidden when the app comes up";
  Wait(0.4f);
  EXPECT_TRUE(app->ScrollView->shown_self());
  EXPECT_EQ(app->ready, 1);
}

TEST_F(PhoneFixture, ThePhoneBadgeCountsAppBadgesAndChimesOnlyWhenTheCountGrows) {
  AppBase* casino = phone->AppOf(GHAppSelection::Casino);
  AppBase* tasks = phone->AppOf(GHAppSelection::Tasks);
  AppBase* store = phone->AppOf(GHAppSelection::Store);
  // Counts from the start of the test, so each expected number includes the earlier chimes.
  auto chimes = [&] { return std::count(sounds.begin(), sounds.end(), "alertBadge"); };

  store->BadgeEnable(true);  // a folder is never counted
  casino->BadgeEnable(true);
  tasks->BadgeEnable(true);
  EXPECT_EQ(phone->GetBadgeCount(), 2);
  EXPECT_EQ(chimes(), 2) << "0 to 1 and 1 to 2";
  tasks->BadgeEnable(false);
  EXPECT_EQ(chimes(), 2);
  EXPECT_FALSE(tasks->goBadge->shown_self());
  tasks->BadgeEnable(true);
  // The count went back to 1 when Tasks was switched off, so rising to 2 again chimes a third
  // time.
  EXPECT_EQ(chimes(), 3);
  EXPECT_TRUE(phone->phoneBadge->shown_self());

  state.tutorialComplete = false;
  casino->BadgeEnable(false);
  AppBase* achievements = phone->AppOf(GHAppSelection::Achievements);
  achievements->BadgeEnable(true);
  EXPECT_FALSE(achievements->isBadgeVisible) << "no badge before the tutorial is done";
  EXPECT_FALSE(casino->goBadge->shown_self()) << "switching off works before it as well";
}

TEST_F(PhoneFixture, TheBackKeyAsksToQuitWithThePhoneDownAndStepsBackWithItUp) {
  int quits = 0;
  text->OnQuitGame.Subscribe(text->node(), [&] { ++quits; });
  state.popupShowing = true;
  text->OnDeviceBackButtonPressed();
  Wait(0.1f);
  EXPECT_TRUE(prompts.empty()) << "the popup takes the key itself";

  state = {};
  text->OnDeviceBackButtonPressed();
  // The prompt comes in a later frame, so the key press itself leaves the list empty.
  EXPECT_TRUE(prompts.empty()) << "asked only after this key press";
  Wait(0.1f);
  ASSERT_EQ(prompts.size(), 1u);
  EXPECT_EQ(prompts[0].text, "Close the game?");
  // Reply 1 declines and reply 3 confirms; the kept request is answered twice to try both.
  prompts[0].reply(1, "NAH");
  EXPECT_EQ(quits, 0);
  prompts[0].reply(3, "YES!");
  EXPECT_EQ(quits, 1);

  phone->OnClick_PhoneButton();
  OpenFromHome(GHAppSelection::Casino);
  // With the phone up the key steps back like Home: it closes Casino and leaves the phone open.
  text->OnDeviceBackButtonPressed();
  EXPECT_FALSE(phone->bAppOpen);
  EXPECT_TRUE(phone->isPhoneOpen);
}

TEST_F(PhoneFixture, AnAppAskedForInAPopupsReplyOpensOnceThePopupHasGoneAlsoWithThePhoneClosed) {
  state.popupShowing = true;
  text->OpenExternalAppDelayed(GHAppSelection::Tasks);
  // The request is kept while the popup shows, here for a full second, and is carried out shortly
  // after it goes.
  Wait(1);
  EXPECT_FALSE(phone->isPhoneOpen);
  state.popupShowing = false;
  Wait(0.1f);
  EXPECT_TRUE(phone->isPhoneOpen);
  EXPECT_EQ(phone->currentApp, GHAppSelection::Tasks);
}

TEST_F(PhoneFixture, AnUnconfiguredLinkAsksNothingAndAConfiguredOneAsksFirst) {
  text->OpenExternalLinkPrompt("");
  EXPECT_TRUE(prompts.empty());
  text->OpenExternalLinkPrompt("https://example.org/forum");
  ASSERT_EQ(prompts.size(), 1u);
  EXPECT_EQ(prompts[0].text, "This link will open in\nyour web browser.\n\nContinue?");
  EXPECT_EQ(prompts[0].buttons[2], "YES!");
}

}  // namespace
}  // namespace gh
