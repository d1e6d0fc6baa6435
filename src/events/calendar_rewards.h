// The holiday calendar: while a seasonal store event with a calendar runs, every local day played (after a watched
// welcome-back video) unlocks the next of the event's room items with a popup. The one calendar is that of
// Christmas 2019, twelve items. While no event runs it does nothing at all, which is how the game ships.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/date_time.h"
#include "core/singleton.h"
#include "goals/store/app_store_events.h"

namespace gh {

class CalendarRewards : public Singleton<CalendarRewards> {
 public:
  using EventID = AppStoreEvents::EventID;
  std::map<EventID, std::vector<int>> calendarEventRewards{
      {EventID::Christmas2019, {367, 363, 358, 360, 359, 361, 362, 366, 364, 365, 357, 368}}};

  void CheckForRewards(std::optional<DateTime> dtServer);
  int GetNextEventReward(EventID eventID);
  void TryUnlock(int itemID);
  void Debug_CheckForRewards();
  void Debug_ResetEvent();

 private:
  Sequence WaitForGame();
  static EventID RunningEvent();
};

}  // namespace gh
