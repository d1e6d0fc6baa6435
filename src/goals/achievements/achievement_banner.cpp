// The banner that slides in from the left with a reached tier, a finished task or a piece of news, and its queue.
#include <string>

#include "core/game_vars.h"
#include "core/gh_app_selection.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/smart_phone.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "goals/achievements/achievement_system.h"

namespace gh {

namespace {

// The same time serves the slide in and the slide out.
constexpr float kSlideSeconds = 1;
// Used when a visible banner changes height because the phone opens or closes.
constexpr float kFollowSeconds = 0.5f;
constexpr float kRestOffset = 90;  // the banner's resting height inside each anchor

// The plate of the era, which falls back to the plain one where an era has none of its own.
std::string PlateSprite() {
  const std::string plain = "Container-PopupSimple";
  SaveStore* store = SaveStore::Current();
  // Without a save the era counts as 1 and so gets the plain plate. Era 3 gives
  // "Container-PopupSimple_Era3".
  const int era = store ? static_cast<int>(store->currentEra) : 1;
  return era <= 1 ? plain : plain + "_Era" + std::to_string(era);
}

}  // namespace

bool AchievementSystem::PhoneOrCustomizerOpen() const {
  PanelMainNeighbours* around = Around();
  // While the phone stands aside for a look at the room, the banner rests as it does over the room.
  return around && ((around->PhoneOpen() && !around->PhonePreviewing()) || around->CustomizerOpen());
}

void AchievementSystem::ShowTask(std::string name, std::function<void()> action) {
  if (AchievementSystem* self = InstanceIfAny())
    self->Show(AchvEntryType::task, "TASK COMPLETE", std::move(name), std::move(action));
}

void AchievementSystem::ShowAchievement(std::string name, std::function<void()> action) {
  if (AchievementSystem* self = InstanceIfAny())
    self->Show(AchvEntryType::achievement, "ACHIEVEMENT", std::move(name), std::move(action));
}

void AchievementSystem::ShowInfo(std::string title, std::string name, std::function<void()> action) {
  if (AchievementSystem* self = InstanceIfAny())
    self->Show(AchvEntryType::info, std::move(title), std::move(name), std::move(action));
}

// Entries that may not be shown are dropped, not kept for later: everything during time travel,
// and achievements until the tutorial is done. A full queue refuses any newcomer, tasks included.
void AchievementSystem::Show(AchvEntryType type, std::string title, std::string name, std::function<void()> action) {
  PanelMainNeighbours* around = Around();
  if (around && around->TimeTraveling()) return;
  if (type == AchvEntryType::achievement && (!around || !around->TutorialDone())) return;
  if (lEntries.size() >= kMaxWaiting) return;
  AchvEntry entry{std::move(name), std::move(title), std::move(action), type};
  // Tasks go ahead of everything that waits. With A and B queued, a task T gives T, A, B; a second
  // task would stand before T.
  if (type == AchvEntryType::task)
    lEntries.insert(lEntries.begin(), std::move(entry));
  else
    lEntries.push_back(std::move(entry));
  ShowNext();
}

void AchievementSystem::ShowNext() {
  // One banner at a time: while one is up, the entry stays queued until CloseWindow asks for the
  // next.
  if (isVisible || lEntries.empty()) return;
  AchvEntry entry = std::move(lEntries.front());
  lEntries.erase(lEntries.begin());
  _bannerSequence = StartSequence(BannerCR(std::move(entry)));
}

Sequence AchievementSystem::BannerCR(AchvEntry entry) {
  if (Sprite* plate = _WindowBG.get()) {
    plate->SetSprite(PlateSprite());
    // Covers an era whose own plate does not exist.
    if (!plate->HasSprite()) plate->SetSprite("Container-PopupSimple");
  }
  aDone = entry.action;
  isVisible = true;
  currentEntry = entry;
  hasCurrentEntry = true;
  Node* banner = _goParent.get();
  const Vec2 rest = PhoneOrCustomizerOpen() ? v3TopPos : v3BottomPos;
  if (banner) {
    // CloseWindow starts the next banner right after it starts the slide out of the last one, on
    // the same node. That slide has to be stopped, or it would pull the new banner away.
    scene().tweens().KillTarget(*banner, TweenChannel::Position);
    banner->SetPosition(rest);
    banner->SetShown(true);
  }
  if (Label* text = _LabelContents.get()) text->SetText(entry.name);
  if (Label* title = _LabelTitle.get()) title->SetText(entry.title);
  if (Sprite* icon = _Icon.get())
    icon->SetSprite(entry.type == AchvEntryType::task ? "CheckBox_Check" : "Icon-Achievement");
  if (PanelMainNeighbours* around = Around()) around->PlaySound("fanfare1");
  // The target is remembered because the phone handlers need its x while they change the height.
  v3LastTween = rest + Vec2{kSlide, 0};
  if (banner) Tween(*banner).Move(v3LastTween, kSlideSeconds).Ease(Ease::OutQuint);
  // The wait starts together with the slide in, so the time at rest is kShowSeconds less
  // kSlideSeconds.
  co_await Seconds(kShowSeconds);
  if (isVisible) CloseWindow(false, true);
}

// Does nothing when no banner is up, so it can be called freely. With bSave the entry returns to
// the queue and bShowNext is ignored.
void AchievementSystem::CloseWindow(bool bSave, bool bShowNext) {
  if (!isVisible) return;
  StopSequence(_bannerSequence);
  // The resting place is worked out again, as the phone or the customizer may have opened or
  // closed since the banner came in.
  v3LastTween = PhoneOrCustomizerOpen() ? v3TopPos : v3BottomPos;
  if (Node* banner = _goParent.get()) {
    Tween(*banner).Move(v3LastTween, kSlideSeconds).Ease(Ease::OutQuint).OnComplete([h = Handle<Node>(banner)] {
      if (h) h->SetShown(false);
    });
  }
  // Must come before ShowNext, which returns at once while a banner counts as visible.
  isVisible = false;
  if (bSave)
    SaveForLater(currentEntry);
  else if (bShowNext)
    ShowNext();
}

// The entry goes to the front, so it is the first to come back. The kMaxWaiting limit is not
// checked here.
void AchievementSystem::SaveForLater(AchvEntry ae) { lEntries.insert(lEntries.begin(), std::move(ae)); }

void AchievementSystem::ClearQueueAndClose() {
  AchievementSystem* self = InstanceIfAny();
  if (!self) return;
  // Closing with bShowNext off keeps the entries about to be cleared from starting another banner.
  self->CloseWindow(false, false);
  self->lEntries.clear();
}

void AchievementSystem::Clicked() {
  // The action is copied first, so it stays alive even if running it leads to aDone being
  // replaced.
  if (std::function<void()> action = aDone) action();
  PanelMain* main = PanelMain::InstanceIfAny();
  PanelMainNeighbours* around = Around();
  SmartPhone* phone = SmartPhone::InstanceIfAny();
  if (hasCurrentEntry && main && around && phone) {
    const bool phoneFree = around->PhoneOpen() && !phone->isPreviewMode && !around->PopupVisible() &&
                           !around->OfflinePopupVisible() && around->TutorialDone();
    // An open and unobstructed phone can switch pages directly; in other cases the panel's own
    // check decides. News entries open no page and have just their action.
    if (phoneFree || main->GeneralSpawnItemCheck(true)) {
      if (currentEntry.type == AchvEntryType::achievement)
        phone->OpenExternalApp(GHAppSelection::Achievements, -1, nullptr, false);
      else if (currentEntry.type == AchvEntryType::task)
        phone->OpenExternalApp(GHAppSelection::Tasks, -1, nullptr, false);
    }
  }
  CloseWindow(false, true);
}

void AchievementSystem::OnPress(bool isDown) {
  PanelMain* main = PanelMain::InstanceIfAny();
  PanelMainNeighbours* around = Around();
  if (!isDown || !main) return;
  // A tap while the player mines fast is meant for the mining area, not for the banner sliding past.
  if (main->_timeIdleTimer > GameVars::MinTimeIgnoreFastTaps || (around && around->PhoneOpen())) Clicked();
}

// Measures both resting places with the banner itself: it is moved to the anchor's world height
// and its local position is read back. An anchor reading local y 400 gives a top rest of 310.
void AchievementSystem::UpdateParentPosition() {
  Node* banner = _goParent.get();
  if (!banner) return;
  const Vec2 saved = banner->position();
  auto restAt = [&](const Handle<Node>& anchor, float offset) {
    const Node* place = anchor.get();
    // A missing anchor leaves the banner's present position as the resting place.
    if (!place) return saved;
    banner->SetWorldPosition({banner->WorldPosition().x, place->WorldPosition().y});
    return banner->position() + Vec2{0, offset};
  };
  v3TopPos = restAt(goTopBos, -kRestOffset);
  // Put back before the second measurement, so that both start from the same x.
  banner->SetPosition(saved);
  v3BottomPos = restAt(goTaskLabelPos, kRestOffset);
  banner->SetPosition(isVisible ? saved : (PhoneOrCustomizerOpen() ? v3TopPos : v3BottomPos));
}

void AchievementSystem::OnPhoneOpen() {
  Node* banner = _goParent.get();
  if (!isVisible || !banner) return;
  // Only the height changes; x stays on the slide's target, so a banner still coming in finishes
  // its way.
  Tween(*banner).Move({v3LastTween.x, v3TopPos.y}, kFollowSeconds).Ease(Ease::OutQuint);
}

void AchievementSystem::OnPhoneClose() {
  Node* banner = _goParent.get();
  PanelMainNeighbours* around = Around();
  // An open customizer keeps the banner at the top even though the phone has closed.
  if (!isVisible || !banner || (around && around->CustomizerOpen())) return;
  Tween(*banner).Move({v3LastTween.x, v3BottomPos.y}, kFollowSeconds).Ease(Ease::OutQuint);
}

}  // namespace gh
