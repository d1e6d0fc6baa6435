/*
 * Turns requests to open, close or step back into changes of a few shared flags (isPhoneOpen,
 * bAppOpen, bAppFolderOpen, bAppOpening, currentApp) and the tweens that show them. Requests from
 * outside go through OpenExternalApp, which signals the app already showing, swaps apps, or brings
 * up the phone first; these and the phone's own icons end in AppOpen. Start has to run before any
 * of this, because it fills the app list that AppNode indexes and records the resting positions
 * that ShowHUD and ClosePhone return to. AppGrown and PhoneGone finish the work when a tween ends,
 * so the flags can change while something is still moving.
 */
#include "core/smart_phone.h"

#include <algorithm>
#include <cmath>

#include "core/app_base.h"
#include "core/game_text.h"
#include "core/hud/bundle_icon.h"
#include "core/my_settings.h"
#include "core/platform_host.h"
#include "engine/base/composite_format.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace gh {

namespace {

// Without a GameText the answer is a default PlayScreenState, so callers need no null check, and
// no missing-instance error is logged.
PlayScreenState AskState() {
  GameText* text = GameText::InstanceIfAny();
  return text ? text->State() : PlayScreenState{};
}

void PlaySound(const std::string& name) {
  if (GameText* text = GameText::InstanceIfAny()) text->PlaySound(name);
}

void ShowBundleIcon(Scene& scene, bool show) {
  if (BundleIcon* icon = scene.Find<BundleIcon>()) icon->VisibleForEvent(show);
}

}  // namespace

void SmartPhone::Setup() { Singleton<SmartPhone>::Setup(); }

// Init of the apps runs before their parent is hidden, and the bar positions are read before any
// method here moves the bars.
void SmartPhone::Start() {
  scene().set_target_frame_rate(60);
  // The phone always wears its Android look.
  if (Node* row = goAndroidButtons.get()) row->SetShown(true);
  if (Node* bar = goAndroidTopBar.get()) bar->SetShown(true);
  if (Node* bar = goiOSTopBar.get()) bar->SetShown(false);

  lAppParents.clear();
  if (Node* apps = goAppsParent.get()) {
    for (auto& child : apps->children()) {
      lAppParents.emplace_back(child.get());
      if (AppBase* app = child->Get<AppBase>()) app->Init();
    }
  }
  // AppNode finds an app by its position in this list, so the names of the app objects must sort
  // in the order of the GHAppSelection values. An object added or renamed out of that order shifts
  // the apps after it.
  std::stable_sort(lAppParents.begin(), lAppParents.end(),
                   [](const Handle<Node>& a, const Handle<Node>& b) { return a->name() < b->name(); });

  if (Node* apps = goAppsParent.get()) apps->SetShown(false);
  if (Node* body = goPhoneParent.get()) body->SetShown(false);
  for (auto* badge : {&goBadgeCasino, &goBadgeTasks, &goBadgeAchievements, &goBadgeReinvest, &goBadgeStore,
                      &goBadgeStorePets, &goBadgeTimeTravel})
    if (Node* node = badge->get()) node->SetShown(false);

  if (Node* bar = topBar.get()) v3SaveTopBar = bar->position();
  if (Node* hud = HUDGO.get()) hudShowPosition = hud->position();
  hudHidePosition = hudShowPosition - Vec2{0, 200};

  if (MySettings::Load(SaveKeys::firstPlay, true)) StartSequence(TurnOffHUDCR());
}

// Waits four frame ends, then hides the bar's node and also sends it to its hidden position.
// ShowHUD only moves the node, so nothing in this class makes it visible again.
Sequence SmartPhone::TurnOffHUDCR() {
  for (int i = 0; i < 4; ++i) co_await EndOfFrame();
  if (Node* hud = HUDGO.get()) hud->SetShown(false);
  ShowHUD(false);
}

// Values count from 1 and the list from 0. With 12 apps, value 1 gives index 0 and value 12 gives
// index 11, while 0 and 13 fall outside the list and give null.
Node* SmartPhone::AppNode(GHAppSelection app) const {
  int index = static_cast<int>(app) - 1;
  if (index < 0 || index >= static_cast<int>(lAppParents.size())) return nullptr;
  return lAppParents[index].get();
}

AppBase* SmartPhone::AppOf(GHAppSelection app) const {
  Node* node = AppNode(app);
  return node ? node->Get<AppBase>() : nullptr;
}

Node* SmartPhone::Sender(std::string_view name) const {
  for (const auto& sender : senders)
    if (Node* node = sender.get(); node && node->name() == name) return node;
  return nullptr;
}

void SmartPhone::SetHomeButton(const char* sprite) {
  if (Sprite* home = sprPhoneHome.get()) home->SetSprite(sprite);
}

// The label, the bar position and OnPhoneOpenAsked are dealt with even when a popup then blocks
// the opening; isPhoneOpen, the HUD bar and the phone body change only after that check.
void SmartPhone::OpenPhone(GHAppSelection openApp, int param1, Node* appSender, bool fromHUD) {
  // Tall screens keep their top bar where the layout put it.
  UpdateTallScreenPositions(false, false);
  _didOpenPhoneExternal = false;
  OnPhoneOpenAsked.Raise();
  if (Node* label = LabelDebugVersion.get()) label->SetShown(false);
  PlayScreenState state = AskState();
  if (state.popupShowing || state.cardEventShowing || state.offlinePopupShowing) return;

  OnPhoneOpening.Raise();
  ShowBundleIcon(scene(), false);
  ShowHUD(false);
  // Set before the app is opened, because AppOpen replaces it with the sprite that suits the app.
  SetHomeButton("PhoneButtonClose");
  isPhoneOpen = true;
  StatusBarUpdateTime();
  StatusBarUpdateBattery();

  Node* body = goPhoneParent.get();
  if (body) {
    scene().tweens().KillTarget(*body);
    body->SetScale(0);
    Node* from = appSender ? appSender : goHUDMenuButton.get();
    if (from) body->SetWorldPosition(from->WorldPosition());
    // Read back after the world move, this is the sender's place in the body's own parent
    // coordinates. AnimatePhoneOut shrinks the phone to the same point.
    v3LastSenderPos = body->position();
    body->SetShown(true);
  }
  if (openApp != GHAppSelection::none) ExternalOpenNext(openApp, param1, appSender, fromHUD);
  if (body) {
    Tween(*body).Scale(1, 0.5f).Ease(Ease::OutQuint);
    Tween(*body).Move(_v3Home, 0.5f).Ease(Ease::OutQuint);
  }
}

// Asking for the app already on screen only raises OnAppTriggered; param1 and the sender are then
// not used.
void SmartPhone::OpenExternalApp(GHAppSelection openApp, int param1, Node* appSender, bool fromHUD) {
  if (AskState().tapBuffRunning) return;
  if (isPhoneOpen && openApp == currentApp) {
    TriggerOpenApp(openApp);
    return;
  }
  if (isPhoneOpen) {
    // AppClose resets currentApp, so AppOpen does not take the app being left for the folder of
    // the new one.
    AppClose();
    ExternalOpenNext(openApp, param1, appSender, fromHUD);
  } else {
    OpenPhone(openApp, param1, appSender, fromHUD);
  }
  // Has to follow the opening, since OpenPhone and AppOpen both clear the flag. CloseAtOnce reads
  // it on the next press of the home button.
  _didOpenPhoneExternal = true;
  if (TraitsOf(currentApp).closeAtOnceOutside) SetHomeButton("PhoneButtonClose");
}

void SmartPhone::TriggerOpenApp(GHAppSelection app) { OnAppTriggered.Raise(app); }

// Lets two frames end, then opens the app alone: the phone body is not brought up here, so it must
// already be showing.
Sequence SmartPhone::OpenPhoneCR(GHAppSelection openApp, int param1) {
  co_await EndOfFrame();
  co_await EndOfFrame();
  ExternalOpenNext(openApp, param1, nullptr, false);
}

void SmartPhone::ExternalOpenNext(GHAppSelection openApp, int param1, Node* appSender, bool fromHUD) {
  const AppOutsideOpening& how = TraitsOf(openApp).outside;
  // Opening Store silently and at once first makes it the current app. If the page that follows is
  // opened from a folder in this way, the home button leads back to that folder.
  if (how.storeFirst) AppOpen(GHAppSelection::Store, Sender("SenderStore"), true, true, false);
  // Listeners get the parameter before the app is shown.
  if (openApp == GHAppSelection::Tasks || openApp == GHAppSelection::MoreHelp) OnAppParam.Raise(openApp, param1);
  Node* from = how.noSender ? nullptr : how.sender.empty() ? appSender : Sender(how.sender);
  AppOpen(openApp, from, how.silent, how.fast, how.keepFromHUD && fromHUD);
}

// The flags are worked out from the app being left, so currentApp may only be overwritten after
// the folder test.
void SmartPhone::AppOpen(GHAppSelection newApp, Node* animFrom, bool bSkipSound, bool bFastAnim, bool fromHUD) {
  Node* appNode = AppNode(newApp);
  // An app of a later version has no component yet: its icon opens nothing.
  if (!appNode || !appNode->Get<AppBase>()) return;

  _didOpenPhoneExternal = false;
  if (!bSkipSound) PlaySound("UIClickTap2");
  // A page opened from a folder grows over it, so the folder stays visible until AppGrown.
  // bAppOpen is cleared to let the page animate, and bAppOpening blocks the home button meanwhile.
  // When the app being left is no folder, all apps are hidden at once instead.
  if (IsFolder(currentApp)) {
    currentFolder = currentApp;
    SetHomeButton("PhoneButtonBack");
    bAppOpening = true;
    bAppOpen = false;
    bAppFolderOpen = true;
    folderToHide_ = currentAppBase;
  } else {
    bAppFolderOpen = false;
    bAppOpening = false;
    SetHomeButton("PhoneButtonHome");
    for (auto& app : lAppParents)
      if (Node* node = app.get()) node->SetShown(false);
  }
  // Clears bAppOpen, without which the new app would be placed at once instead of growing from its
  // sender.
  if (fromHUD && bAppOpen) AppClose();

  currentApp = newApp;
  // currentFolder keeps its last value after a folder is left, so it counts only together with
  // bAppFolderOpen. CheckServerCampaign reads currentApp, which is why that is set first.
  if (bAppFolderOpen && newApp != GHAppSelection::Store && currentFolder == GHAppSelection::Store)
    CheckServerCampaign();

  if (Node* apps = goAppsParent.get()) apps->SetShown(true);
  appNode->SetShown(true);
  currentAppBase = appNode->Get<AppBase>();

  if (!bAppOpen && animFrom) {
    bAppOpen = true;
    scene().tweens().KillTarget(*appNode);
    if (bFastAnim) {
      appNode->SetScale(1);
      appNode->SetPosition({0, 0});
      AppGrown();
    } else {
      appNode->SetScale(0);
      // Starts at the sender's world position, but the move ends at the local origin, the app's
      // normal place under its parent.
      appNode->SetWorldPosition(animFrom->WorldPosition());
      Tween(*appNode).Move({0, 0}, 0.45f).Ease(Ease::OutQuint).OnComplete(*this, &SmartPhone::AppGrown);
      Tween(*appNode).Scale(1, 0.45f).Ease(Ease::OutQuint);
    }
    currentAppBase->ShowScrollView(bFastAnim);
  } else {
    // Placed at once: a folder page shown again, or an app opened without an origin. A page opened inside a folder
    // this way has no grow to wait for, so the home button must not stay blocked.
    appNode->SetScale(1);
    appNode->SetPosition({0, 0});
    if (bAppOpening) AppGrown();
  }
  bAppOpen = true;
}

// For an app that was not opened from a folder folderToHide_ is normally null, and only the flag
// is cleared.
void SmartPhone::AppGrown() {
  bAppOpening = false;
  if (AppBase* folder = folderToHide_.get()) folder->node().SetShown(false);
  folderToHide_ = nullptr;
}

void SmartPhone::CheckServerCampaign() { OnStorePageShown.Raise(TraitsOf(currentApp).storeBadge); }

// Hides the apps' common parent, not the single app; AppOpen hides or shows the apps themselves.
// The folder flags are left as they are.
void SmartPhone::AppClose() {
  if (Node* apps = goAppsParent.get()) apps->SetShown(false);
  currentApp = GHAppSelection::none;
  currentAppBase = nullptr;
  bAppOpen = false;
}

// Tells whether the home button shuts the whole phone. After an opening from outside the app's
// traits decide; after one from the phone's own icons only the three apps named here do so.
bool SmartPhone::CloseAtOnce() const {
  if (_didOpenPhoneExternal) return TraitsOf(currentApp).closeAtOnceOutside;
  return currentApp == GHAppSelection::Investments || currentApp == GHAppSelection::Upgrades ||
         currentApp == GHAppSelection::Store;
}

// One press goes back one level. From StoreSpecial opened inside Store, the first press shows
// Store again, and the second closes the phone because CloseAtOnce holds for Store.
void SmartPhone::Click_Home() {
  if (bAppOpening) return;
  if (CloseAtOnce() || (!bAppFolderOpen && !bAppOpen)) {
    ClosePhone();
  } else if (bAppFolderOpen) {
    GHAppSelection folder = currentFolder;
    // With currentApp reset, AppOpen sees no folder behind it: it hides the page, clears
    // bAppFolderOpen and places the folder at once.
    AppClose();
    AppOpen(folder, nullptr, true, false, false);
  } else {
    AppClose();
    SetHomeButton("PhoneButtonClose");
  }
}

void SmartPhone::Click_Android_Home() {
  if (CloseAtOnce() || !bAppOpen) {
    ClosePhone();
    return;
  }
  AppClose();
  SetHomeButton("PhoneButtonClose");
}

// A listener that uses the key sets the bool it gets by reference, and the phone then does
// nothing. Otherwise the key acts as the home button.
void SmartPhone::OnDeviceBackButtonPressed() {
  if (bAppOpen) {
    bool handled = false;
    AskBackHandled.Raise(handled);
    if (handled) return;
  }
  Click_Home();
}

void SmartPhone::OnClick_PhoneButton() {
  if (isPhoneOpen)
    ClosePhone();
  else
    OpenPhone(GHAppSelection::none, -1, goHUDMenuButton.get(), false);
}

void SmartPhone::ClosePhone() {
  // Cleared before the shrinking starts, because PhoneGone hides the body only while this is
  // false.
  isPhoneOpen = false;
  AppClose();
  isPreviewMode = bAppFolderOpen = bAppOpening = false;
  if (Node* bar = topBar.get()) bar->SetPosition(v3SaveTopBar);
  if (Node* bar = previewBar.get()) bar->SetShown(false);
  ShowBundleIcon(scene(), true);
  ShowHUD(true);
  OnPhoneClosed.Raise();
  AnimatePhoneOut(true);
}

// A preview passes false: the body shrinks to nothing but stays active, ready for
// Click_PreviewBack to grow it again.
void SmartPhone::AnimatePhoneOut(bool makeInactive) {
  Node* body = goPhoneParent.get();
  if (!body) return;
  scene().tweens().KillTarget(*body);
  Tween(*body).Scale(0, 0.5f).Ease(Ease::OutQuint);
  auto move = Tween(*body).Move(v3LastSenderPos, 0.5f).Ease(Ease::OutQuint);
  if (makeInactive) move.OnComplete(*this, &SmartPhone::PhoneGone);
}

// If the phone was opened again before this call, the body must stay visible.
void SmartPhone::PhoneGone() {
  if (Node* body = goPhoneParent.get(); body && !isPhoneOpen) body->SetShown(false);
}

void SmartPhone::ShowHUD(bool show) {
  Node* hud = HUDGO.get();
  if (!hud) return;
  // Both targets are lowered by bottomBarYDelta. With a resting y of 100 and a delta of 50, the
  // bar goes to 50 when shown and to -150 when hidden.
  Vec2 target = (show ? hudShowPosition : hudHidePosition) - Vec2{0, AskState().bottomBarYDelta};
  // Only the position tween is stopped; tweens on the bar's other channels run on.
  scene().tweens().KillTarget(*hud, TweenChannel::Position);
  Tween(*hud).Move(target, show ? 0.7f : 0.5f).Ease(Ease::OutQuint);
}

// The phone still counts as open and its app stays current, so going back needs no new opening.
void SmartPhone::PreviewMode() {
  isPreviewMode = true;
  if (Node* bar = topBar.get()) bar->SetPosition(v3SaveTopBar + Vec2{0, 1000});
  if (Node* bar = previewBar.get()) bar->SetShown(true);
  OnTallScreenPreview.Raise();
  AnimatePhoneOut(false);
}

void SmartPhone::Click_PreviewBack() {
  isPreviewMode = false;
  OnPhoneOpening.Raise();  // closes a showing speech bubble, as an opening does
  if (Node* bar = topBar.get()) bar->SetPosition(v3SaveTopBar);
  if (Node* bar = previewBar.get()) bar->SetShown(false);
  if (Node* body = goPhoneParent.get()) {
    scene().tweens().KillTarget(*body);
    Tween(*body).Move(_v3Home, 0.7f).Ease(Ease::OutQuint);
    Tween(*body).Scale(1, 0.7f).Ease(Ease::OutQuint);
  }
}

void SmartPhone::Click_PreviewDone() { ClosePhone(); }

void SmartPhone::Click_PreviewChange_Bookcase() { OnPreviewBookcase.Raise(); }

void SmartPhone::UpdateTallScreenPositions(bool, bool) {
  // During a preview the top bar stands 1000 units away from its place; saving that position would
  // make ClosePhone restore it there.
  if (isPreviewMode) return;
  if (Node* bar = topBar.get()) v3SaveTopBar = bar->position();
}

// An app adds at most one, whatever its own badge shows, and group parents add nothing.
int SmartPhone::GetBadgeCount() const {
  int count = 0;
  for (const auto& entry : lAppParents) {
    Node* node = entry.get();
    AppBase* app = node ? node->Get<AppBase>() : nullptr;
    if (app && app->isPartOfPhoneBadgeRollup && !app->isGroupParent && app->isBadgeVisible) ++count;
  }
  return count;
}

void SmartPhone::BadgeSetStatus() {
  PlayScreenState state = AskState();
  // Below three completed tasks nothing is touched, so badges hidden by Start stay hidden.
  if (state.highestTaskCompleted < 3) return;
  if (Node* badge = goBadgeCasino.get()) badge->SetShown(state.spinDailyEnabled);
  bool achievementsShowing = currentApp == GHAppSelection::Achievements && bAppOpen;
  // An open achievements app takes its point off the phone's count, though its icon badge stays.
  // With two app badges the count is 3, and 2 while that app is open.
  int extra = state.achievementBadge && !achievementsShowing ? 1 : 0;
  if (Node* badge = goBadgeAchievements.get()) badge->SetShown(state.achievementBadge);
  int count = extra + GetBadgeCount();
  if (Label* label = phoneBadgeLabel.get()) label->SetText(std::to_string(count));
  bool chime = false;
  if (Node* badge = phoneBadge.get()) {
    if (count <= 0) {
      badge->SetShown(false);
    } else {
      // The sound plays when the badge appears or its number grows: 2 to 3 chimes, 3 to 2 does
      // not. The old count must be compared before lastBadgeCount_ is overwritten.
      chime = !badge->shown_self() || count > lastBadgeCount_;
      badge->SetShown(true);
    }
  }
  lastBadgeCount_ = count;
  if (Node* badge = goBadgeStore.get()) badge->SetShown(state.spinDailyEnabled);
  if (chime) PlaySound("alertBadge");
}

void SmartPhone::StatusBarUpdateTime() {
  Label* label = LabelTime.get();
  PlatformHost* host = PlatformHost::InstanceIfAny();
  if (!label || !host) return;
  const Clock& clock = host->platform().clock();
  auto now = clock.UtcNow();
  auto local = std::chrono::floor<std::chrono::minutes>(now + clock.UtcOffset(now));
  // The second modulo keeps times before the epoch in range: -1 becomes 1439, which is 23:59.
  auto minutes = (local.time_since_epoch().count() % 1440 + 1440) % 1440;
  int hour = static_cast<int>(minutes / 60), minute = static_cast<int>(minutes % 60);
  // Twelve-hour form: minute 785 of the day is hour 13, shown as 1:05 PM, and minute 7 is shown as
  // 12:07 AM.
  int shown = hour % 12 == 0 ? 12 : hour % 12;
  label->SetText(Format("{0}:{1:00} {2}", shown, minute, hour < 12 ? "AM" : "PM"));
}

void SmartPhone::StatusBarUpdateBattery() {
  PlatformHost* host = PlatformHost::InstanceIfAny();
  if (!host) return;
  // The clamp keeps text and bar within 0 to 100 percent; 0.456 gives 46% and a bar filled to
  // 0.456.
  float level = std::clamp(host->platform().device().BatteryLevel(), 0.f, 1.f);
  if (Label* label = LabelBattery.get()) label->SetText(Format("{0}%", static_cast<int>(std::lround(level * 100))));
  if (Sprite* bar = sprBatteryLevel.get()) bar->fill_amount = level;
}

// Icons of the home screen and the folder pages.
void SmartPhone::Click_OpenApp(GHAppSelection app, Node* sender) { AppOpen(app, sender, false, false, false); }

void SmartPhone::Click_OpenApp_StoreSpecial(Node* sender) {
  // Raised before the page opens, so its rows are rebuilt by the time it shows.
  OnStoreSpecialOpening.Raise();
  Click_OpenApp(GHAppSelection::StoreSpecial, sender);
}

void SmartPhone::Click_OpenApp_StoreBundles(Node* sender) {
  Click_OpenApp(GHAppSelection::StoreBundle, sender);
  OnStoreBundlesOpened.Raise();
}

void SmartPhone::Click_OpenApp_MoreReddit() {
  if (GameText* text = GameText::Instance())
    text->OpenExternalLinkPrompt(PlatformHost::Instance()->config().Get(GameText::kForumUrl));
}

void SmartPhone::Click_OpenApp_MoreMerch() {
  if (GameText* text = GameText::Instance())
    text->OpenExternalLinkPrompt(PlatformHost::Instance()->config().Get(GameText::kMerchUrl));
}

// The HUD bar's shortcuts.
void SmartPhone::HUDOpenApp_Ivestments(Node* sender) { OpenExternalApp(GHAppSelection::Investments, -1, sender, true); }

void SmartPhone::HUDOpenApp_Upgrades(Node* sender) { OpenExternalApp(GHAppSelection::Upgrades, -1, sender, true); }

// The app opened here is TimeTravel; Tasks is opened by OnClick_TasksLabel.
void SmartPhone::HUDOpenApp_Tasks(Node* sender) { OpenExternalApp(GHAppSelection::TimeTravel, -1, sender, true); }

void SmartPhone::HUDOpenApp_Store(Node* sender) { OpenExternalApp(GHAppSelection::Store, -1, sender, true); }

void SmartPhone::OnClick_TasksLabel() {
  if (!AskState().spawnGateOpen) return;
  OpenExternalApp(GHAppSelection::Tasks, 1, nullptr, false);
}

}  // namespace gh
