/*
 * Opens and closes a map of the eras and starts a journey from a tap on it. A tap goes through
 * ConfirmChangeEra, which refuses with a phone popup or passes the era to DoTimeTravel. That
 * closes the map and the phone, then either shows the overlay or changes the era directly.
 */
#include "economy/eras/map_system.h"

#include "core/d.h"
#include "core/game_vars.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/smart_phone.h"
#include "economy/eras/app_time_travel.h"
#include "economy/eras/era_manager.h"
#include "economy/eras/time_travel_sequence.h"
#include "engine/scene/node.h"
#include "goals/tasks/task_system.h"

namespace gh {

namespace {

void Tell(const std::string& text) {
  if (PanelMain* main = PanelMain::InstanceIfAny())
    main->neighbours().ShowPopup(
        {.style = "Phone", .title = "TIME TRAVEL", .text = text, .icon = "App-Icon-TimeTravelBig", .button2 = "OK!"});
}

}  // namespace

bool MapSystem::isMapOpen() {
  const MapSystem* map = InstanceIfAny();
  return map && map->_isMapOpen;
}

void MapSystem::Start() {
  // Matches the order in which the screen fills erasList, which is not the travel order.
  static constexpr GameEra kOrder[] = {GameEra::Modern, GameEra::Prehistoric, GameEra::Futuretopia, GameEra::Fantasy};
  erasDict.clear();
  for (size_t i = 0; i < erasList.size(); ++i) {
    if (!erasList[i]) D::LogW("MapSystem: no place on the map for {0}", EraManager::GetFriendlyName(kOrder[i]));
    // A missing place is logged but still entered as an empty handle, so each of the four eras has
    // a key.
    erasDict[kOrder[i]] = erasList[i];
  }
}

void MapSystem::OpenMap() {
  if (Node* view = fullView.get()) view->SetShown(true);
  // Set even without a view, so isMapOpen follows the calls and not what is visible.
  _isMapOpen = true;
}

void MapSystem::CloseMap() {
  if (Node* view = fullView.get()) view->SetShown(false);
  _isMapOpen = false;
}

void MapSystem::ConfirmChangeEra(GameEra era) {
  const TaskSystem* tasks = TaskSystem::InstanceIfAny();
  // A missing task system is treated as an unfinished tutorial, so it blocks travel.
  if (!tasks || !tasks->isTutorialComplete())
    Tell("Please complete the tutorial tasks before attempting to Time Travel!");
  else if (era == EraManager::currentEra())
    Tell("You are already in this era!");
  else
    DoTimeTravel(era);
}

void MapSystem::DoTimeTravel(GameEra era) {
  TimeTravelSequence* overlay = _timeTravelSequence.get();
  if (era < GameEra::Modern || era > GameEra::Fantasy || TimeTravelSequence::isTraveling()) return;
  CloseMap();
  AppTimeTravel::CompleteTimeTravelTask(era);
  if (SmartPhone* phone = SmartPhone::InstanceIfAny(); phone && phone->isPhoneOpen) phone->ClosePhone();
  // Either the debug switch or a missing overlay skips the animation and changes the era at once.
  if (GameVars::Switches().DebugFastSwitch || !overlay) {
    if (EraManager* manager = EraManager::InstanceIfAny()) manager->ChangeEra(era, false, false);
    return;
  }
  // The overlay reads its era as it is shown, so this comes before Show.
  overlay->era = era;
  overlay->Show();
}

}  // namespace gh
