/*
 * Runs the phone's debug app: buttons and typed codes that change game switches, call the main
 * panel or send named notifications to its neighbours. LoadCodes takes the codes from the
 * configuration; typed text is tried first as the access code, which reveals the full button list,
 * and then as a command code, which RunCommand carries out. The main panel, ads and game variables
 * are looked up at each use and may be absent, in which case the action that needs them is
 * skipped. A separate frame-rate label averages its samples and can open the app when clicked.
 */
#include "presentation/apps/app_debug.h"

#include <charconv>

#include "core/d.h"
#include "core/game_text.h"
#include "core/game_vars.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/smart_phone.h"
#include "engine/base/composite_format.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "goals/video_mediation.h"
#include "platform/config.h"

namespace gh {

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// Used for the log only; a provider without a case of its own reads as "all".
const char* NetworkName(MyVideoProviders provider) {
  switch (provider) {
    case MyVideoProviders::NetworkA:
      return "NetworkA";
    case MyVideoProviders::NetworkB:
      return "NetworkB";
    case MyVideoProviders::NetworkC:
      return "NetworkC";
    case MyVideoProviders::NetworkD:
      return "NetworkD";
    default:
      return "all";
  }
}

// Codes stay text and are never turned into numbers, so leading zeros count: "007" passes for
// length 3, while "7" and "+07" do not.
bool AllDigits(const std::string& text, size_t length) {
  if (text.size() != length) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Null while there is no main panel, so callers test the result before each use.
PanelMainNeighbours* Neighbours() {
  PanelMain* main = PanelMain::InstanceIfAny();
  return main ? &main->neighbours() : nullptr;
}

// Targets are addressed by text, so a name must match what the receiver expects. Without a main
// panel the notification is dropped silently.
void Notify(std::string_view what, std::string_view detail = {}) {
  if (PanelMainNeighbours* n = Neighbours()) n->Notify(what, detail);
}

void ClosePhone() {
  if (SmartPhone* phone = SmartPhone::InstanceIfAny()) phone->ClosePhone();
}

}  // namespace

// Searches the current scene on every call and caches nothing, so a scene change leaves no stale
// pointer here.
AppDebug* AppDebug::InstanceIfAny() {
  Scene* scene = Scene::Current();
  return scene ? scene->Find<AppDebug>() : nullptr;
}

void AppDebug::LoadCodes(const Config& config) {
  _DebugUnlockCode = config.Get(kDebugUnlockCode);
  // An empty setting is accepted without a warning. Six digits here against three for commands
  // means that the unlock code can never equal a command's code.
  if (!_DebugUnlockCode.empty() && !AllDigits(_DebugUnlockCode, 6)) {
    D::LogW("AppDebug: developer.debugUnlockCode must be six digits; the list stays locked");
    _DebugUnlockCode.clear();
  }
  for (int i = 0; i < kDebugCodeCount; ++i) {
    std::string code = config.Get(kDebugCodes[i]);
    if (!code.empty() && !AllDigits(code, 3)) {
      D::LogW("AppDebug: {0} must be three digits; that command has no code", kDebugCodes[i].info.key);
      code.clear();
    }
    // Stored at the command's own index, which CommandOf later casts back to DebugCode. The order
    // of kDebugCodes and of the enum must therefore agree.
    _codes[i] = std::move(code);
  }
}

void AppDebug::Init() { AppBase::Init(); }

void AppDebug::OnShown() {
  AppBase::OnShown();
  // Every opening returns to the main page, even if the storage page was showing when the app was
  // left.
  if (Node* page = _MainPage.get()) page->SetShown(true);
  if (Node* page = _StoragePage.get()) page->SetShown(false);
  // The rest runs on the first opening only, so later ones keep the list as it was last drawn.
  if (!_bFirstTime) return;
  const GameVars& vars = GameVars::Switches();
  // With both switches on and an unlock code configured, the code is filled in as though typed.
  // This has to come before UpdateDebugList, which reads CurrentCode.
  if (vars.DebugMenu && vars.DebugMenuEditor && !_DebugUnlockCode.empty()) {
    D::LogW("Enabling Full Debug Menu in Editor");
    CurrentCode = _DebugUnlockCode;
  }
  UpdateDebugList();
  _bFirstTime = false;
}

void AppDebug::UpdateDebugList() {
  Node* grid = _ButtonGrid.get();
  if (!grid) return;
  const bool unlocked = IsAccessCode(CurrentCode);
  auto& entries = grid->children();
  for (size_t i = 0; i < entries.size(); ++i) {
    // The first five entries and the last one show even when locked: of 20 children, those are
    // indices 0 to 4 and 19. Reordering the grid's children therefore changes which buttons are
    // open to everyone.
    const bool always = i < 5 || i + 1 == entries.size();
    entries[i]->SetShown(unlocked || always);
  }
  isFullUnlocked = unlocked;
  if (Grid* layout = grid->Get<Grid>()) {
    // Laid out once visibility is settled; the extent it returns becomes the scroll length, and
    // the view goes back to its start.
    const float extent = layout->Reposition();
    if (gh::ScrollView* view = uiScrollView.get()) {
      view->SetContentExtent(extent);
      view->ResetPosition();
    }
  }
}

// Buttons.

void AppDebug::Click_FreshEra() {
  if (PanelMain* main = PanelMain::InstanceIfAny()) main->Debug_FreshEra();
}

void AppDebug::Click_MaxOffline() {
  if (PanelMain* main = PanelMain::InstanceIfAny()) main->OfflineAward(false, true, "Click_MaxOffline", 86400);
}

void AppDebug::Click_NextDay() {
  if (PanelMain* main = PanelMain::InstanceIfAny()) main->DebugNextDay(false);
}

void AppDebug::Click_SpawnEmail() {
  ClosePhone();
  Notify("EmailRewards.SpawnEmail");
}

void AppDebug::Click_SpawnCards() {
  ClosePhone();
  if (PanelMainNeighbours* n = Neighbours()) n->RandomEventShow();
}

void AppDebug::Click_MediationCheck() {
  if (VideoMediation* ads = VideoMediation::InstanceIfAny()) ads->ValidateIntegration();
}

// The video buttons differ only in the provider they pass; DebugTestVideo does the rest.
void AppDebug::Click_NetworkA() { DebugTestVideo(MyVideoProviders::NetworkA); }
void AppDebug::Click_NetworkB() { DebugTestVideo(MyVideoProviders::NetworkB); }
void AppDebug::Click_NetworkC() { DebugTestVideo(MyVideoProviders::NetworkC); }
void AppDebug::Click_NetworkD() { DebugTestVideo(MyVideoProviders::NetworkD); }
void AppDebug::Click_VideoAd() { DebugTestVideo(MyVideoProviders::all); }
void AppDebug::Click_Ad() { DebugTestAd(MyAdProviders::all); }

void AppDebug::Click_ToggleFree() {
  GameVars* vars = GameVars::InstanceIfAny();
  if (!vars) return;
  // Flips the flag on the live GameVars, then reports the new state. Without an instance there is
  // neither a change nor a popup.
  vars->DebugAllFree = !vars->DebugAllFree;
  Message(Format("All Non-IAP Purchases Free:\n\n{0}", TrueFalse(vars->DebugAllFree)));
}

void AppDebug::Click_ToggleFastUpgrade() {
  GameVars* vars = GameVars::InstanceIfAny();
  if (!vars) return;
  vars->DebugFastUpgrade = !vars->DebugFastUpgrade;
  Message(Format("Fast Ugrade Mode:\n\n{0}", TrueFalse(vars->DebugFastUpgrade)));
}

void AppDebug::Click_Jump246() {
  PanelMain* main = PanelMain::InstanceIfAny();
  // The controller says itself why it refused; the jump is only announced when it happened.
  if (main && main->Debug_Jump246()) Message("You are now DorOzevo 24.6");
}

void AppDebug::Click_ToggleFastTasks() {
  GameVars* vars = GameVars::InstanceIfAny();
  if (!vars) return;
  vars->DebugFastTasks = !vars->DebugFastTasks;
  Message(Format("Fast Task Mode:\n\n{0}", TrueFalse(vars->DebugFastTasks)));
}

void AppDebug::Click_ToggleFPS() {
  if (Node* panel = _PanelFPS.get()) panel->SetShown(!panel->shown_self());
}

// Any rate other than 30 becomes 30, so after the FrameRate command's 300 the first press gives 30
// and the second 60.
void AppDebug::Click_ToggleFramerate() { scene().set_target_frame_rate(scene().target_frame_rate() == 30 ? 60 : 30); }

void AppDebug::Click_StorageTest() {
  if (Node* page = _MainPage.get()) page->SetShown(false);
  if (Node* page = _StoragePage.get()) page->SetShown(true);
}

void AppDebug::Click_StorageBack() {
  if (Node* page = _StoragePage.get()) page->SetShown(false);
  if (Node* page = _MainPage.get()) page->SetShown(true);
}

// Ad tests.

void AppDebug::DebugTestVideo(MyVideoProviders provider) {
  D::LogD("Showing Video Ad: {0}", NetworkName(provider));
  VideoMediation* ads = VideoMediation::InstanceIfAny();
  if (!ads) return;
  // The result may arrive after this app is gone, so the callback holds a handle and tests it
  // instead of capturing a raw pointer.
  ads->ShowVideo(MyAdLocation::emailReward, provider, [self = Handle<AppDebug>(this)](int result) {
    // Comes before the handle test, so it happens even when the app no longer exists to show the
    // outcome.
    if (PanelMain* main = PanelMain::InstanceIfAny()) main->EventEnsureTime(50);
    PanelMainNeighbours* n = Neighbours();
    if (!self || !n) return;
    // Only 1 and 0 bring up a popup; another result ends silently.
    if (result == 1)
      n->ShowPopup({.style = "Main", .title = "DEBUG", .text = "Video Completed!", .button2 = "OK!"});
    else if (result == 0)
      n->ShowPopup({.style = "Phone", .title = "DEBUG", .text = "Video Reward Did Not Complete!", .button2 = "OK"});
  });
}

void AppDebug::DebugTestAd(MyAdProviders provider) {
  D::LogD("Showing Ad: {0}", provider == MyAdProviders::NetworkD ? "NetworkD" : "all");
  VideoMediation* ads = VideoMediation::InstanceIfAny();
  if (!ads) return;
  // Follows the same pattern as the video test: the handle guards a late result, and
  // EventEnsureTime runs regardless of it.
  ads->ShowAd(MyAdLocation::emailReward, provider, [self = Handle<AppDebug>(this)](int result) {
    if (PanelMain* main = PanelMain::InstanceIfAny()) main->EventEnsureTime(50);
    PanelMainNeighbours* n = Neighbours();
    if (!self || !n) return;
    if (result == 1)
      n->ShowPopup({.style = "Main", .title = "DEBUG", .text = "Ad Completed!", .button2 = "OK!"});
    else if (result == 0)
      n->ShowPopup({.style = "Phone", .title = "DEBUG", .text = "Ad Reward Did Not Complete!", .button2 = "OK"});
  });
}

// The fields.

void AppDebug::Input_BonusOnChange(const std::string& text) {
  GameVars* vars = GameVars::InstanceIfAny();
  if (!vars) return;
  float value = 0;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  // The whole text must be one number: "1.5" sets 1.5, while an empty field, "1.5x" or "1,5" sets
  // the modifier to 0. Parsing does not depend on the device's locale.
  if (text.empty() || error != std::errc() || at != end) {
    vars->ResetBonusDebug = 0;
    return;
  }
  vars->ResetBonusDebug = value;
  D::LogD("Changing Reset Bonus Modifier To: {0}", value);
  if (PanelMain* main = PanelMain::InstanceIfAny()) main->UpdateCoinBonuses();
}

std::optional<DebugCode> AppDebug::CommandOf(const std::string& text) const {
  // Commands without a code hold an empty string, so empty text would otherwise match the first of
  // them.
  if (text.empty()) return std::nullopt;
  for (int i = 0; i < kDebugCodeCount; ++i)
    if (_codes[i] == text) return static_cast<DebugCode>(i);
  return std::nullopt;
}

// The access code is tried before the commands, and text matching neither raises the error popup.
// A command code replaces CurrentCode too, but the button list is not redrawn for it.
void AppDebug::Input_CodeOnChange(const std::string& text) {
  CurrentCode = text;
  if (IsAccessCode(text)) {
    UpdateDebugList();
    return;
  }
  if (std::optional<DebugCode> code = CommandOf(text)) {
    RunCommand(*code, text);
    return;
  }
  PanelMainNeighbours* n = Neighbours();
  if (n)
    n->ShowPopup({.style = "Main",
                  .title = "ERROR",
                  .text = Format("Unrecognized debug code: {0}", text),
                  .icon = "PhoneBadgeAlert",
                  .button2 = "OK!"});
}

void AppDebug::Message(const std::string& text, bool quitAfter) {
  PanelMainNeighbours* n = Neighbours();
  // The quit callback travels with the popup, so without a panel to show it a quitAfter request
  // does not close the app.
  if (!n) return;
  PopupRequest popup{.style = "Main", .title = "DEBUG", .text = text, .button2 = "OK!"};
  if (quitAfter) {
    // However it is closed, the app quits: the change takes effect at the next start.
    popup.callback = [](int, const std::string&) {
      // Quitting is left to the listeners of this event.
      if (GameText* game = GameText::InstanceIfAny()) game->OnQuitGame.Raise();
    };
    popup.paysOnClose = true;
  }
  n->ShowPopup(std::move(popup));
}

void AppDebug::RunCommand(DebugCode code, const std::string& text) {
  // Named by its setting, so a developer sees in the log which command a code ran.
  D::LogD("AppDebug: {0}", kDebugCodes[static_cast<int>(code)].info.key);
  // Message and Notify reach the player through this same panel, so without it neither does
  // anything. Commands that change settings, the frame rate or a static flag still take effect.
  PanelMain* main = PanelMain::InstanceIfAny();
  switch (code) {
    case DebugCode::TutorialComplete:
      if (main) main->OnTutorialComplete(false);
      Message("OnTutorialComplete() Was Called");
      break;
    case DebugCode::RatingPrompt:
      Notify("AppRater.StartRatingCheck", "forced");
      break;
    case DebugCode::NotificationTest:
      Notify("AppNotifications.Debug_LocalNotificationTestToggle");
      break;
    case DebugCode::AdTimeout:
      // A static flag, so it is not tied to one VideoMediation instance; entering the code again
      // switches it back.
      VideoMediation::DebugFailTimeout = !VideoMediation::DebugFailTimeout;
      Message(Format("VideoMediation Debug Fail Timer Mode = {0}", TrueFalse(VideoMediation::DebugFailTimeout)));
      break;
    case DebugCode::ValentineItems:
      if (main) main->Debug_ResetEventItems(-501);
      Message("Valentine Items Re-Locked.\n\nHit Ok To Close App.", true);
      break;
    case DebugCode::EasterItems:
      if (main) main->Debug_ResetEventItems(-502);
      Message("Easter Items Re-Locked.\n\nHit Ok To Close App.", true);
      break;
    case DebugCode::CrashReport:
      // The typed code becomes part of the report: 123 would send "Debug Code 123-2".
      Notify("CrashReporter.HandledError", "Debug Code " + text + "-2");
      Message("CrashReport Test Sent!");
      break;
    case DebugCode::UnlockEvents:
      if (main) main->Debug_UnlockEventItems(-700);
      Message("Unlocked All Event Items");
      break;
    case DebugCode::LockEvents:
      if (main) main->Debug_ResetEventItems(-700);
      Message("Locked All Event Items");
      break;
    case DebugCode::RandomEventItem:
      Notify("AppStoreEvents.CurrentEvent_RandomUnlock");
      break;
    case DebugCode::AchievementReset:
      Notify("MySocial.Debug_ResetAllAchievements");
      break;
    case DebugCode::ConsentReset:
      MySettings::Delete(SaveKeys::GDPRAccepted, GameEra::none);
      Message("GDPR Flag Reset\n\nRestart game");
      break;
    case DebugCode::FrameRate:
      scene().set_target_frame_rate(300);
      // Vsync would hold the rate to the display's. Click_ToggleFramerate later changes only the
      // target and leaves vsync off.
      scene().set_vsync(false);
      Message("No VSYNC, 300 FPS");
      break;
    case DebugCode::CalendarCheck:
      Notify("CalendarRewards.Debug_CheckForRewards");
      ClosePhone();
      break;
    case DebugCode::CalendarReset:
      Notify("CalendarRewards.Debug_ResetEvent");
      Message("Reset Calendar Event!");
      break;
    case DebugCode::NewPlayer:
      if (main) main->Debug_NewPlayerMode();
      Message("Absolute New Player Experience Mode Activated!\n\nHit Ok To Close App.", true);
      break;
    case DebugCode::Eras:
      Notify("AppTimeTravel.Debug_UnlockAllEras");
      Message("Unlocked All Time Eras");
      break;
    case DebugCode::FreeStuff:
      Notify("AppFreeStuff.Debug_ResetAllFreeStuff");
      Message("All Free Stuff Reset to Unclaimed.");
      break;
    case DebugCode::AchievementSync: {
      // The setting stores "disabled", so its old value equals the new "enabled" state, which is
      // what the popup prints. With nothing stored it reads false: the first use turns syncing off
      // and shows "False".
      const bool wasDisabled = MySettings::Load(SaveKeys::syncAchievementDisabled, false);
      MySettings::Save(SaveKeys::syncAchievementDisabled, !wasDisabled);
      // Only switching back on asks for a sync at once.
      if (wasDisabled) Notify("MySocial.SyncAchievementsManual");
      Message(Format("Achievement Syncing:\n{0}", TrueFalse(wasDisabled)));
      break;
    }
    case DebugCode::DayReset:
      if (main) {
        main->DailyCapResets();
        main->BuffPassiveDone();
      }
      Message("Day and Investment buffs have been reset.");
      break;
  }
}

// The frame-rate label.

void FPSCounter::Start() {
  // Set before the label is looked for, so the target of 60 applies even when no label is found
  // and the counter never steps.
  scene().set_target_frame_rate(60);
  // A label assigned beforehand is kept; the node's own is only the fallback.
  if (!fpsLabel) fpsLabel = node().Get<Label>();
  if (!fpsLabel) {
    D::LogW("FPSCounter needs a label on its object");
    return;
  }
  timeleft = updateInterval;
  EnableSteps();
}

void FPSCounter::Step(float dt) {
  // A frame of no length (a paused or frozen clock) says nothing of the rate.
  if (dt <= 0) return;
  timeleft -= dt;
  // Each sample is a frame's own rate with the time scale factored in: scale 2 and a dt of 1/30
  // count as 60.
  accum += scene().time_scale() / dt;
  ++frames;
  if (timeleft > 0) return;
  PanelMain* main = PanelMain::InstanceIfAny();
  // Shows the mean of the samples, not frames divided by time: rates of 60 and 30 give 45.0. The
  // divisor is at least 1 because frames was raised above. The number in brackets is 0 without a
  // main panel.
  if (Label* label = fpsLabel.get())
    label->SetText(Format("{0:F1} ({1})", accum / float(frames), main ? main->_bundleCode : 0));
  // The totals are cleared even without a label to write to, so each interval starts afresh.
  accum = 0;
  frames = 0;
  timeleft = updateInterval;
}

void FPSCounter::Click() {
  // The label may be visible while the debug menu is switched off; a click then does nothing.
  if (!GameVars::Switches().DebugMenu) return;
  if (SmartPhone* phone = SmartPhone::InstanceIfAny())
    phone->OpenExternalApp(GHAppSelection::MoreDebug, -1, &node(), false);
}

}  // namespace gh
