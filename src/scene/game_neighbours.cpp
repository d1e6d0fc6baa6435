#include "scene/game_neighbours.h"

#include "core/gh_app_selection.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/smart_phone.h"
#include "data/game_db.h"
#include "economy/upgrades/app_upgrades.h"
#include "economy/upgrades/badge_selector_upgrades.h"
#include "engine/audio/audio_system.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scene.h"
#include "presentation/popup_window.h"
#include "presentation/speech_bubble.h"
#include "scene/popup_screen.h"

namespace gh {

namespace {

class GameNeighbours : public PanelMainNeighbours {
 public:
  // Popups.
  void ShowPopup(PopupRequest request) override { ShowPopupRequest(request); }
  void CloseAllPopups() override { PopupWindow::CloseAll(); }
  void ShowNextPopup() override { PopupWindow::ShowNext(); }
  bool PopupExists() const override { return PopupWindow::InstanceIfAny() != nullptr; }
  bool PopupVisible() const override { return PopupWindow::isVisible(); }

  // The phone.
  bool PhoneExists() const override { return SmartPhone::InstanceIfAny() != nullptr; }
  bool PhoneOpen() const override {
    const SmartPhone* phone = SmartPhone::InstanceIfAny();
    return phone && phone->isPhoneOpen;
  }
  void ClosePhone() override {
    if (SmartPhone* phone = SmartPhone::InstanceIfAny()) phone->ClosePhone();
  }
  void OpenExternalApp(std::string_view app) override {
    SmartPhone* phone = SmartPhone::InstanceIfAny();
    std::optional<GHAppSelection> which = EnumParse<GHAppSelection>(app);
    if (phone && which) phone->OpenExternalApp(*which, 0, nullptr, false);
  }
  void ShowHUD(bool show) override {
    if (SmartPhone* phone = SmartPhone::InstanceIfAny()) phone->ShowHUD(show);
  }

  // The character's speech.
  void Say(const std::string& text, bool popToFront, std::function<void()> onClose) override {
    SpeechBubble* bubble = SpeechBubble::InstanceIfAny();
    if (!bubble) return;
    PopupAction done;
    if (onClose) done = PopupAction(*bubble, [onClose](int, std::string) { onClose(); });
    SpeechBubble::Show(text, 0, popToFront, 10, std::move(done));
  }
  bool SpeechVisible() const override { return SpeechBubble::isVisible(); }
  void SpeechClearAndClose() override { SpeechBubble::ClearQueueAndClose(); }
  void SpeechShowNext() override { SpeechBubble::ShowNext(); }

  // Sound.
  void PlaySound(std::string_view name, float volume, float pitch) override {
    Scene* scene = Scene::Current();
    AudioSystem* audio = scene ? scene->Find<AudioSystem>() : nullptr;
    if (audio && !audio->muted()) audio->Play(std::string(name), volume, pitch);
  }

  void Notify(std::string_view what, std::string_view detail) override { NotifyUpgrades(what, detail); }

  // The Upgrades app and its badge.
  static void NotifyUpgrades(std::string_view what, std::string_view detail) {
    AppUpgrades* app = AppUpgrades::Instance();
    BadgeSelectorUpgrades* badge = BadgeSelectorUpgrades::InstanceIfAny();
    if (what == "AppUpgrades.UpdateSoftwareDisplay" && app) app->UpdateSoftwareDisplay();
    if (what == "AppUpgrades.ReloadRoom" && app) app->ReloadRoom(true, true);
    if (what == "AppUpgrades.OnEraChange" && app) app->OnEraChange();
    if (what == "BadgeSelectorUpgrades.OnReset" && badge) badge->OnReset();
    if (what == "BadgeSelectorUpgrades.OnEraChange" && badge) badge->OnEraChange();
    if (what == "UpgradeEntry.UpdateMenuItems" && app)
      if (PanelMain* main = PanelMain::InstanceIfAny())
        for (const UpgradeEntry& ue : main->gameDB()._dbUpgrade)
          if (ue.name == detail) app->UpdateMenuItems(ue);
  }
};

}  // namespace

std::unique_ptr<PanelMainNeighbours> MakeGameNeighbours() { return std::make_unique<GameNeighbours>(); }

}  // namespace gh
