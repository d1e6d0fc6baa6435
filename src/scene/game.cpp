#include "scene/game.h"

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
#include "engine/ui/sprite_library.h"
#include "engine/ui/ui_system.h"
#include "events/offline_rewards.h"
#include "goals/video_mediation.h"
#include "platform/config.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "presentation/atlas_manager.h"
#include "presentation/popup_window.h"
#include "presentation/sound_manager.h"
#include "scene/achievements_screen.h"
#include "scene/banner_screen.h"
#include "scene/boost_screen.h"
#include "scene/card_event_screen.h"
#include "scene/casino_screen.h"
#include "scene/consent_screen.h"
#include "scene/customizer_screen.h"
#include "scene/disclaimer_screen.h"
#include "scene/drone_screen.h"
#include "scene/email_screen.h"
#include "scene/game_neighbours.h"
#include "scene/hud_screen.h"
#include "scene/news_ticker_screen.h"
#include "scene/offline_screen.h"
#include "scene/phone_screen.h"
#include "scene/play_screen.h"
#include "scene/popup_screen.h"
#include "scene/room_screen.h"
#include "scene/share_capture.h"
#include "scene/speech_bubble_screen.h"
#include "scene/sponsor_break_screen.h"
#include "scene/tasks_screen.h"
#include "services/my_analytics.h"
#include "services/my_social.h"
#include "services/quorvel_analytics.h"
#include "services/server_settings.h"
#include "services/tivvet_news_client.h"

namespace gh {

struct Game::Running::Binds {
  Scene::Bind scene;
  SaveStore::Binder save;
  NumberCulture::Use culture;
};

Game::Running::Running(Game& game)
    : binds_(new Binds{Scene::Bind(*game.scene_), SaveStore::Binder(*game.save_), NumberCulture::Use(game.culture_)}) {}

namespace {
// The device's language as the C library names a locale: "pt-BR" is "pt_BR.UTF-8".
NumberCulture CultureOf(const Device& device) {
  std::string language = device.Info().language;
  for (char& c : language)
    if (c == '-') c = '_';
  if (language.find('_') == std::string::npos) return NumberCulture::Invariant();
  return NumberCulture::ForLocale(language + ".UTF-8");
}
}  // namespace
Game::Running::~Running() = default;

Game::Game(Platform& platform, const Config& config, std::unique_ptr<AudioDevice> audio, std::string assets,
           int pixel_width, int pixel_height)
    : assets_(std::move(assets)),
      platform_(platform),
      save_(std::make_unique<SaveStore>(platform.OpenPreferences())),
      time_(std::make_unique<PlatformTimeSource>(platform.clock())),
      culture_(CultureOf(platform.device())),
      scene_(std::make_unique<Scene>()) {
  Running running(*this);
  Build(config, std::move(audio));
  Resize(pixel_width, pixel_height);
  scene_->StartUp();
  TellOfARecoveredSave();
}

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
  scene_.reset();
}

void Game::Build(const Config& config, std::unique_ptr<AudioDevice> audio) {
  Node& root = scene_->root();
  Node& services = root.AddChild("Services");
  services.Add<PlatformHost>(platform_, config);
  services.Add<D>(*time_, config.Get(kDevelopmentEditor));
  services.Add<TimerManager>(*time_);
  audio_ = &services.Add<AudioSystem>(std::move(audio), assets_ + "/sounds", platform_.clock().RandomSeed());
  sprites_ = &services.Add<SpriteLibrary>(assets_);
  services.Add<QuorvelAnalytics>();
  services.Add<MyAnalytics>();
  services.Add<GameVars>();
  GameText& text = services.Add<GameText>();
  text.OnQuitGame.Subscribe(text, [this] { quit_requested_ = true; });
  services.AddChild("Atlases").Add<AtlasManager>();
  SoundManager::AddTo(services);
  services.Add<ServerSettings>();
  services.Add<EraManager>();
  VideoMediation& ads = services.Add<VideoMediation>();
  services.Add<TivvetNewsLibrary>();
  services.Add<TivvetNewsClient>();
  services.Add<MySocial>().capture = ShareCapture(*this);
  services.Add<AdBoost>();
  Node& ui = root.AddChild("UI");
  ui_ = &ui.Add<UiSystem>();
  PanelMain& main = BuildPlayScreen(ui);
  main.SetNeighbours(MakeGameNeighbours());
  Avatar& avatar = BuildRoomScreen(main.node());
  BuildDroneScreen(ui, main);
  const HudScreen hud = BuildHudScreen(ui);
  BuildPhoneScreen(ui, hud, main);
  if (SmartPhone* phone = SmartPhone::InstanceIfAny()) BuildCasinoScreen(ui, *phone);
  BuildNewsTickerScreen(ui, hud);
  BuildBoostScreen(ui, hud);
  BuildBannerScreen(ui);
  BuildTasksScreen(ui, hud, main);
  BuildAchievementsScreen(ui);
  BuildCustomizerScreen(ui, avatar);
  Node& disclaimer = BuildDisclaimerScreen(ui);
  BuildConsentScreen(ui, &disclaimer);
  BuildSpeechBubbleScreen(ui);
  BuildOfflineScreen(ui);
  BuildCardEventScreen(ui);
  BuildPopupScreen(ui);
  BuildEmailScreen(ui, hud);
  ads.SetService(&BuildSponsorBreakScreen(ui));
}

void Game::Draw(Renderer& renderer) {
  Running running(*this);
  sprites_->Register(renderer);
  ui_->Draw(renderer);
}

void Game::Frame(float dt) {
  if (paused_ || quit_) return;
  Running running(*this);
  // Finished web requests are delivered before anything else of the frame.
  platform_.http().Poll();
  scene_->Frame(dt);
  save_->prefs().RetryFailedFlush(platform_.clock().UpTimeMs());
}

void Game::Resize(int pixel_width, int pixel_height) {
  Running running(*this);
  ui_->SetScreen(ScreenShape::VisibleRect(pixel_width, pixel_height));
  ui_->SetPixels({float(pixel_width), float(pixel_height)});
}

void Game::Pause(bool paused) {
  if (paused == paused_ || quit_) return;
  Running running(*this);
  paused_ = paused;
  scene_->Pause(paused);
  if (paused) save_->prefs().Flush();
}

void Game::Quit() {
  if (quit_) return;
  Running running(*this);
  scene_->Quit();
  quit_ = true;
  save_->prefs().Flush();
}

}  // namespace gh
