/*
 * Carries the controller's and the Settings app's questions and requests to the components that
 * can answer them. The two adapters hold no state: a component is looked up during the call, or
 * reached through its static functions, so nothing here goes stale when a scene's objects come and
 * go. Where a looked-up component is absent, a question gets a neutral answer or the base class's,
 * and a request is dropped or left to the base class. Requests without a method of their own
 * arrive as text through Notify, which offers them to a row of handlers that match on the exact
 * name. The two factory functions are the way to get the adapters, whose types are local to this
 * code.
 */
#include "scene/game_neighbours.h"

#include "core/app_base.h"
#include "core/crash_reports.h"
#include "core/game_text.h"
#include "core/game_vars.h"
#include "core/gh_app_selection.h"
#include "core/hud/bundle_icon.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/platform_host.h"
#include "core/smart_phone.h"
#include "data/game_db.h"
#include "data/investment_entry.h"
#include "data/investments/db_investments.h"
#include "data/misc_lines/db_misc_lines.h"
#include "economy/boost/ad_boost.h"
#include "economy/eras/map_system.h"
#include "economy/eras/time_travel_sequence.h"
#include "economy/reinvest/app_reinvest.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "events/email_rewards.h"
#include "events/offline_rewards.h"
#include "events/random_event.h"
#include "events/shipping_box.h"
#include "goals/achievements/achievement_system.h"
#include "goals/achievements/menu_item_achieve.h"
#include "goals/store/app_store_events.h"
#include "goals/store/app_store_pets.h"
#include "goals/store/menu_item_store_supercharge.h"
#include "goals/tasks/task_system.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "presentation/apps/app_neighbours.h"
#include "presentation/apps/app_settings.h"
#include "presentation/avatar/avatar.h"
#include "presentation/popup_window.h"
#include "presentation/sound_manager.h"
#include "presentation/speech_bubble.h"
#include "scene/achievements_screen.h"
#include "scene/events_hear.h"
#include "scene/investments_screen.h"
#include "scene/popup_screen.h"
#include "scene/store_screen.h"
#include "scene/time_travel_screen.h"
#include "scene/upgrades_screen.h"
#include "services/app_cloud_save.h"
#include "services/app_notifications.h"
#include "services/app_rater.h"
#include "services/backend_account_manager.h"
#include "services/my_social.h"
#include "services/server_settings.h"

namespace gh {

namespace {

// Has no fields and does nothing on construction, so it can be made before the components it talks
// to. Keep it so: a pointer stored here could outlive its component, while a fresh lookup in each
// method cannot.
class GameNeighbours : public PanelMainNeighbours {
 public:
  // Popups.
  void ShowPopup(PopupRequest request) override { ShowPopupRequest(request); }
  void CloseAllPopups() override { PopupWindow::CloseAll(); }
  void ShowNextPopup() override { PopupWindow::ShowNext(); }
  // Tells only that the popup window object is there; PopupVisible answers whether one is showing.
  bool PopupExists() const override { return PopupWindow::InstanceIfAny() != nullptr; }
  bool PopupVisible() const override { return PopupWindow::isVisible(); }

  // The phone.
  bool PhoneExists() const override { return SmartPhone::InstanceIfAny() != nullptr; }
  // False covers both a closed phone and no phone at all; PhoneExists tells the two apart.
  bool PhoneOpen() const override {
    const SmartPhone* phone = SmartPhone::InstanceIfAny();
    return phone && phone->isPhoneOpen;
  }
  void ClosePhone() override {
    if (SmartPhone* phone = SmartPhone::InstanceIfAny()) phone->ClosePhone();
  }
  void OpenExternalApp(std::string_view app) override {
    SmartPhone* phone = SmartPhone::InstanceIfAny();
    // The app arrives as text, so the controller need not know the enum. A name that does not
    // parse leaves this empty, and the request is then dropped without a report to the caller.
    std::optional<GHAppSelection> which = EnumParse<GHAppSelection>(app);
    if (phone && which) phone->OpenExternalApp(*which, 0, nullptr, false);
  }
  void ShowHUD(bool show) override {
    if (SmartPhone* phone = SmartPhone::InstanceIfAny()) phone->ShowHUD(show);
  }

  // The screen: the window's pixels and the display's density.
  Vec2 ScreenPixels() const override {
    const PanelMain* main = PanelMain::InstanceIfAny();
    // The UI system is found through the scene that PanelMain belongs to, so both must exist. If
    // either is missing the size is a default Vec2, which a caller should not take for a real
    // window size.
    const UiSystem* ui = main ? main->scene().Find<UiSystem>() : nullptr;
    return ui ? ui->pixels() : Vec2{};
  }
  float ScreenDpi() const override {
    const PlatformHost* host = PlatformHost::InstanceIfAny();
    // Zero stands for an unknown density when there is no host, so test for it before dividing by
    // the result.
    return host ? host->platform().device().Info().dpi : 0.f;
  }

  // The character's speech.
  void Say(const std::string& text, bool popToFront, std::function<void()> onClose) override {
    SpeechBubble* bubble = SpeechBubble::InstanceIfAny();
    // With no bubble the line is dropped and onClose is not called, so a caller must not let
    // required progress hang on that callback alone.
    if (!bubble) return;
    PopupAction done;
    // The action is tied to the bubble and keeps its own copy of onClose, because the reference
    // ends with this call while the bubble may close much later. The lambda drops the two
    // arguments a popup action receives. An empty onClose is not wrapped, since calling an empty
    // std::function throws.
    if (onClose) done = PopupAction(*bubble, [onClose](int, std::string) { onClose(); });
    SpeechBubble::Show(text, 0, popToFront, 10, std::move(done));
  }
  void IdleComment() override {
    if (SpeechBubble* bubble = SpeechBubble::InstanceIfAny()) bubble->CharIdleComment();
  }
  void CharEventResponse(bool positive) override {
    if (SpeechBubble* bubble = SpeechBubble::InstanceIfAny()) bubble->CharEventResponse(positive, "");
  }
  // An entry without a database row gives an empty line instead of following a null pointer.
  std::string FlavorLine(const InvestmentEntry& ie) const override { return ie.row ? ie.row->_FlavorLine : ""; }
  void SetCharacterTappable(bool on) override {
    // The collider is checked apart from the avatar, as an avatar may exist with no collider set.
    if (Avatar* avatar = Avatar::InstanceIfAny(); avatar && avatar->_Collider) avatar->_Collider->SetEnabled(on);
  }
  // A badge on a phone app's icon, by the app's name.
  void BadgeEnable(std::string_view app, bool on) override {
    const SmartPhone* phone = SmartPhone::InstanceIfAny();
    const std::optional<GHAppSelection> which = EnumParse<GHAppSelection>(app);
    // The condition groups as (phone && which), so AppOf is asked only with a live phone and a
    // name that parsed. Its result may still be null, and then no badge changes.
    if (AppBase* shown = phone && which ? phone->AppOf(*which) : nullptr) shown->BadgeEnable(on);
  }
  // The newest version of the game, as the server's settings give it.
  std::string LatestVersion() const override {
    const GameVars* vars = GameVars::InstanceIfAny();
    // An empty string means the version is not known here, so it should not be compared as if it
    // were a version number.
    return vars ? vars->SS_LatestVersion : "";
  }
  bool SpeechVisible() const override { return SpeechBubble::isVisible(); }
  void SpeechClearAndClose() override { SpeechBubble::ClearQueueAndClose(); }
  void SpeechShowNext() override { SpeechBubble::ShowNext(); }

  // The character.
  bool AvatarExists() const override { return Avatar::InstanceIfAny() != nullptr; }
  bool CustomizerOpen() const override {
    const Avatar* avatar = Avatar::InstanceIfAny();
    return avatar && avatar->isCustomizerOpen;
  }
  void CloseCustomizer() override {
    if (Avatar* avatar = Avatar::InstanceIfAny()) avatar->CloseCustomizer();
  }
  void StartCustomizer(bool firstPlay, bool charged) override {
    // The first play opens it whatever shows; from the store it waits for no window.
    if (Avatar* avatar = Avatar::InstanceIfAny()) avatar->StartCustomizer(firstPlay, charged);
  }
  // The int is cast to the enum with no range check; the caller must pass the value of a
  // CharacterTypingSpeed enumerator.
  void SetTypingSpeed(int speed) override {
    if (Avatar* avatar = Avatar::InstanceIfAny())
      avatar->CharacterTypingSetSpeed(static_cast<CharacterTypingSpeed>(speed));
  }
  // The comparison relies on the enum's order: idle and whatever is ordered below it count as
  // idle. Adding or moving enumerators can change this answer.
  bool TypingIdle() const override { return Avatar::CurrentTypingSpeed() <= CharacterTypingSpeed::idle; }
  std::string CharName() const override {
    const Avatar* avatar = Avatar::InstanceIfAny();
    return avatar ? avatar->CharName : "Player";
  }
  Node* CharacterNode() const override {
    Avatar* avatar = Avatar::InstanceIfAny();
    // Points at the avatar's own node, which the caller does not own. Ask again when it is needed
    // instead of keeping it beyond the avatar's life.
    return avatar ? &avatar->node() : nullptr;
  }

  // The welcome-back popup.
  bool OfflinePopupVisible() const override { return OfflineRewards::isVisible(); }
  void OfflinePopupShow(double amount, int64_t seconds) override {
    // Without the popup object the amount and the seconds go nowhere, and the caller is not told.
    if (OfflineRewards* popup = OfflineRewards::InstanceIfAny()) popup->Show(amount, seconds);
  }

  // The card events and the drone.
  bool RandomEventExists() const override { return RandomEvent::InstanceIfAny() != nullptr; }
  bool RandomEventVisible() const override { return RandomEvent::isVisible(); }
  void RandomEventShow() override {
    if (RandomEvent* event = RandomEvent::InstanceIfAny()) event->Show();
  }
  bool BoxHolding() const override { return ShippingBox::isHolding(); }
  bool BoxFastAutoMode() const override { return ShippingBox::isFastAutoMode(); }
  void BoxDroneSound(bool on) override { ShippingBox::DroneSoundLoop(on); }
  void BoxCloseOrHide() override { ShippingBox::CloseOrHide(); }
  void BoxSetVisible(bool visible) override { ShippingBox::SetVisible(visible); }
  // Not part of the controller's interface: Notify calls it with each message, so names it does
  // not know must fall through quietly.
  void NotifySurprises(std::string_view what) {
    if (what == "RandomEvent.OnEraChange") {
      if (RandomEvent* event = RandomEvent::InstanceIfAny()) event->OnEraChange();
    } else if (what == "ShippingBox.OnBitcoinWarningDone") {
      ShippingBox::OnBitcoinWarningDone();
    }
  }

  // The game server's time; the device's when there is no server.
  std::optional<DateTime> ServerTime() const override {
    // Only the absence of ServerSettings selects the base class's answer. When the component
    // exists, what it says is returned as it is, with no second choice made here.
    return ServerSettings::InstanceIfAny() ? ServerSettings::ServerTimeNow() : PanelMainNeighbours::ServerTime();
  }

  // Tasks and the tutorial.
  bool TaskSystemExists() const override { return TaskSystem::InstanceIfAny() != nullptr; }
  bool TutorialDone() const override {
    const TaskSystem* tasks = TaskSystem::InstanceIfAny();
    // Without a task system the tutorial counts as not done; TaskSystemExists separates that case
    // from a tutorial still running.
    return tasks && tasks->isTutorialComplete();
  }
  bool HandPointerShowing() const override {
    const TaskSystem* tasks = TaskSystem::InstanceIfAny();
    return tasks && tasks->HandPointerShowing();
  }
  void SkipTutorial(bool checkNextTask) override {
    if (TaskSystem* tasks = TaskSystem::InstanceIfAny()) tasks->SkipTutorial(checkNextTask);
  }
  void CheckNextTask() override {
    if (TaskSystem* tasks = TaskSystem::InstanceIfAny()) tasks->CheckNextTask();
  }
  void CheckTaskComplete() override {
    if (TaskSystem* tasks = TaskSystem::InstanceIfAny()) tasks->CheckTaskComplete();
  }
  double ReinvestUnlockBonus() const override {
    const AppReinvest* app = AppReinvest::Instance();
    // Turns a bonus counted in hundredths into a factor: an unlocked bonus of 200 is returned as
    // 2. No app means 0, which adds nothing.
    return app ? app->GetUnlockedBonus() / 100 : 0;
  }
  bool TimeTraveling() const override { return TimeTravelSequence::isTraveling(); }
  bool CurrentTaskIsReinvest() const override {
    const TaskSystem* tasks = TaskSystem::InstanceIfAny();
    return tasks && tasks->CurrentTaskIsReinvest();
  }
  // The controller's prompts and the play screen's own pieces: the upsells, the store page, the offer icon and the
  // tutorial's hand and blocker.
  void NotifyPlayScreen(std::string_view what, std::string_view detail) {
    // Fetched once because the first four messages share it. It may be null, so each of those
    // branches tests it; the later branches look up their own component.
    GameText* text = GameText::InstanceIfAny();
    if (what == "PanelMain.OpenStorePage") {
      if (text) text->OpenStorePage();
    } else if (what == "PanelMain.UpsellVeriduviDoublerPrompt") {
      if (text) text->UpsellVeriduviDoublerPrompt();
    } else if (what == "PanelMain.UpsellCoinDoublerPrompt") {
      if (text) text->UpsellCoinDoublerPrompt();
    } else if (what == "PanelMain.VeriduviUpsellPrompt") {
      // The detail is only a view of the sender's text, so a string is built from it for the
      // prompt.
      if (text) text->VeriduviUpsellPrompt(std::string(detail));
    } else if (what == "BundleIcon.VisibleForEvent") {
      const PanelMain* main = PanelMain::InstanceIfAny();
      // Only the exact text "true" shows the icon. Other details, such as "True", "1" or an empty
      // one, pass false.
      if (BundleIcon* icon = main ? main->scene().Find<BundleIcon>() : nullptr) icon->VisibleForEvent(detail == "true");
    } else if (what == "SpeechBubble.CharClickComment") {
      if (SpeechBubble* bubble = SpeechBubble::InstanceIfAny()) bubble->CharClickComment();
    } else if (what == "SpeechBubble.CloseWindow") {
      SpeechBubble::CloseWindow(false);
    } else if (what == "PanelMain.OnBannerAdPermOptInChange") {
      // A changed choice about banner ads makes the main panel work out its coin bonuses again.
      if (PanelMain* main = PanelMain::InstanceIfAny()) main->UpdateCoinBonuses();
    } else if (what == "AppSettings.NotificationsToggleOn") {
      // Both the settings app and its switch must be there. This message can only turn the switch
      // on; there is no matching one for off in this chain.
      if (AppSettings* settings = AppSettings::InstanceIfAny(); settings && settings->_ToggleNotifications)
        settings->_ToggleNotifications->SetOn(true);
    } else if (what == "SpeechBubble.ShowPointerAndBlocker" || what == "SpeechBubble.HidePointerAndBlocker") {
      // One branch serves both messages: the Show name makes this true, and the only other name
      // that gets here makes it false.
      const bool show = what == "SpeechBubble.ShowPointerAndBlocker";
      // The blocker and the pointer are switched together so that input is not left blocked
      // without the hand, or the reverse. Each handle is resolved on its own, so a node that is
      // gone is skipped and the other still changes.
      if (const SpeechBubble* bubble = SpeechBubble::InstanceIfAny())
        for (const Handle<Node>& part : {bubble->BlockSpeechInput, bubble->FingerPointer})
          if (Node* node = part.get()) node->SetShown(show);
    }
  }

  void NotifyTasks(std::string_view what) {
    TaskSystem* tasks = TaskSystem::InstanceIfAny();
    // All the messages below need the task system, so one test here covers the whole chain.
    if (!tasks) return;
    if (what == "TaskSystem.SetMainTaskStatus")
      tasks->SetMainTaskStatus();
    else if (what == "TaskSystem.OnResetGame")
      tasks->OnResetGame();
    else if (what == "TaskSystem.OnEraChange")
      tasks->OnEraChange();
    else if (what == "TaskSystem.BottomBarEnableAll")
      tasks->BottomBarEnable(BottomBarButtonType::All, true);
  }

  // Sound.
  void PlaySound(std::string_view name, float volume, float pitch) override {
    SoundManager::PlaySound(name, volume, pitch);
  }
  bool MusicEnabled() const override { return SoundManager::MusicEnabled(); }
  // Muting is temporary and is undone by the reset, so a caller that passes true must later pass
  // false to get the music back.
  void MuteMusicAndAmbience(bool mute) override {
    if (mute)
      SoundManager::MuteMusicAndAmbientTemporarily();
    else
      SoundManager::MuteMusicAndAmbientReset();
  }
  // Start and stop must use the same sound name, since the name is the only thing that identifies
  // the loop to be stopped.
  void BonusTapLoop(bool on) override {
    if (on)
      SoundManager::PlaySound(SoundName::bonusTapLoop);
    else
      SoundManager::StopSound(SoundName::bonusTapLoop);
  }

  // The store: pets' bonus, the seasonal event (none in play), Offline Permanent.
  double PetBonus() const override {
    const AppStorePets* pets = AppStorePets::Instance();
    // Scaled like ReinvestUnlockBonus: 300 becomes 3, and no pets component gives 0.
    return pets ? pets->GetUnlockedBonus() / 100 : 0;
  }
  int SeasonalEvent() const override {
    const AppStoreEvents* events = AppStoreEvents::Instance();
    // The enumerator is handed out as its number, the form that IsSnowEvent takes. Without the
    // store's events component the answer is -700, not 0, so callers must not test for zero to
    // find that case.
    return events ? int(events->_CurrentEventID) : -700;
  }
  std::string CurrentStoreEvent() const override {
    const AppStoreEvents* events = AppStoreEvents::Instance();
    // No component and no current event both give an empty string, so a caller needs only one
    // test. Otherwise the text is the enumerator's name, and renaming an enumerator changes what
    // callers receive.
    if (!events || events->_CurrentEventID == AppStoreEvents::EventID::None) return {};
    return std::string(EnumName(events->_CurrentEventID));
  }
  bool SnowEventActive() const override {
    const AppStoreEvents* events = AppStoreEvents::Instance();
    return events && events->SnowEventActive();
  }
  std::string MiscLine(std::string_view type) const override {
    const std::string* line = GameDB::Misc_GetString(DB_MiscLines::Instance(), type);
    // A lookup that finds nothing gives a null pointer, which becomes an empty string; a line that
    // is found is copied.
    return line ? *line : std::string();
  }
  bool IsSnowEvent(int eventId) const override {
    // std::find returns the end of the array when the id is not in it, so being different from the
    // end means the event is a snow event.
    return std::find(std::begin(AppStoreEvents::_SnowEventIDs), std::end(AppStoreEvents::_SnowEventIDs), eventId) !=
           std::end(AppStoreEvents::_SnowEventIDs);
  }
  int EventItemsLocked(int& total) const override {
    // Cleared first so that the caller's variable has a defined value even when there is no events
    // component to fill it in.
    total = 0;
    const AppStoreEvents* events = AppStoreEvents::Instance();
    return events ? events->CurrentEvent_LockedItemsLeft(total) : 0;
  }
  bool CurrentEventGivesBoxItems() const override {
    const AppStoreEvents* events = AppStoreEvents::Instance();
    return events && events->CurrentEventGivesBoxItems();
  }
  void EventItemUnlockRandom() override {
    if (AppStoreEvents* events = AppStoreEvents::Instance()) events->CurrentEvent_RandomUnlock();
  }
  bool OfflinePermOwned() const override { return MenuItemStoreSupercharge::OfflinePermIsOwned(); }
  // The game services' side of the achievements.
  std::optional<bool> AchievementDone(int type) const override {
    AchievementSystem* system = AchievementSystem::InstanceIfAny();
    MenuItemAchieve* item = system ? system->FindAchievementByType(static_cast<AchievementType>(type)) : nullptr;
    // Three answers are possible: true or false for an achievement that was found, and empty when
    // the system or an achievement of that type is missing. Do not fold empty into false, or an
    // unknown type would look like one not yet reached.
    return item ? std::optional<bool>(item->IsComplete()) : std::nullopt;
  }
  void AchievementQuietUnlock(int type) override {
    AchievementSystem* system = AchievementSystem::InstanceIfAny();
    // An item can be found only through a system, so a non-null item proves that system is
    // non-null too and the next line needs no test of its own.
    if (MenuItemAchieve* item = system ? system->FindAchievementByType(static_cast<AchievementType>(type)) : nullptr)
      system->QuietUnlock(*item);
  }

  // The online services.
  bool CloudSavesAvailable() const override { return AppCloudSave::HasCloudSavesAvailable(); }
  void NotifyOnline(std::string_view what, std::string_view detail) {
    if (what == "AppCloudSave.CloudSaveAttempt") {
      // The timer is skipped only when the detail is exactly "skipTimer"; with an empty detail the
      // second argument is false.
      if (AppCloudSave* cloud = AppCloudSave::InstanceIfAny()) cloud->CloudSaveAttempt(false, detail == "skipTimer");
    } else if (what == "AppNotifications.ResetLocalNotifications" ||
               what == "AppNotifications.LocalNotification_ScheduleAll") {
      // Both names lead to the same full scheduling call, so a reset here has no separate step
      // that only clears.
      if (AppNotifications* notifications = AppNotifications::InstanceIfAny())
        notifications->LocalNotification_ScheduleAll();
    } else if (what == "AppNotifications.OnFirstSessionRestoredCloud") {
      if (AppNotifications* notifications = AppNotifications::InstanceIfAny())
        notifications->OnFirstSessionRestoredCloud();
    } else if (what == "AppRater.StartRatingCheck") {
      if (AppRater* rater = AppRater::InstanceIfAny()) rater->StartRatingCheck(false);
    } else if (what == "AppRater.ResetTodayPrompt") {
      if (AppRater* rater = AppRater::InstanceIfAny()) rater->ResetTodayPrompt();
    } else if (what == "BackendAccountManager.UpdateDisplayName") {
      if (BackendAccountManager* account = BackendAccountManager::InstanceIfAny()) account->UpdateDisplayName();
    } else if (what == "MySocial.ShareScreen") {
      // The detail names where the share came from and must parse as a ShareRoomSource. If it does
      // not, nothing is shared, even with the social component present.
      std::optional<MySocial::ShareRoomSource> source = EnumParse<MySocial::ShareRoomSource>(detail);
      if (MySocial* social = MySocial::InstanceIfAny(); social && source) social->ShareScreen(*source, nullptr);
    } else if (what == "MySocial.ReportAchievement") {
      // The detail is an achievement type by name here, unlike AchievementDone, which takes the
      // type as a number.
      std::optional<AchievementType> type = EnumParse<AchievementType>(detail);
      if (MySocial* social = MySocial::InstanceIfAny(); social && type) social->ReportAchievement(*type);
    } else if (what == "MySocial.SyncAchievementsManual") {
      if (MySocial* social = MySocial::InstanceIfAny()) social->SyncAchievementsManual();
    } else if (what == "MySocial.Debug_ResetAllAchievements") {
      if (MySocial* social = MySocial::InstanceIfAny()) social->Debug_ResetAllAchievements();
    } else if (what == "AppNotifications.Debug_LocalNotificationTestToggle") {
      if (AppNotifications* notifications = AppNotifications::InstanceIfAny())
        notifications->Debug_LocalNotificationTestToggle();
    } else if (what == "Avatar.ReloadAvatar") {
      // This avatar message is matched in this chain alone; NotifyPlayScreen does not know it, so
      // dropping the branch would lose the reload.
      if (Avatar* avatar = Avatar::InstanceIfAny()) avatar->ReloadAvatar();
    }
  }

  // The video boost.
  double AdBoostValue() const override { return AdBoost::BoostValue(); }
  // Either panel is enough; the caller cannot tell from the answer which of them is open.
  bool MapOrBoostPanelOpen() const override { return MapSystem::isMapOpen() || BoostPanel::isActive(); }
  // The coin bonus of the achievements reached.
  double AchievementBonus() const override { return gh::AchievementBonus(); }

  // Offers a message to the handlers one after another, in this order. They return nothing, so
  // none can claim a message and stop it. For example, "AppRater.ResetTodayPrompt" matches nothing
  // in NotifyTasks, acts in NotifyOnline, and is still passed on to the rest. A new message name
  // must therefore not equal one that another handler already acts on, unless both should react.
  // Both arguments are views, so the sender's text must last until this returns, and a handler
  // that keeps it must copy it.
  void Notify(std::string_view what, std::string_view detail) override {
    NotifyTasks(what);
    NotifyOnline(what, detail);
    AchievementsHear(what, detail);
    NotifySurprises(what);
    // The breadcrumb's text is the detail, copied into a string of its own.
    if (what == "CrashReporter.breadcrumb") LeaveCrashBreadcrumb(std::string(detail));
    // A plain test with no return, so the handlers below also hear that the phone closed.
    if (what == "SoundManager.OnPhoneClosed")
      if (SoundManager* sound = SoundManager::InstanceIfAny()) sound->OnClosePhone();
    NotifyPlayScreen(what, detail);
    // From here on the messages go to free functions that the screens provide, so a screen can
    // react to new names without a change in this class.
    InvestmentsHear(what, detail);
    UpgradesHear(what, detail);
    EventsHear(what, detail);
    ErasHear(what, detail);
    StoreHear(what, detail);
  }
};

}  // namespace

// The caller becomes the sole owner and sees only the interface, as the concrete type cannot be
// named elsewhere. Deletion goes through the base class, which therefore needs a virtual
// destructor.
std::unique_ptr<PanelMainNeighbours> MakeGameNeighbours() { return std::make_unique<GameNeighbours>(); }

namespace {

// Differs from the controller's adapter in its fallback: where a component is looked up and
// missing, the base class handles the call, instead of a fixed answer or a dropped request.
class GameAppNeighbours : public AppNeighbours {
 public:
  bool TaskEmailsEnabled() const override {
    const EmailRewards* emails = EmailRewards::InstanceIfAny();
    // Reads from the same place that ToggleTaskEmails changes: the component if it exists, else
    // the base class. Keep the two choices alike, or the switch could show a state other than the
    // one it just set.
    return emails ? emails->isEnabled() : AppNeighbours::TaskEmailsEnabled();
  }
  void ToggleTaskEmails() override {
    if (EmailRewards* emails = EmailRewards::InstanceIfAny())
      emails->ToggleEnable();
    else
      AppNeighbours::ToggleTaskEmails();
  }
  // Both directions of this switch use the box's static functions, so there is no instance to test
  // and no fallback to the base class.
  bool BoxAutoOpen() const override { return ShippingBox::isAutoOpenMode(); }
  void SetBoxAutoOpen(bool on) override { ShippingBox::SetAutoOpenMode(on); }
  // The notifications switch turns the reminders off and unsubscribes from push.
  bool NotificationsEnabled() const override { return AppNotifications::isNotificationEnabled(); }
  void SetNotificationsEnabled(bool enable) override {
    // Changing the setting needs the live component, while NotificationsEnabled asks a static
    // function. Without the component the base class receives the new value.
    if (AppNotifications* notifications = AppNotifications::InstanceIfAny())
      notifications->SetEnable(enable);
    else
      AppNeighbours::SetNotificationsEnabled(enable);
  }
  bool PushTokenKnown() const override { return AppNotifications::isDeviceTokenAvailable(); }
  std::string BackendId() const override { return BackendAccountManager::BackendId(); }
};

}  // namespace

// Shared ownership: the adapter lives until its last holder lets go. As it has no fields, holders
// share no data through it.
std::shared_ptr<AppNeighbours> MakeGameAppNeighbours() { return std::make_shared<GameAppNeighbours>(); }

}  // namespace gh
