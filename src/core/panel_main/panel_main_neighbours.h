// What the play screen's controller asks of the rest of the game: the popup queue, the phone, the character, the
// speech bubble, tasks, sound, boxes and card events, server time, analytics and the many components that only want
// to hear that something happened. The controller owns one; this base answers as a game without those components
// would (nothing open, nothing visible, nothing to gate), and reaches the platform for the clock. The scene puts in
// the one that calls the real components, and tests put in one that records.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/date_time.h"
#include "engine/base/math.h"

namespace gh {

class Node;
struct InvestmentEntry;

// One dialog for the popup queue. Buttons are numbered 1 to 3 as the queue reports them; 4 is the close button.
struct PopupRequest {
  std::string style;  // the queue's style name: "Phone", "Main", "NoSkip", "PushMessage", "RoomUpgrade" ...
  std::string title;
  std::string text;
  std::string icon;
  std::string button1, button2, button3;
  std::string extra;
  // Runs when the popup answers; also when the queue closes it unasked, for popups that pay what is already earned.
  std::function<void(int button, const std::string& label)> callback;
  bool paysOnClose = false;
};

class PanelMainNeighbours {
 public:
  virtual ~PanelMainNeighbours() = default;

  // Popups.
  virtual void ShowPopup(PopupRequest request) { (void)request; }
  virtual void CloseAllPopups() {}
  virtual void ShowNextPopup() {}
  virtual bool PopupExists() const { return false; }
  virtual bool PopupVisible() const { return false; }

  // Phone and HUD. Apps are named as their GHAppSelection member ("StoreSupercharge", "Reinvest" ...).
  virtual bool PhoneExists() const { return false; }
  virtual bool PhoneOpen() const { return false; }
  virtual void ClosePhone() {}
  virtual void OpenExternalApp(std::string_view app) { (void)app; }
  virtual void ShowHUD(bool show) { (void)show; }
  virtual void BadgeEnable(std::string_view app, bool on) { (void)app, (void)on; }
  // The screen in pixels, for the tall-screen layout; zero when there is none.
  virtual Vec2 ScreenPixels() const { return {}; }
  virtual float ScreenDpi() const { return 0; }

  // The character and its speech.
  virtual bool AvatarExists() const { return false; }
  virtual bool CustomizerOpen() const { return false; }
  virtual void CloseCustomizer() {}
  virtual void StartCustomizer(bool firstPlay, bool charged) { (void)firstPlay, (void)charged; }
  virtual void SetTypingSpeed(int speed) { (void)speed; }  // CharacterTypingSpeed: none 0, idle 1, normal 2, fast 3
  virtual bool TypingIdle() const { return true; }
  virtual void SetCharacterTappable(bool on) { (void)on; }
  virtual std::string CharName() const { return "Player"; }
  virtual Node* CharacterNode() const { return nullptr; }
  virtual void Say(const std::string& text, bool popToFront, std::function<void()> onClose = {}) {
    (void)text, (void)popToFront;
    if (onClose) onClose();
  }
  virtual bool SpeechVisible() const { return false; }
  virtual void SpeechClearAndClose() {}
  virtual void SpeechShowNext() {}
  virtual void CharEventResponse(bool positive) { (void)positive; }
  virtual void IdleComment() {}
  // A line of the miscellaneous-lines table by type ("Starting").
  virtual std::string MiscLine(std::string_view type) const { return std::string(type); }
  virtual bool CloudSavesAvailable() const { return false; }

  // Tasks and tutorial.
  virtual bool TaskSystemExists() const { return false; }
  virtual bool TutorialDone() const { return false; }  // AllowItems, AllowRandomEvents, isTutorialComplete
  virtual bool HandPointerShowing() const { return false; }
  virtual void SkipTutorial(bool checkNextTask) { (void)checkNextTask; }
  virtual void CheckNextTask() {}
  virtual void CheckTaskComplete() {}
  virtual bool CurrentTaskIsReinvest() const { return false; }

  // Achievements, by their AchievementType number: whether every tier of it is unlocked (nothing when the game has
  // no such achievement), and unlocking it without banner or report, as when the game services know it done.
  virtual std::optional<bool> AchievementDone(int type) const {
    (void)type;
    return std::nullopt;
  }
  virtual void AchievementQuietUnlock(int type) { (void)type; }

  // Card events, boxes, offline popup and the other things that show themselves.
  virtual bool RandomEventExists() const { return false; }
  virtual bool RandomEventVisible() const { return false; }
  virtual void RandomEventShow() {}
  virtual bool OfflinePopupVisible() const { return false; }
  // Offers offline earnings; the popup calls PanelMain::OfflineCollected when the player takes them.
  virtual void OfflinePopupShow(double amount, int64_t seconds) { (void)amount, (void)seconds; }
  virtual bool BoxHolding() const { return false; }
  virtual bool BoxFastAutoMode() const { return false; }
  virtual void BoxDroneSound(bool on) { (void)on; }
  virtual void BoxCloseOrHide() {}
  virtual void BoxSetVisible(bool visible) { (void)visible; }
  virtual bool TimeTraveling() const { return false; }
  virtual bool MapOrBoostPanelOpen() const { return false; }
  virtual int EventItemsLocked(int& total) const {
    total = 0;
    return 0;
  }
  virtual bool CurrentEventGivesBoxItems() const { return false; }
  virtual void EventItemUnlockRandom() {}
  virtual bool SnowEventActive() const { return false; }
  // Whether a store event (by its id, a room item's level) is one of the events that bring snow.
  virtual bool IsSnowEvent(int /*eventId*/) const { return false; }
  // The store event that runs now ("Christmas2020"), or empty.
  virtual std::string CurrentStoreEvent() const { return {}; }
  // Offline Permanent owned for the era being played.
  virtual bool OfflinePermOwned() const { return false; }
  // The line the character says at the first unit of an investment.
  virtual std::string FlavorLine(const InvestmentEntry& ie) const {
    (void)ie;
    return {};
  }

  // Bonus sources of the global multiplier (each already divided to a fraction).
  virtual double AdBoostValue() const { return 0; }
  virtual double AchievementBonus() const { return 0; }
  virtual double ReinvestUnlockBonus() const { return 0; }
  virtual double PetBonus() const { return 0; }
  virtual int SeasonalEvent() const { return -700; }

  // Sound.
  virtual void PlaySound(std::string_view name, float volume = 1, float pitch = 1) {
    (void)name, (void)volume, (void)pitch;
  }
  virtual bool MusicEnabled() const { return false; }
  virtual void MuteMusicAndAmbience(bool mute) { (void)mute; }
  virtual void BonusTapLoop(bool on) { (void)on; }

  // Online services. Server time is the platform clock until a game server answers otherwise.
  virtual bool Consent() const;
  virtual std::optional<DateTime> ServerTime() const;
  virtual DateTime LocalNow() const;
  virtual int64_t UpTimeMs() const;
  virtual uint64_t RandomSeed() const;
  virtual std::string LatestVersion() const { return ""; }
  virtual float BatteryLevel() const;

  // Everything that only needs to hear that something happened ("AchievementSystem.OnBoxOpen",
  // "NewsTicker.OnNewSoftware", "analytics.TrackDrone" ...), with an optional detail.
  virtual void Notify(std::string_view what, std::string_view detail = {}) { (void)what, (void)detail; }
};

}  // namespace gh
