/*
 * Hands out an event's store items one local day at a time. CheckForRewards starts a coroutine
 * that waits until the main panel is free, GetNextEventReward picks the item and records the step,
 * and TryUnlock offers it in a popup whose button does the unlock. Progress lives in three saved
 * values, the count, the last event and the last rewarded day, which are cleared when the recorded
 * event is not the running one.
 */
#include "events/calendar_rewards.h"

#include <charconv>

#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/platform_host.h"
#include "core/timer_manager.h"
#include "engine/base/enum_names.h"
#include "platform/platform.h"

namespace gh {

namespace {

DateTime LocalNow() {
  const TimerManager* timers = TimerManager::InstanceIfAny();
  return timers ? timers->Clock().Now() : DateTime{};
}

// Compares by calendar day, not by distance: 23:59 and 00:01 are two minutes apart but give
// numbers that differ by one.
int64_t Day(DateTime local) { return local.Ticks() / TimeSpan::TicksPerDay; }

}  // namespace

CalendarRewards::EventID CalendarRewards::RunningEvent() {
  const AppStoreEvents* events = AppStoreEvents::Instance();
  return events ? events->_CurrentEventID : EventID::None;
}

// dtServer matters only by being present; its value is not read, and the days are measured with
// the local clock.
void CalendarRewards::CheckForRewards(std::optional<DateTime> dtServer) {
  if (RunningEvent() == EventID::None || !dtServer) return;
  StartSequence(WaitForGame());
}

Sequence CalendarRewards::WaitForGame() {
  co_await Seconds(0.5f);
  co_await Until([] {
    PanelMain* main = PanelMain::InstanceIfAny();
    return main && main->GeneralSpawnItemCheck(false);
  });
  // The wait above has no time limit, so the event is read again in case it ended meanwhile.
  const EventID running = RunningEvent();
  if (running == EventID::None) co_return;
  if (const int item = GetNextEventReward(running); item != -1) TryUnlock(item);
}

// This is not a plain query: when it returns an item it has already advanced the count and stored
// today as rewarded, so a second call on the same day gives -1.
int CalendarRewards::GetNextEventReward(EventID eventID) {
  const PlatformHost* host = PlatformHost::InstanceIfAny();
  const std::string recorded = MySettings::Load(SaveKeys::EventCalendarLastEvent, "");
  std::optional<EventID> last;
  for (const auto& [id, name] : EnumEntries<EventID>())
    if (name.size() == recorded.size() &&
        std::equal(name.begin(), name.end(), recorded.begin(), [](char a, char b) { return tolower(a) == tolower(b); }))
      last = id;
  if (!last && !recorded.empty()) last = EnumParse<EventID>(recorded);
  if (!last || *last != RunningEvent()) {
    MySettings::Save(SaveKeys::EventCalendarCount, 0);
    MySettings::Delete(SaveKeys::EventCalendarLastEvent);
    MySettings::Delete(SaveKeys::EventCalendarLastRewarded);
  }
  const int index = MySettings::Load(SaveKeys::EventCalendarCount, 0);
  const std::string lastDay = MySettings::Load(SaveKeys::EventCalendarLastRewarded, "");
  int64_t binary = 0;
  // Empty or non-numeric text leaves binary at 0, which skips the same-day test below.
  std::from_chars(lastDay.data(), lastDay.data() + lastDay.size(), binary);
  if (binary != 0 && host) {
    const SavedDate given = MySettings::DateFromBinary(binary, host->platform().clock());
    if (Day(DateTime::FromTicks(given.ticks)) == Day(LocalNow())) return -1;
  }
  const auto found = calendarEventRewards.find(eventID);
  // The count is the index of the next item: 0 gives the first entry, and in a list of twelve a
  // count of 12 ends the calendar.
  if (found == calendarEventRewards.end() || index < 0 || size_t(index) >= found->second.size()) return -1;
  const int item = found->second[size_t(index)];
  if (item == -1) return -1;
  MySettings::Save(SaveKeys::EventCalendarCount, index + 1);
  MySettings::Save(SaveKeys::EventCalendarLastEvent, EnumName(RunningEvent()));
  if (host)
    MySettings::Save(
        SaveKeys::EventCalendarLastRewarded,
        std::to_string(MySettings::DateToBinary({LocalNow().Ticks(), DateKind::Local}, host->platform().clock())));
  return item;
}

void CalendarRewards::TryUnlock(int itemID) {
  AppStoreEvents* events = AppStoreEvents::Instance();
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!events || !main || !events->CurrentEvent_CanUnlockItem(itemID)) return;
  PopupRequest popup{.style = "Phone",
                     .title = "The 12 Days of Bitcoin!",
                     .text =
                         "Welcome to our 5-Year Anniversary Event!\n\nPlay 12 different days and unlock 12 new "
                         "items, including a special holiday pet!",
                     .icon = "ChristmasCrest",
                     .button2 = "SWEET!"};
  // The event object is looked up again on the button press, since the popup can stay open for a
  // long time.
  popup.callback = [itemID](int button, const std::string&) {
    if (button != 2) return;
    if (AppStoreEvents* e = AppStoreEvents::Instance()) e->CurrentEvent_UnlockItem(itemID);
  };
  main->neighbours().ShowPopup(std::move(popup));
}

void CalendarRewards::Debug_CheckForRewards() {
  MySettings::Delete(SaveKeys::EventCalendarLastRewarded);
  CheckForRewards(LocalNow());
}

void CalendarRewards::Debug_ResetEvent() {
  MySettings::Delete(SaveKeys::EventCalendarCount);
  MySettings::Delete(SaveKeys::EventCalendarLastEvent);
  MySettings::Delete(SaveKeys::EventCalendarLastRewarded);
}

}  // namespace gh
