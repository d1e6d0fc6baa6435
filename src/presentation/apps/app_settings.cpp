#include "presentation/apps/app_settings.h"

#include <charconv>

#include "core/d.h"
#include "core/game_text.h"
#include "core/game_vars.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/platform_host.h"
#include "core/smart_phone.h"
#include "data/game_db.h"
#include "engine/base/composite_format.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "platform/config.h"
#include "platform/platform.h"
#include "presentation/sound_manager.h"
#include "services/gdpr_accept.h"
#include "services/quorvel_analytics.h"

namespace gh {

namespace {

constexpr const char* kSpinTween = "_SpinPageAnimation";

// A whole number, or nothing for an empty text or one that is not a number.
std::optional<int64_t> WholeNumber(const std::string& text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

void Relayout(const Handle<Node>& grid) {
  if (Node* node = grid.get())
    if (Grid* layout = node->Get<Grid>()) layout->Reposition();
}

}  // namespace

AppSettings* AppSettings::InstanceIfAny() {
  Scene* scene = Scene::Current();
  return scene ? scene->Find<AppSettings>() : nullptr;
}

PanelMainNeighbours* AppSettings::Neighbours() {
  PanelMain* main = PanelMain::InstanceIfAny();
  return main ? &main->neighbours() : nullptr;
}

void AppSettings::Init() { AppBase::Init(); }

void AppSettings::ShowPage(PageName page) {
  _currentPage = page;
  if (Node* main = _MainPage.get()) main->SetShown(page == PageName::Main);
  if (Node* credits = _CreditsPage.get()) credits->SetShown(page == PageName::Credits);
  _goLastPage = page == PageName::Main ? _MainPage : _CreditsPage;
}

void AppSettings::OnShown() {
  AppBase::OnShown();
  if (Node* main = _MainPage.get()) {
    scene().tweens().Kill(kSpinTween);
    main->SetScale(1);
    main->SetPosition({0, 0});
  }
  ShowPage(PageName::Main);
  AppNeighbours& owners = appNeighbours();
  if (Toggle* t = _ToggleMusic.get()) t->SetOn(SoundManager::MusicEnabled());
  if (Toggle* t = _ToggleSound.get()) t->SetOn(SoundManager::SoundEnabled());
  if (Toggle* t = _ToggleRewards.get()) t->SetOn(owners.TaskEmailsEnabled());
  if (Toggle* t = _ToggleAutoOpenBox.get()) t->SetOn(owners.BoxAutoOpen());
  if (Toggle* t = _ToggleNotifications.get()) t->SetOn(owners.NotificationsEnabled());
  // The full-screen switch is never offered.
  if (Node* row = _OptionNotifications.get()) row->SetShown(true);
  if (Node* row = _OptionFullscreen.get()) row->SetShown(false);
  if (Node* dev = _DeveloperButtons.get()) dev->SetShown(GameVars::Switches().DebugMode);
  Relayout(_GridOptions);
  Relayout(_GridButtons);
  if (Label* label = _LabelAppVersion.get()) {
    PanelMain* main = PanelMain::InstanceIfAny();
    GameText* text = GameText::InstanceIfAny();
    const std::string version = text ? text->_appVersionString : main ? main->_bundleVersion : "";
    label->SetText(version + "\n" + owners.BackendId());
  }
}

// Switches.

void AppSettings::Click_MusicToggle() {
  Toggle* t = _ToggleMusic.get();
  SoundManager* sound = SoundManager::InstanceIfAny();
  if (t && sound && t->on() != SoundManager::MusicEnabled()) sound->MusicToggle();
}

void AppSettings::Click_SoundToggle() {
  Toggle* t = _ToggleSound.get();
  SoundManager* sound = SoundManager::InstanceIfAny();
  if (t && sound && t->on() != SoundManager::SoundEnabled()) sound->SoundToggle();
}

void AppSettings::Click_TaskEmails() {
  Toggle* t = _ToggleRewards.get();
  if (t && t->on() != appNeighbours().TaskEmailsEnabled()) appNeighbours().ToggleTaskEmails();
}

void AppSettings::Click_NotificationToggle() {
  Toggle* t = _ToggleNotifications.get();
  if (!t) return;
  AppNeighbours& owners = appNeighbours();
  D::LogD("Click_Notification ToggleValue={0} NotifEnabled={1} TokenAvail={2}", t->on(), owners.NotificationsEnabled(),
          owners.PushTokenKnown());
  if (t->on() != owners.NotificationsEnabled()) owners.SetNotificationsEnabled(t->on());
}

void AppSettings::Click_AutoOpenBoxesToggle() {
  if (Toggle* t = _ToggleAutoOpenBox.get()) appNeighbours().SetBoxAutoOpen(t->on());
}

void AppSettings::Click_DorOzevoPopupsToggle() {
  if (Toggle* t = _ToggleDorozevoPopups.get()) D::Log("DorOzevo Popups: {0}", t->on());
}

// The version label, the reset and the pages.

void AppSettings::Click_LabelAppVersion() {
  Label* label = _LabelAppVersion.get();
  PlatformHost* host = PlatformHost::InstanceIfAny();
  if (label && host) host->platform().device().SetClipboard(label->text());
  if (PanelMainNeighbours* n = Neighbours())
    n->ShowPopup({.style = "Main", .text = "Copied Version & BackendId to clipboard.\n\n", .button2 = "OK!"});
}

void AppSettings::Click_ResetGame() {
  PanelMain* main = PanelMain::InstanceIfAny();
  PanelMainNeighbours* n = Neighbours();
  if (!main || !n) return;
  if (main->_softwareVersion.Version >= 25.0f) {
    n->ShowPopup({.style = "Phone",
                  .title = "REINVEST",
                  .text = "You qualify for Reinvesting!\n\nPlease go there instead.",
                  .icon = "App-Icon-ReInvestBig",
                  .button2 = "GO!",
                  .callback =
                      [](int, const std::string&) {
                        if (SmartPhone* phone = SmartPhone::InstanceIfAny())
                          phone->OpenExternalApp(GHAppSelection::Reinvest, -1, nullptr, false);
                      },
                  .paysOnClose = true});
    return;
  }
  n->ShowPopup({.style = "Phone",
                .title = "RESET WARNING",
                .text = "If you reset this time era before reaching DorOzevo v.25.0, you will not gain a Reinvest "
                        "Bonus.",
                .button2 = "OK!"});
  n->ShowPopup({.style = "TallPhone",
                .title = "CONFIRM RESET",
                .text = "Resetting allows you to start this time era over.\n\nYou will 'not' lose any Deraravuv or "
                        "achievements.\n\nContinue?",
                .icon = "Achiev-Reset",
                .button1 = "NAH",
                .button3 = "RESET!",
                .callback = [](int button, const std::string&) {
                  if (button != 3) return;
                  if (PanelMain* controller = PanelMain::InstanceIfAny()) controller->ResetGame(false);
                }});
}

void AppSettings::Click_Credits(Node* sender) {
  PanelMain* main = PanelMain::InstanceIfAny();
  QuorvelAnalytics::ScreenVisit("Credits", nullptr, main ? float(main->_StatTimeOnlinePlayed) : 0.f);
  if (GameText* text = GameText::InstanceIfAny()) text->HiddenVeriduvi(SaveKeys::firstCreditsClick, sender);
  OpenPage(sender, PageName::Credits);
}

void AppSettings::Click_Credits_Back(Node* sender) { OpenPage(sender, PageName::Main); }

void AppSettings::OpenPage(Node* sender, PageName page) {
  scene().tweens().Kill(kSpinTween);
  ShowPage(page);
  Node* shown = _goLastPage.get();
  if (!shown) return;
  if (sender)
    shown->SetWorldPosition(sender->WorldPosition());
  else
    shown->SetWorldPosition({0, 0});
  shown->SetScale(0);
  Tween(*shown).Move({0, 0}, 0.5f).Ease(Ease::OutQuint).Id(kSpinTween);
  Tween(*shown).Scale(1, 0.5f).Ease(Ease::OutQuint).Id(kSpinTween);
}

bool AppSettings::OnDeviceBackButtonPressed() {
  AppSettings* app = InstanceIfAny();
  if (!app || !app->IsShown() || app->_currentPage == PageName::Main) return false;
  app->OpenPage(nullptr, PageName::Main);
  return true;
}

// Credits: the developer's and the publisher's sites, as configured. We link nobody else.
std::string AppSettings::CreditAddress(CreditURLinkClick link) {
  PlatformHost* host = PlatformHost::InstanceIfAny();
  if (!host) return {};
  switch (link) {
    case CreditURLinkClick::Tivvetson:
      return host->config().Get(GDPRAccept::kPublisherSite);
    case CreditURLinkClick::Quorvel:
      return host->config().Get(GDPRAccept::kDeveloperSite);
    default:
      return {};
  }
}

void AppSettings::OpenCreditLink(CreditURLinkClick link) {
  const std::string address = CreditAddress(link);
  if (address.empty()) return;
  if (GameText* text = GameText::InstanceIfAny()) text->OpenExternalLinkPrompt(address);
}

// Developer buttons.

void AppSettings::Click_DebugNextDay() {
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) return;
  main->DebugNextDay(false);
  if (SmartPhone* phone = SmartPhone::InstanceIfAny()) phone->ClosePhone();
}

void AppSettings::Submit_Veriduvi(const std::string& text) {
  PanelMain* main = PanelMain::InstanceIfAny();
  const std::optional<int64_t> value = WholeNumber(text);
  if (!main || !value) return;
  main->_currentVeriduvi = *value;
  main->VeriduviUpdate(false);
}

void AppSettings::Click_DebugAwardOffline() {
  if (PanelMain* main = PanelMain::InstanceIfAny()) main->OfflineAward(false, true, "Click_DebugAwardOffline", 0);
}

void AppSettings::Click_DebugSpawnRandom() {
  if (PanelMain* main = PanelMain::InstanceIfAny()) main->DebugSpawnRandom();
}

void AppSettings::Click_DebugFastMode() {
  PanelMain* main = PanelMain::InstanceIfAny();
  PanelMainNeighbours* n = Neighbours();
  if (!main || !n) return;
  main->DebugFastModeToggle();
  n->ShowPopup({.style = "Phone",
                .text = std::string("Fast Mode on: ") + (main->_DebugFastMode ? "True" : "False"),
                .button2 = "OK!"});
}

void AppSettings::Submit_Level(const std::string& text) {
  if (text.empty()) return;
  if (!appNeighbours().UpgradesAppExists()) {
    if (PanelMainNeighbours* n = Neighbours())
      n->ShowPopup({.style = "Phone",
                    .title = "DEBUG",
                    .text = "Please open Upgrades window at least once before running this.",
                    .button2 = "OK!"});
    return;
  }
  if (const std::optional<int64_t> level = WholeNumber(text); level && *level >= 0 && *level <= 25)
    DebugSetLevel(static_cast<int>(*level));
}

void AppSettings::DebugSetLevel(int lvlMax) {
  PanelMain* main = PanelMain::InstanceIfAny();
  GameVars* vars = GameVars::InstanceIfAny();
  PanelMainNeighbours* n = Neighbours();
  if (lvlMax < 0 || lvlMax > 25 || !main || !n) return;
  const bool turnFreeOn = vars && !vars->DebugAllFree;
  const bool turnFastOn = vars && !vars->DebugFastUpgrade;
  if (turnFreeOn) vars->DebugAllFree = true;
  if (turnFastOn) vars->DebugFastUpgrade = true;

  GameDB& db = main->gameDB();
  for (InvestmentEntry& ie : db._dbInvestments) {
    ie.qty = 0;
    ie.offlineLevel = 0;
    ie.value = ie.baseVal;
    ie.price = ie.basePrice;
    n->Notify("MenuItemInvestments.UpdateItem", ie.name);
  }
  if (lvlMax > 0) {
    const int count = std::min<int>(lvlMax, static_cast<int>(db._dbInvestments.size()));
    for (int i = 0; i < count; ++i) {
      InvestmentEntry& ie = db._dbInvestments[i];
      for (int k = 0; k < 3; ++k) main->Inv_Buy(ie);
      n->Notify("MenuItemInvestments.UpdateItem", ie.name);
      ie.offlineLevel = 5;
    }
    for (const SoftwareEntry& se : db._dbVersions)
      if (se.Version == float(lvlMax)) {
        main->Software_Buy(se);
        break;
      }
    main->_currentVeriduvi = 0;
    main->_currentBTC = 300 * main->_biPassiveBTCBase;
  } else {
    main->_currentVeriduvi = 5;
    main->_currentBTC = 0;
    if (!db._dbVersions.empty()) main->Software_Buy(db._dbVersions.front());
  }
  for (UpgradeEntry& ue : db._dbUpgrade) {
    PanelMain::RoomItemState& state = main->RoomItem(ue);
    state.isUnlocked = state.isActive = false;
    n->Notify("UpgradeEntry.UpdateMenuItems", ue.name);
  }
  main->DebugReset();
  n->Notify("AppUpgrades.UpdateSoftwareDisplay");
  n->Notify("AppUpgrades.CheckNewUnlocks");
  main->VeriduviUpdate(false);
  if (turnFreeOn) vars->DebugAllFree = false;
  if (turnFastOn) vars->DebugFastUpgrade = false;
  if (vars) vars->DebugStats = true;
  n->ShowPopup({.style = "Phone", .title = "DEBUG", .text = Format("Level Set to {0}", lvlMax), .button2 = "OK!"});
}

}  // namespace gh
