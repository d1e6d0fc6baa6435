// The Settings app: the player's switches (music, sound, notifications, task e-mails, boxes that open by
// themselves), the reset of the era being played, the version label that copies itself, and the credits page. With
// the development-build switch it also carries the developer buttons. The switches mirror their owners each time
// the app opens, so a switch event that reports the value already in force does nothing.
#pragma once

#include <string>

#include "core/app_base.h"
#include "engine/scene/handle.h"
#include "presentation/apps/app_neighbours.h"

namespace gh {

class Label;
class PanelMainNeighbours;
class TextInput;
class Toggle;

class AppSettings : public AppBase, public HasAppNeighbours {
 public:
  enum class PageName : int { Main = 0, Credits = 1 };
  // The credit links, one button each.
  enum class CreditURLinkClick : int {
    Contributor1 = 0,
    Contributor2 = 1,
    Contributor3 = 2,
    Contributor4 = 3,
    Contributor5 = 4,
    Tivvetson = 5,
    Quorvel = 6,
    Contributor6 = 7,
  };

  static AppSettings* InstanceIfAny();

  void Init() override;
  void OnShown() override;

  void Click_MusicToggle();
  void Click_SoundToggle();
  void Click_NotificationToggle();
  void Click_TaskEmails();
  void Click_AutoOpenBoxesToggle();
  void Click_DorOzevoPopupsToggle();
  void Click_LabelAppVersion();
  void Click_ResetGame();
  void Click_Credits(Node* sender);
  void Click_Credits_Back(Node* sender);
  void OpenPage(Node* sender, PageName page);
  // The phone asks this first when the back key is pressed; true when it was used here.
  static bool OnDeviceBackButtonPressed();

  void Click_Credit_Contributor1() { OpenCreditLink(CreditURLinkClick::Contributor1); }
  void Click_Credit_Contributor2() { OpenCreditLink(CreditURLinkClick::Contributor2); }
  void Click_Credit_Contributor3() { OpenCreditLink(CreditURLinkClick::Contributor3); }
  void Click_Credit_Contributor4() { OpenCreditLink(CreditURLinkClick::Contributor4); }
  void Click_Credit_Contributor5() { OpenCreditLink(CreditURLinkClick::Contributor5); }
  void Click_Credit_Tivvetson() { OpenCreditLink(CreditURLinkClick::Tivvetson); }
  void Click_Credit_Quorvel() { OpenCreditLink(CreditURLinkClick::Quorvel); }
  void Click_Credit_Contributor6() { OpenCreditLink(CreditURLinkClick::Contributor6); }
  void OpenCreditLink(CreditURLinkClick link);
  // The web address of a credit; empty for one we have none for.
  static std::string CreditAddress(CreditURLinkClick link);

  // Developer buttons.
  void Click_DebugNextDay();
  void Submit_Veriduvi(const std::string& text);
  void Click_DebugAwardOffline();
  void Click_DebugSpawnRandom();
  void Click_DebugFastMode();
  void Submit_Level(const std::string& text);
  void DebugSetLevel(int lvlMax);

  PageName _currentPage = PageName::Main;
  Handle<Node> _goLastPage;

  // Set by the screen.
  Handle<Toggle> _ToggleMusic, _ToggleSound, _ToggleNotifications, _ToggleRewards, _ToggleAutoOpenBox,
      _ToggleDorozevoPopups, _ToggleFullscreen;
  Handle<Node> _GridOptions, _GridButtons;
  Handle<Label> _LabelAppVersion;
  Handle<Node> _MainPage, _CreditsPage, _OptionNotifications, _OptionFullscreen;
  Handle<Node> _DeveloperButtons;  // shown in development builds only

 private:
  void ShowPage(PageName page);
  static PanelMainNeighbours* Neighbours();
};

}  // namespace gh
