/*
 * Owns the whole game: the save, the online services, the clock, the scene and everything built in
 * it. The constructor builds services first, then screens, sets the size and starts the scene;
 * after that the host drives it through Frame, Draw, Resize, Pause and Quit. Each of these opens a
 * Running, which makes this game's scene, save and number format the current ones for the length
 * of the call. Components live in the scene, so the raw pointers kept to some of them are valid
 * only as long as it is.
 */
#include "scene/game.h"

#include <algorithm>

#include "core/d.h"
#include "core/developer_settings.h"
#include "core/game_text.h"
#include "core/game_vars.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/platform_host.h"
#include "core/platform_time_source.h"
#include "core/smart_phone.h"
#include "core/timer_manager.h"
#include "economy/boost/ad_boost.h"
#include "economy/eras/era_manager.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/base/number_culture.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/text/text_engine.h"
#include "engine/ui/sprite_library.h"
#include "engine/ui/ui_system.h"
#include "events/calendar_rewards.h"
#include "events/offline_rewards.h"
#include "goals/store/local_store.h"
#include "goals/store/my_purchases.h"
#include "goals/video_mediation.h"
#include "platform/config.h"
#include "platform/device.h"
#include "platform/local/local_online_services.h"
#include "platform/platform.h"
#include "platform/platform_settings.h"
#include "platform/preferences.h"
#include "presentation/atlas_manager.h"
#include "presentation/popup_window.h"
#include "presentation/sound_manager.h"
#include "scene/achievements_screen.h"
#include "scene/banner_screen.h"
#include "scene/boost_screen.h"
#include "scene/card_event_screen.h"
#include "scene/casino_screen.h"
#include "scene/cloud_save_screen.h"
#include "scene/consent_screen.h"
#include "scene/customizer_screen.h"
#include "scene/debug_screen.h"
#include "scene/disclaimer_screen.h"
#include "scene/drone_screen.h"
#include "scene/email_screen.h"
#include "scene/game_neighbours.h"
#include "scene/game_services_screen.h"
#include "scene/help_screen.h"
#include "scene/hud_screen.h"
#include "scene/news_ticker_screen.h"
#include "scene/offline_screen.h"
#include "scene/phone_screen.h"
#include "scene/play_screen.h"
#include "scene/popup_screen.h"
#include "scene/purchase_sheet_screen.h"
#include "scene/room_screen.h"
#include "scene/screenshot.h"
#include "scene/settings_screen.h"
#include "scene/social_screen.h"
#include "scene/speech_bubble_screen.h"
#include "scene/sponsor_break_screen.h"
#include "scene/stats_screen.h"
#include "scene/tasks_screen.h"
#include "scene/theme.h"
#include "services/analytics/engine_analytics_adapter.h"
#include "services/analytics/game_flow_analytics_adapter.h"
#include "services/analytics/my_tracker_old.h"
#include "services/analytics/tracker_analytics_adapter.h"
#include "services/app_notifications.h"
#include "services/app_rater.h"
#include "services/backend_account_manager.h"
#include "services/my_analytics.h"
#include "services/my_social.h"
#include "services/quorvel_analytics.h"
#include "services/server_settings.h"
#include "services/tivvet_news_client.h"

namespace gh {

// Held together so that one object makes and undoes all three bindings. Members are made in this
// order and undone in reverse.
struct Game::Running::Binds {
  Scene::Bind scene;
  SaveStore::Binder save;
  NumberCulture::Use culture;
};

// Must be on the stack before code that relies on the current scene, save or number format runs,
// and must stay there until that code is done. The scene and the save have to exist already.
Game::Running::Running(Game& game)
    : binds_(new Binds{Scene::Bind(*game.scene_), SaveStore::Binder(*game.save_), NumberCulture::Use(game.culture_)}) {}

namespace {
// The device's language as the C library names a locale: "pt-BR" is "pt_BR.UTF-8".
NumberCulture CultureOf(const Device& device) {
  std::string language = device.Info().language;
  for (char& c : language)
    if (c == '-') c = '_';
  // A language without a region, such as "en", names no locale here, so numbers take the invariant
  // format. The test comes after the dashes are replaced, so it finds both ways of writing the
  // region.
  if (language.find('_') == std::string::npos) return NumberCulture::Invariant();
  return NumberCulture::ForLocale(language + ".UTF-8");
}
}  // namespace
// Defined here, after Binds is complete, because deleting the bindings needs the full type.
Game::Running::~Running() = default;

// The share's picture: the frame drawn again offscreen at the window's size.
class Game::Capture : public ScreenCaptureApi {
 public:
  explicit Capture(Game& game) : game_(game) {}
  // Gives no picture when the window has no size yet, when the offscreen renderer can't be made or
  // when the drawn image is empty; the caller has to be ready for that.
  std::optional<ScreenPicture> CaptureScreen() override {
    const Vec2 pixels = game_.ui().pixels();
    if (pixels.x < 1 || pixels.y < 1) return std::nullopt;
    std::unique_ptr<Renderer> offscreen = Renderer::Offscreen(int(pixels.x), int(pixels.y), {.software = true});
    if (!offscreen) return std::nullopt;
    // Drawn by the picture's own renderer, which leaves the interface's text to the window's again.
    const Image image = DrawScreenshot(game_, *offscreen);
    if (image.width <= 0 || image.height <= 0) return std::nullopt;
    ScreenPicture picture{image.width, image.height, {}};
    picture.rgb.reserve(size_t(image.width) * size_t(image.height) * 3);
    // Copies three bytes out of every four and so drops the alpha: two pixels of 8 bytes become 6.
    // The i + 3 bound leaves out an incomplete pixel at the end.
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4)
      picture.rgb.insert(picture.rgb.end(), image.rgba.begin() + long(i), image.rgba.begin() + long(i) + 3);
    return picture;
  }

 private:
  Game& game_;
};

namespace {
LocalServicesOptions OnlineOptions(Platform& platform, const Config& config) {
  LocalServicesOptions options;
  options.dataFolder = platform.DataFolder();
  options.cloudFolder = config.Get(kCloudFolder);
  options.picturesFolder = config.Get(kPicturesFolder);
  // The limit is raised to at least 4096 before it becomes unsigned. A setting of -1 therefore
  // gives 4096; converted first, it would turn into an enormous limit.
  options.recordsMaxBytes = std::uintmax_t(std::max<int64_t>(4096, config.Get(kRecordsMaxBytes)));
  return options;
}
}  // namespace

Game::Game(Platform& platform, const Config& config, std::unique_ptr<AudioDevice> audio, std::string assets,
           int pixel_width, int pixel_height)
    : assets_(std::move(assets)),
      platform_(platform),
      save_(std::make_unique<SaveStore>(platform.OpenPreferences())),
      online_(std::make_unique<LocalOnlineServices>(platform.clock(), OnlineOptions(platform, config))),
      capture_(std::make_unique<Capture>(*this)),
      time_(std::make_unique<PlatformTimeSource>(platform.clock())),
      culture_(CultureOf(platform.device())),
      scene_(std::make_unique<Scene>()) {
  // Only possible now that the scene, save and culture exist. Building needs it, as many
  // components are created and look each other up below. The size is set before StartUp, so
  // components start with the real screen.
  Running running(*this);
  Build(config, std::move(audio));
  Resize(pixel_width, pixel_height);
  scene_->StartUp();
  TellOfARecoveredSave();
}

// Called last in the constructor, because its message needs the popup window that Build creates.
// It does nothing for a save that loaded normally; otherwise the log names where the damaged copy
// went, and the player is told whether a backup was loaded or a new game begins.
void Game::TellOfARecoveredSave() {
  StoreRecovery recovery = save_->prefs().Recovery();
  if (!recovery.recovered) return;
  D::LogE("Game: the save was damaged and moved to {0}; {1}", recovery.damagedCopy,
          recovery.fromBackup ? "the last good copy was loaded" : "no good copy was left");
  std::string text = recovery.fromBackup
                         ? "Your saved game was damaged, so your last good save was loaded instead.\n\n"
                           "The damaged file was kept aside."
                         : "Your saved game was damaged and no good copy was left, so a new game begins.\n\n"
                           "The damaged file was kept aside.";
  PopupWindow::ShowMsg(PopupWindowStyle::Main, "SAVE RESTORED", text);
}

Game::~Game() {
  Running running(*this);
  // The scene goes first and by hand, while the bindings hold and the save, services and capture
  // that its components were given are still alive.
  scene_.reset();
}

// The order is a dependency order. Services come before screens, and a screen that is handed
// another's result, or looks up its instance, comes after it. Check what a call takes and looks up
// before moving it.
void Game::Build(const Config& config, std::unique_ptr<AudioDevice> audio) {
  Node& root = scene_->root();
  Node& services = root.AddChild("Services");
  // The capture is set before the host receives the services, so whoever reaches them through the
  // host finds it in place.
  online_->SetCapture(capture_.get());
  services.Add<PlatformHost>(platform_, config).SetOnline(&online_->services());
  services.Add<D>(*time_, config.Get(kDevelopmentEditor));
  services.Add<TimerManager>(*time_);
  audio_ = &services.Add<AudioSystem>(std::move(audio), assets_ + "/sounds", platform_.clock().RandomSeed());
  sprites_ = &services.Add<SpriteLibrary>(assets_);
  services.Add<QuorvelAnalytics>();
  services.Add<MyAnalytics>();
  // The adapters hear every report in this order.
  services.AddChild("TrackerAnalytics").Add<TrackerAnalyticsAdapter>();
  services.AddChild("GameFlowAnalytics").Add<GameFlowAnalyticsAdapter>();
  services.AddChild("EngineAnalytics").Add<EngineAnalyticsAdapter>();
  services.AddChild("TrackerOld").Add<MyTrackerOld>();
  services.Add<GameVars>().LoadSwitches(config);
  GameText& text = services.Add<GameText>();
  // Only a flag is raised, so the scene isn't shut down in the middle of one of its own callbacks;
  // Quit does the actual work. Capturing this is sound because the destructor takes the scene down
  // before the rest of the game.
  text.OnQuitGame.Subscribe(text, [this] { quit_requested_ = true; });
  services.AddChild("Atlases").Add<AtlasManager>();
  SoundManager::AddTo(services);
  services.Add<ServerSettings>();
  services.Add<EraManager>();
  // Created early with the services, but its service is a screen, so the reference is kept until
  // that screen is built at the end. Purchases are handled the same way.
  VideoMediation& ads = services.Add<VideoMediation>();
  services.Add<TivvetNewsLibrary>();
  services.Add<TivvetNewsClient>();
  // The consent's later steps in their order: ads, push, then the game services.
  services.AddChild("Notifications").Add<AppNotifications>();
  services.AddChild("Social").Add<MySocial>();
  services.AddChild("Account").Add<BackendAccountManager>();
  services.AddChild("Rater").Add<AppRater>();
  services.Add<AdBoost>();
  // Purchases start last of the online services: the hub raises them in the order they subscribe.
  MyPurchases& purchases = services.Add<MyPurchases>();
  services.Add<CalendarRewards>();
  Node& ui = root.AddChild("UI");
  ui_ = &ui.Add<UiSystem>();
  PanelMain& main = BuildPlayScreen(ui);
  main.SetNeighbours(MakeGameNeighbours());
  // The avatar is made with the room and kept for the customiser, which fills in its pointers
  // further down.
  Avatar& avatar = BuildRoomScreen(main.node());
  BuildDroneScreen(ui, main);
  // Several later screens hang their parts on this struct's nodes, such as the e-mail envelope in
  // the icon column, so the HUD comes before them.
  const HudScreen hud = BuildHudScreen(ui);
  BuildPhoneScreen(ui, hud, main);
  // The phone has just been built; the casino is skipped if there is still no instance of it.
  if (SmartPhone* phone = SmartPhone::InstanceIfAny()) BuildCasinoScreen(ui, *phone);
  BuildNewsTickerScreen(ui, hud);
  BuildBoostScreen(ui, hud);
  BuildBannerScreen(ui);
  BuildTasksScreen(ui, hud, main);
  BuildSettingsScreen(ui);
  BuildStatsScreen(ui);
  BuildHelpScreen(ui);
  BuildDebugScreen(ui, config);
  BuildAchievementsScreen(ui);
  BuildSocialScreen(ui);
  BuildCloudSaveScreen(ui);
  BuildGameServicesScreens(ui);
  BuildCustomizerScreen(ui, avatar);
  // Built before the consent panel, which takes this node as the one to show next.
  Node& disclaimer = BuildDisclaimerScreen(ui);
  BuildConsentScreen(ui, &disclaimer);
  BuildSpeechBubbleScreen(ui);
  BuildOfflineScreen(ui);
  BuildCardEventScreen(ui);
  // Has to stay ahead of the e-mail screen, which puts its letter into a panel of this popup
  // window.
  BuildPopupScreen(ui);
  BuildEmailScreen(ui, hud);
  ads.SetService(&BuildSponsorBreakScreen(ui));
  purchases.SetService(&BuildPurchaseSheetScreen(ui));
}

void Game::Draw(Renderer& renderer) {
  Running running(*this);
  // Tag colours and sprites are set on every draw because the renderer can be a different one each
  // time, as with an offscreen picture.
  renderer.Text().SetTagColours(&theme::TagColoursFor);
  sprites_->Register(renderer);
  // The first frame into a renderer meets every page it shows at once: they load side by side before it is drawn,
  // and those under a full-screen notice load meanwhile on other threads, as long as the frames go on to find them.
  if (drawn_into_ != &renderer || renderer.PagesPending()) {
    drawn_into_ = &renderer;
    // Runs the drawing once just to find the pages it needs, and then the real draw follows below.
    // Only the last renderer is remembered, so switching from one to another and back goes through
    // this again both times.
    renderer.LoadPagesFor([&] { ui_->Draw(renderer); });
  }
  ui_->Draw(renderer);
}

void Game::Frame(float dt) {
  // A paused or ended game doesn't advance at all: web requests aren't delivered and a failed save
  // isn't tried again until frames resume.
  if (paused_ || quit_) return;
  Running running(*this);
  // Finished web requests are delivered before anything else of the frame.
  platform_.http().Poll();
  online_->Poll();
  scene_->Frame(dt);
  // Called each frame with the uptime, after the scene has run, so a save that couldn't be written
  // gets further chances without waiting for the next pause.
  save_->prefs().RetryFailedFlush(platform_.clock().UpTimeMs());
}

// Works while paused too. The visible area drives the layout, while the pixel size is what a
// shared picture is made at. It needs the interface, so it can't come before Build.
void Game::Resize(int pixel_width, int pixel_height) {
  Running running(*this);
  ui_->SetScreen(ScreenShape::VisibleRect(pixel_width, pixel_height));
  ui_->SetPixels({float(pixel_width), float(pixel_height)});
}

void Game::Pause(bool paused) {
  // Repeating the present state does nothing, so the scene hears each change once.
  if (paused == paused_ || quit_) return;
  Running running(*this);
  paused_ = paused;
  scene_->Pause(paused);
  // Written out after the scene has heard of the pause, so what its components save in answer is
  // included. Resuming writes nothing.
  if (paused) save_->prefs().Flush();
}

// Takes effect once; later calls return at the top. The scene ends before the flush, so its last
// changes reach the disk, and from then on Frame and Pause do nothing.
void Game::Quit() {
  if (quit_) return;
  Running running(*this);
  scene_->Quit();
  quit_ = true;
  save_->prefs().Flush();
}

}  // namespace gh
