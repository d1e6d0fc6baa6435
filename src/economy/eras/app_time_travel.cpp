/*
 * Builds one card per era, keeps the cards' locks up to date and starts journeys from them. The
 * cards are linked in travel order, each to the one before, because a card's lock depends on the
 * version its predecessor holds. A land request passes the checks in Click_Land, then DoTimeTravel
 * hands the era to the overlay, which changes it later; without an overlay the era changes on the
 * spot. OpenSelectEra shows the same overlay for browsing, with no journey.
 */
#include "economy/eras/app_time_travel.h"

#include "core/gh_app_selection.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/smart_phone.h"
#include "economy/eras/era_item.h"
#include "economy/eras/era_manager.h"
#include "economy/eras/time_travel_sequence.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "goals/task_goal_type.h"
#include "goals/tasks/task_system.h"
#include "services/quorvel_analytics.h"

namespace gh {

AppTimeTravel* AppTimeTravel::Instance() { return FindInstance<AppTimeTravel>(); }

void AppTimeTravel::Init() {
  AppBase::Init();
  CreateEraList();
}

void AppTimeTravel::OnShown() {
  AppBase::OnShown();
  UpdateEras();
  // Opening the app counts as having seen the news that ShowUnlockedEra marked with this badge.
  if (Node* badge = goTimeTravelBarBadge.get()) badge->SetShown(false);
}

void AppTimeTravel::CreateEraList() {
  Node* grid = gridEras.get();
  // Cards already built make a second call do nothing, so no era gets two.
  if (!grid || _goEraTemplate.empty() || !dictEras.empty()) return;
  EraItem* previous = nullptr;
  for (const EraManager::EraStep& step : EraManager::erasInOrder) {
    Node* copy = scene().Instantiate(_goEraTemplate, *grid);
    EraItem* card = copy ? copy->Get<EraItem>() : nullptr;
    if (!card) continue;
    // SetEra works out the lock from the previous card, which must therefore be filled in already.
    // The first card gets null and so is never locked by version.
    card->SetEra(step.era, step.unlockVersion, previous);
    dictEras.emplace_back(step.era, card);
    previous = card;
  }
  if (Grid* layout = grid->Get<Grid>()) layout->Reposition();
}

EraItem* AppTimeTravel::Card(GameEra era) const {
  for (const auto& [cardEra, card] : dictEras)
    if (cardEra == era) return card.get();
  return nullptr;
}

// Goes in travel order, so each card's version is fresh before the card after it checks its lock
// against it.
void AppTimeTravel::UpdateEras() {
  for (const auto& entry : dictEras)
    if (EraItem* card = entry.second.get()) card->UpdateInfo();
}

void AppTimeTravel::DidNextEraJustUnlock() {
  EraItem* card = Card(EraManager::currentEra());
  if (!card || card->EraNext == GameEra::end) return;
  EraItem* next = Card(card->EraNext);
  // A card that is already open ends the check here, which is what keeps the announcement from
  // repeating at the next purchase.
  if (!next || !next->Locked) return;
  // Must come before the check, which reads the version stored in this card and not the
  // controller's. With Modern now at 12.3, Fantasy's mark of 12.3 is met and its card opens.
  // Passing false leaves out the legacy rules, so here only the version can open it.
  card->UpdateDorozevoVersion();
  next->CheckLockStatus(false);
  if (!next->Locked) ShowUnlockedEra(*next);
}

void AppTimeTravel::ShowUnlockedEra(EraItem& eaNext) {
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) return;
  PopupRequest popup{.style = "RoomUpgrade",
                     .title = "[X]UNLOCKED TIME ERA",
                     .text = "\n\n\n\n\n[00FF00]" + eaNext.FriendlyName +
                             "\n\n[FFFFFF]Congratulations! You can now travel to another time era.",
                     .icon = eaNext.iconUnlockName,
                     .button2 = "TRAVEL NOW!",
                     .extra = "ShowWideButton"};
  popup.callback = [](int button, const std::string&) {
    if (button != 2) return;
    // The phone is looked up when the button is pressed, so the popup holds no pointer that could
    // have gone stale.
    if (SmartPhone* phone = SmartPhone::InstanceIfAny())
      phone->OpenExternalApp(GHAppSelection::TimeTravel, -1, nullptr, false);
  };
  main->neighbours().ShowPopup(std::move(popup));
  if (Node* badge = goTimeTravelBarBadge.get()) badge->SetShown(true);
  main->neighbours().Notify("AchievementSystem.ShowInfo", "UNLOCKED ERA|" + eaNext.FriendlyName);
}

void AppTimeTravel::Tell(const std::string& text) {
  if (PanelMain* main = PanelMain::InstanceIfAny())
    main->neighbours().ShowPopup({.style = "Phone", .text = text, .button2 = "OK!"});
}

// The first refusal that applies is the one shown. A missing task system counts as an unfinished
// tutorial.
void AppTimeTravel::Click_Land(EraItem& eraItem) {
  const TaskSystem* tasks = TaskSystem::InstanceIfAny();
  if (!tasks || !tasks->isTutorialComplete())
    Tell("Please complete the tutorial tasks before leaving this era!");
  else if (eraItem.Era == EraManager::currentEra())
    Tell("You are already in this era!");
  else if (eraItem.Locked)
    Tell("This era is not unlocked yet!");
  else
    DoTimeTravel(eraItem.Era);
}

void AppTimeTravel::DoTimeTravel(GameEra era) {
  TimeTravelSequence* overlay = _timeTravelSequence.get();
  // One journey at a time, and only to one of the four.
  if (era < GameEra::Modern || era > GameEra::Fantasy || (overlay && TimeTravelSequence::isTraveling())) return;
  // Reported before anything switches, while currentEra still names the era being left.
  QuorvelAnalytics::StartTimeTravel(EraManager::currentEra(), era);
  CompleteTimeTravelTask(era);
  if (SmartPhone* phone = SmartPhone::InstanceIfAny(); phone && phone->isPhoneOpen) phone->ClosePhone();
  if (!overlay) {
    // Without the overlay (a game with no screens) the era still changes.
    if (EraManager* manager = EraManager::InstanceIfAny()) manager->ChangeEra(era, false, false);
    return;
  }
  // An earlier browse may have left this true, and the overlay reads both fields as it is shown,
  // so they are set before Show.
  overlay->isEraSelectMode = false;
  overlay->era = era;
  overlay->Show();
}

void AppTimeTravel::CompleteTimeTravelTask(GameEra era) {
  // For a time travel goal, _goalTotal holds the number of the wanted era instead of an amount.
  if (TaskSystem* tasks = TaskSystem::InstanceIfAny())
    if (tasks->_goalType == TaskGoalType::TimeTravel && tasks->_goalTotal == int(era)) tasks->OnCollect();
}

void AppTimeTravel::OpenSelectEra() {
  TimeTravelSequence* overlay = _timeTravelSequence.get();
  if (!overlay || TimeTravelSequence::isTraveling()) return;
  if (SmartPhone* phone = SmartPhone::InstanceIfAny(); phone && phone->isPhoneOpen) phone->ClosePhone();
  overlay->isEraSelectMode = true;
  // Browsing starts from the era being played.
  overlay->era = EraManager::currentEra();
  overlay->Show();
}

void AppTimeTravel::Debug_UnlockAllEras() {
  for (const auto& entry : dictEras)
    if (EraItem* card = entry.second.get()) card->DebugUnlock();
}

}  // namespace gh
