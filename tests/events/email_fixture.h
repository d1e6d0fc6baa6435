// The reward e-mails on their real screen (envelope, letter and popup queue) beside a controller whose neighbours
// record, with the banner manager, the publisher news library and the consent gate, on an in-memory save.
#pragma once

#include <string>

#include "core/game_text.h"
#include "core/my_settings.h"
#include "core/panel_main/controller_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "events/ad_banner_manager.h"
#include "events/email_rewards.h"
#include "presentation/popup_window.h"
#include "scene/email_screen.h"
#include "scene/hud_screen.h"
#include "scene/popup_screen.h"
#include "services/gdpr_accept.h"
#include "services/tivvet_news_client.h"

namespace gh {

class EmailTest : public ControllerTest {
 protected:
  EmailRewards& Open() {
    MySettings::Save(SaveKeys::GDPRAccepted, true);
    Launch();
    Node& root = scene->root();
    ui = &root.AddChild("UI").Add<UiSystem>();
    text = &root.AddChild("Text").Add<GameText>();
    root.AddChild("Consent").Add<GDPRAccept>();
    Node& services = root.AddChild("Services");
    library = &services.Add<TivvetNewsLibrary>();
    services.Add<TivvetNewsClient>();
    banners = &services.Add<AdBannerManager>();
    popup = &BuildPopupScreen(root.AddChild("Popups"));
    HudScreen hud;
    hud.iconColumn = &root.AddChild("IconColumn");
    email = &BuildEmailScreen(root, hud);
    Run(0.5);
    return *email;
  }

  // Shows the envelope of the next e-mail, of that type, at once.
  void Spawn(EmailRewards::EmailTypes type) {
    email->ForceNext(type);
    email->SpawnEmail();
    ASSERT_EQ(email->state(), EmailRewards::EmailState::visible);
    Run(1);
  }
  // Lets the popup queue open its next popup.
  void Settle() { Run(1); }
  std::string Title() const { return popup->LabelTitle->text(); }
  // The caption of a popup button, or "" while that button is hidden.
  std::string Caption(int id) const {
    const Handle<Label>& label = id == 1 ? popup->LabelButton1 : id == 2 ? popup->LabelButton2 : popup->LabelButton3;
    const gh::Button* shown = id == 1 ? popup->Button1.get() : id == 2 ? popup->Button2.get() : popup->Button3.get();
    return shown && shown->node().IsShown() ? label->text() : "";
  }
  // Answers the popup on screen with that button, and lets the game go on.
  void Answer(int id) {
    ASSERT_TRUE(PopupWindow::isVisible());
    (id == 1 ? popup->Button1 : id == 2 ? popup->Button2 : popup->Button3)->Click();
    Run(1);
  }

  UiSystem* ui = nullptr;
  GameText* text = nullptr;
  TivvetNewsLibrary* library = nullptr;
  AdBannerManager* banners = nullptr;
  PopupWindow* popup = nullptr;
  EmailRewards* email = nullptr;
};

}  // namespace gh
