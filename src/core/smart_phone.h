// The in-game smartphone over the play screen. It opens and closes the phone, opens its apps, folders and store
// pages (from its own icons, from the HUD's bar, or from anywhere with OpenExternalApp), runs the home button, the
// Android keys and the device back key while it is up, slides the HUD's bar out and back, shrinks away for a
// room-item preview, and keeps the badge count of its apps.
//
// The rest of the play screen hears of the phone through the events below and hides or brings back its own parts
// (the drone box, the status labels, the music).
#pragma once
#include <string>
#include <vector>

#include "core/gh_app_selection.h"
#include "core/singleton.h"
#include "engine/base/math.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"

namespace gh {

class AppBase;
class Label;
class Node;
class Sprite;

class SmartPhone : public Singleton<SmartPhone> {
 public:
  // State; nothing outside writes it.
  bool isPhoneOpen = false;
  bool isPreviewMode = false;
  bool bAppOpen = false;
  bool bAppFolderOpen = false;
  bool bAppOpening = false;
  GHAppSelection currentApp = GHAppSelection::none;
  GHAppSelection currentFolder = GHAppSelection::none;
  Handle<AppBase> currentAppBase;
  std::vector<Handle<Node>> lAppParents;
  Vec2 v3SaveTopBar, hudShowPosition, hudHidePosition, v3LastSenderPos;
  Vec2 _v3Home{0, -40};
  bool _didOpenPhoneExternal = false;

  // Set by the screen.
  Handle<Node> goAppsParent, goPhoneParent, HUDGO, goHUDMenuButton;
  Handle<Sprite> sprPhoneHome;
  Handle<Node> goAndroidButtons, goAndroidTopBar, goiOSTopBar, LabelDebugVersion;
  Handle<Node> goBadgeCasino, goBadgeTasks, goBadgeAchievements, goBadgeReinvest, goBadgeStore, goBadgeStorePets,
      goBadgeTimeTravel;
  Handle<Label> LabelTime, LabelBattery;
  Handle<Sprite> sprBatteryLevel;
  Handle<Node> topBar, previewBar;  // the controller's top bar, and the bar shown during a preview
  Handle<Node> phoneBadge;          // the count on the HUD's phone button
  Handle<Label> phoneBadgeLabel;
  std::vector<Handle<Node>> senders;  // the fixed grow origins (SenderStore, ...), found by name

  // Told to the rest of the play screen.
  Event<> OnPhoneOpenAsked;               // before the gate: the achievement banner steps aside
  Event<> OnPhoneOpening;                 // the phone comes up: bubble, auto-tap, drone box, labels, music, snow
  Event<> OnPhoneClosed;                  // the phone has gone: drone box, banner, controller, labels
  Event<GHAppSelection> OnAppTriggered;   // an outside opening of the app already showing
  Event<GHAppSelection, int> OnAppParam;  // Tasks (auto-collect when 1) and MoreHelp (first page) read param1
  Event<> OnStoreSpecialOpening;          // the special-event store rebuilds its rows
  Event<> OnStoreBundlesOpened;           // the bundle offer runs its opening actions
  Event<int> OnStorePageShown;            // a store page's badge number, for a server sale campaign
  Event<bool&> AskBackHandled;            // the open app's sub-view takes the back key
  Event<> OnPreviewBookcase;
  Event<> OnTallScreenPreview;

  void Setup() override;
  void Start() override;

  // Entry points of other components.
  void OpenExternalApp(GHAppSelection openApp, int param1, Node* appSender, bool fromHUD);
  void ClosePhone();
  void AppClose();
  void ShowHUD(bool show);
  void Click_Home();
  void PreviewMode();
  void UpdateTallScreenPositions(bool isiPhoneX, bool isBannerAdUp);
  int GetBadgeCount() const;
  void OnDeviceBackButtonPressed();
  void OnClick_PhoneButton();
  // The phone's badge and the icon badges it owns (the controller forwards its BadgeSetStatus here).
  void BadgeSetStatus();
  void StatusBarUpdateTime();
  void StatusBarUpdateBattery();

  // Pressed by the player.
  void Click_OpenApp(GHAppSelection app, Node* sender);
  void Click_OpenApp_StoreSpecial(Node* sender);
  void Click_OpenApp_StoreBundles(Node* sender);
  void Click_OpenApp_MoreReddit();
  void Click_OpenApp_MoreMerch();
  void Click_OpenApp_MoreFeedback() {}
  void HUDOpenApp_Ivestments(Node* sender);
  void HUDOpenApp_Upgrades(Node* sender);
  void HUDOpenApp_Tasks(Node* sender);
  void HUDOpenApp_Store(Node* sender);
  void OnClick_TasksLabel();
  void Click_Android_Home();
  void Click_PreviewBack();
  void Click_PreviewDone();
  void Click_PreviewChange_Bookcase();

  Sequence OpenPhoneCR(GHAppSelection openApp, int param1);
  // The app object of a value, or null.
  Node* AppNode(GHAppSelection app) const;
  AppBase* AppOf(GHAppSelection app) const;
  bool CloseAtOnce() const;

 private:
  void OpenPhone(GHAppSelection openApp, int param1, Node* appSender, bool fromHUD);
  void ExternalOpenNext(GHAppSelection openApp, int param1, Node* appSender, bool fromHUD);
  void AppOpen(GHAppSelection newApp, Node* animFrom, bool bSkipSound, bool bFastAnim, bool fromHUD);
  void TriggerOpenApp(GHAppSelection app);
  void AnimatePhoneOut(bool makeInactive);
  void CheckServerCampaign();
  void SetHomeButton(const char* sprite);
  void AppGrown();
  void PhoneGone();
  Node* Sender(std::string_view name) const;
  Sequence TurnOffHUDCR();

  Handle<AppBase> folderToHide_;
  int lastBadgeCount_ = 0;
};

}  // namespace gh
