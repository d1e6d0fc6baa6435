// The social network as the game uses it, on the local client: the start-up on consent and on every return, the
// invite flow with its login, the friends-list check against hostile answers, and the picture the share writes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/my_settings.h"
#include "core/platform_host.h"
#include "engine/render/image_file.h"
#include "platform/config.h"
#include "platform/local/local_device.h"
#include "platform/local/local_online_services.h"
#include "platform/local/memory_preferences_store.h"
#include "platform/local/virtual_clock.h"
#include "platform/platform.h"
#include "platform/temp_folder.h"
#include "services/gdpr_accept.h"
#include "services/my_social.h"
#include "stub_platform.h"

namespace gh {
namespace {

using ClockPlatform = test::ClockAndDevicePlatform;

// What the social network would send, one parsed line per call.
struct SocialLines : RecordsApi {
  std::vector<nlohmann::json> lines;
  void Append(std::string_view stream, const std::string& json) override {
    // Other streams are dropped, so counts in the tests are of social calls alone. A line that is
    // not valid JSON makes parse throw, which fails the test.
    if (stream == "social") lines.push_back(nlohmann::json::parse(json));
  }
  // Hands over the lines and leaves the list empty, so a check sees just the calls made since the
  // Take before it.
  std::vector<nlohmann::json> Take() { return std::exchange(lines, {}); }
};

// A screen of a fixed picture, or of none.
struct FixedScreen : ScreenCaptureApi {
  std::optional<ScreenPicture> picture;
  std::optional<ScreenPicture> CaptureScreen() override { return picture; }
};

// Members are built in the order written: local takes the clock of platform and the path of
// folder, so both must stay above it. The scene is bound before the constructor adds objects to
// it.
struct Rig {
  test::TempFolder folder;
  SaveStore store{std::make_unique<Preferences>(std::make_unique<MemoryPreferencesStore>())};
  SaveStore::Binder bindStore{store};
  Scene scene;
  Scene::Bind bind{scene};
  ClockPlatform platform;
  Config config;
  LocalOnlineServices local{platform.clock_, {.dataFolder = folder.path()}};
  SocialLines records;
  FixedScreen screen;
  GDPRAccept* gate = nullptr;
  MySocial* social = nullptr;

  Rig() {
    // The recorder and the screen are put in place before StartUp, so the components find them
    // from their first frame on.
    local.services().records = &records;
    local.SetCapture(&screen);
    scene.root().Add<PlatformHost>(platform, config).SetOnline(&local.services());
    gate = &scene.root().AddChild("Gate").Add<GDPRAccept>();
    social = &scene.root().AddChild("Social").Add<MySocial>();
    scene.StartUp();
  }
  // Polls the services before the frame, so an answer handed over by the poll can be acted on in
  // that same frame. The platform's clock stands still here; time passes for the scene alone, a
  // sixtieth of a second per frame.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      local.Poll();
      scene.Frame(1.f / 60);
    }
  }
  // Accepts at the gate and then calls OnGDPRDone by hand, with frames after both steps for the
  // work they set off to finish.
  void Consent() {
    gate->Click_Accept();
    Frames(4);
    social->OnGDPRDone();
    Frames(6);
  }
  SocialNetworkApi& net() { return *local.services().social; }
};

TEST(SocialNetwork, StartsOnConsentAndOnEveryReturnAfterTheFirstTwoSeconds) {
  Rig rig;
  // OnPause(false) is a return to the game, which would count as a start if consent had been
  // given.
  rig.social->OnPause(false);
  rig.Frames(6);
  EXPECT_TRUE(rig.records.Take().empty()) << "nothing before consent";

  rig.Consent();
  EXPECT_TRUE(rig.net().IsInitialized());
  EXPECT_FALSE(rig.net().IsLoggedIn()) << "the player has not logged in to the network";
  // The outer braces are the vector's, the inner ones make one JSON object with the single key
  // "call". Comparing whole objects also catches a field too many.
  const std::vector<nlohmann::json> activated{{{"call", "activateApp"}}};
  EXPECT_EQ(rig.records.Take(), activated);

  // Sixteen frames have run so far, 6 before consent and 10 in it, which is about 0.27 seconds.
  rig.social->OnPause(true);
  rig.social->OnPause(false);  // still within the first two seconds of the scene
  rig.Frames(6);
  EXPECT_TRUE(rig.records.Take().empty());
  // 120 frames are two seconds on their own; with the 22 before them the scene is at about 2.4
  // seconds, past the limit.
  rig.Frames(120);
  rig.social->OnPause(true);
  rig.Frames(6);
  EXPECT_TRUE(rig.records.Take().empty()) << "a pause is not a return";
  rig.social->OnPause(false);
  rig.Frames(6);
  EXPECT_EQ(rig.records.Take().size(), 1u);
}

TEST(SocialNetwork, AnInviteLogsInFirstAndNeverInvitesTheSameFriendTwice) {
  Rig rig;
  rig.social->SocialNetInviteStart();
  rig.Frames(4);
  EXPECT_FALSE(rig.net().IsLoggedIn()) << "no login before consent";
  rig.Consent();
  // Throws away the line of the start-up, so that the count below is of the invite alone.
  rig.records.Take();

  // One call has to do both steps: log in, and send the request when the login has succeeded.
  rig.social->SocialNetInviteStart();
  rig.Frames(4);
  EXPECT_TRUE(rig.net().IsLoggedIn());
  // The flag marks an invite that waits for a login. It is cleared here because the login
  // succeeded, and it stays set after the failed login at the end of this test.
  EXPECT_FALSE(rig.social->_socialNetAutoInvite) << "the login went on to the invite";
  std::vector<nlohmann::json> sent = rig.records.Take();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["message"], "Come mine some virtual bitcoins in Glimmerhoard with me!");
  EXPECT_EQ(sent[0]["title"], "Invite to play Glimmerhoard!");
  EXPECT_EQ(sent[0]["filters"], nlohmann::json::array({"app_non_users"}));
  EXPECT_TRUE(rig.social->_invitedIDs.empty()) << "no friends here to pick";

  // The network's answers: repeated, empty, failed, cancelled or missing recipients add nobody twice.
  rig.social->SocialNetInviteRequestCallback(SocialRequestResult{.rawResult = "{}", .recipients = {"a", "b", "a", ""}});
  // "b" is known from the answer before, so just "c" is new. The list keeps the order in which the
  // friends were first seen, which the comparison below relies on.
  rig.social->SocialNetInviteRequestCallback(SocialRequestResult{.rawResult = "{}", .recipients = {"b", "c"}});
  // An answer with an error or a cancellation may still carry recipients; "x" and "y" must not
  // reach the list.
  rig.social->SocialNetInviteRequestCallback(SocialRequestResult{.error = "503", .recipients = {"x"}});
  rig.social->SocialNetInviteRequestCallback(SocialRequestResult{.cancelled = true, .recipients = {"y"}});
  rig.social->SocialNetInviteRequestCallback(std::nullopt);
  EXPECT_EQ(rig.social->_invitedIDs, (std::vector<std::string>{"a", "b", "c"}));

  rig.social->SocialNetInviteStart();  // logged in already: straight to the request
  rig.Frames(2);
  sent = rig.records.Take();
  ASSERT_EQ(sent.size(), 1u);
  // The friends already invited go out with the request, so that the network does not offer them
  // again.
  EXPECT_EQ(sent[0]["exclude"], nlohmann::json::array({"a", "b", "c"}));

  // A failed login does not go on to an invite.
  rig.social->SocialNetRemovePerms();
  // Checked before a frame runs: the logout does not wait for the network's answer, while the
  // recorded call appears after the frames below.
  EXPECT_FALSE(rig.net().IsLoggedIn()) << "logged out at once";
  rig.Frames(2);
  const std::vector<nlohmann::json> removed{{{"call", "removePermissions"}}};
  EXPECT_EQ(rig.records.Take(), removed) << "the call went out with the login it was made with";
  // From here on the local services answer with failure, so the new login cannot succeed and no
  // request may follow it.
  rig.local.SetFailing(true);
  rig.social->SocialNetInviteStart();
  rig.Frames(4);
  EXPECT_FALSE(rig.net().IsLoggedIn());
  EXPECT_TRUE(rig.social->_socialNetAutoInvite);
  EXPECT_TRUE(rig.records.Take().empty());
}

TEST(SocialNetwork, TheFriendsListCheckInvitesOnlyWellFormedTestEntries) {
  Rig rig;
  rig.Consent();
  // Sending to friends needs a login, and an invite is the way to get one here. Its own request is
  // then dropped from the records.
  rig.social->SocialNetInviteStart();
  rig.Frames(4);
  rig.records.Take();

  rig.social->SocialNetGetFriendsList();  // the local network has no friends
  rig.Frames(4);
  EXPECT_TRUE(rig.records.Take().empty());

  // In turn: no JSON at all, an array at the top, "data" as a number, "data" as an object instead
  // of a list, and an empty answer. None may throw or send a request.
  for (const char* hostile : {"not json", "[]", R"({"data": 5})", R"({"data": {"name": "Tester"}})", ""}) {
    rig.social->SocialNetGetFriendsListCallback(SocialGraphResult{.rawResult = hostile});
    rig.Frames(2);
    EXPECT_TRUE(rig.records.Take().empty()) << hostile;
  }
  // Just "7" passes. Bob is no tester, 5 is not a name, the next id is empty, the one after is a
  // number, "Tester" is no object and the last entry has no name. A bad entry must not spoil the
  // good one beside it.
  rig.social->SocialNetGetFriendsListCallback(SocialGraphResult{.rawResult = R"({"data": [
      {"name": "Tester One", "id": "7"}, {"name": "Bob", "id": "8"}, {"name": 5, "id": "9"},
      {"name": "Tester Two", "id": ""}, {"name": "Tester Three", "id": 3}, "Tester", {"id": "10"}]})"});
  rig.Frames(2);
  const std::vector<nlohmann::json> sent = rig.records.Take();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["to"], nlohmann::json::array({"7"}));
  EXPECT_EQ(sent[0]["title"], "Invite to play Glimmerhoard!");
}

TEST(Share, ThePictureIsTheScreenAsAPngAndNoPictureGivesNoPath) {
  Rig rig;
  // Two pixels in one row with three bytes each, red, green and blue. The file read back below has
  // four, with an alpha of 255 added.
  rig.screen.picture = ScreenPicture{2, 1, {255, 0, 0, 10, 20, 30}};
  std::string path = "unset";
  rig.social->takeScreenShot("shareRoom1.png", [&](std::string written) { path = std::move(written); });
  EXPECT_EQ(path, "unset") << "taken at the end of the frame";
  rig.Frames(1);
  // An ASSERT, because loading the picture makes no sense when the path is wrong.
  ASSERT_EQ(path, (std::filesystem::path(rig.local.services().share->TemporaryFolder()) / "shareRoom1.png").string());
  std::optional<Image> image = ImageFile::Load(path);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 2);
  EXPECT_EQ(image->height, 1);
  EXPECT_EQ(image->rgba, (std::vector<uint8_t>{255, 0, 0, 255, 10, 20, 30, 255}));

  // A screen that cannot be read, or a picture of the wrong size, writes nothing.
  for (std::optional<ScreenPicture> bad :
       {std::optional<ScreenPicture>(), std::optional(ScreenPicture{2, 2, {1, 2}})}) {
    rig.screen.picture = bad;
    // Set back before each try, so that the empty path proves the callback was called and is not
    // left over.
    path = "unset";
    rig.social->takeScreenShot("shareRoom2.png", [&](std::string written) { path = std::move(written); });
    rig.Frames(1);
    EXPECT_EQ(path, "");
  }

  // The whole share: the caller hears 0 without a picture and 1 once the picture is handed on.
  int answer = -1;
  // The screen still holds the last bad picture, 2 x 2 with two bytes where twelve are needed. The
  // start value of -1 tells a callback that never came from an answer of 0.
  MySocial::ShareScreen(MySocial::ShareRoomSource::Stats, [&](int result) { answer = result; });
  rig.Frames(4);
  EXPECT_EQ(answer, 0);
  // One pixel with its three bytes is the smallest picture whose size fits its data.
  rig.screen.picture = ScreenPicture{1, 1, {1, 2, 3}};
  MySocial::ShareScreen(MySocial::ShareRoomSource::Stats, [&](int result) { answer = result; });
  rig.Frames(4);
  EXPECT_EQ(answer, 1);
  EXPECT_FALSE(std::filesystem::is_empty(rig.folder.path() / "pictures"));
}

}  // namespace
}  // namespace gh
