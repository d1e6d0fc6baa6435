// A controller in a scene of its own, on an in-memory save, with neighbours that record what it asks of them and a
// clock (server, local, up-time) that the test moves.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/time_span.h"
#include "data/game_db.h"
#include "engine/scene/scene.h"
#include "platform/local/memory_preferences_store.h"
#include "platform/preferences.h"

namespace gh {

// Stands in for the rest of the game: questions are answered from public fields that a test sets
// directly, and requests are appended to lists that it reads afterwards. The one flag
// everythingThere answers all five existence questions, so clearing it removes popup, phone,
// avatar, task system and random event together.
class RecordingNeighbours : public PanelMainNeighbours {
 public:
  std::vector<PopupRequest> popups;
  std::vector<std::string> sounds, notes, said;
  // Empty means that no server time is known; Advance then leaves it empty while the other two
  // clocks go on.
  std::optional<DateTime> server = DateTime::FromCivil(2030, 1, 15, 12);
  DateTime local = DateTime::FromCivil(2030, 1, 15, 12);
  int64_t upMs = 0;
  bool everythingThere = true, tutorialDone = true, phoneOpen = false, popupVisible = false, offlineVisible = false,
       cardVisible = false, customizer = false, traveling = false, consent = true;
  std::vector<std::pair<double, int64_t>> offlineOffers;
  int nextTasks = 0;  // asks for the next task

  // Moves the three clocks by the same span. upMs takes whole milliseconds, so a step of 1/60 s
  // adds 16.
  void Advance(double seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    if (server) server = *server + span;
    local = local + span;
    upMs += int64_t(seconds * 1000);
  }
  bool Popped(const std::string& title) const {
    return std::any_of(popups.begin(), popups.end(), [&](const PopupRequest& p) { return p.title == title; });
  }
  int Count(const std::vector<std::string>& list, const std::string& what) const {
    return int(std::count(list.begin(), list.end(), what));
  }

  void ShowPopup(PopupRequest request) override { popups.push_back(std::move(request)); }
  bool PopupExists() const override { return everythingThere; }
  bool PopupVisible() const override { return popupVisible; }
  bool PhoneExists() const override { return everythingThere; }
  bool PhoneOpen() const override { return phoneOpen; }
  bool AvatarExists() const override { return everythingThere; }
  bool CustomizerOpen() const override { return customizer; }
  bool TaskSystemExists() const override { return everythingThere; }
  bool TutorialDone() const override { return tutorialDone; }
  bool RandomEventExists() const override { return everythingThere; }
  bool RandomEventVisible() const override { return cardVisible; }
  void RandomEventShow() override { notes.push_back("RandomEvent.Show"); }
  void CheckNextTask() override { ++nextTasks; }
  bool OfflinePopupVisible() const override { return offlineVisible; }
  void OfflinePopupShow(double amount, int64_t seconds) override { offlineOffers.push_back({amount, seconds}); }
  bool TimeTraveling() const override { return traveling; }
  void PlaySound(std::string_view name, float, float) override { sounds.emplace_back(name); }
  // Closes the speech at once: whatever waits for its end runs inside this call, after the text
  // has been recorded.
  void Say(const std::string& text, bool, std::function<void()> onClose) override {
    said.push_back(text);
    if (onClose) onClose();
  }
  void Notify(std::string_view what, std::string_view) override { notes.emplace_back(what); }
  bool Consent() const override { return consent; }
  std::optional<DateTime> ServerTime() const override { return server; }
  DateTime LocalNow() const override { return local; }
  int64_t UpTimeMs() const override { return upMs; }
  // A constant, so that draws made from this seed repeat from run to run.
  uint64_t RandomSeed() const override { return 7; }
};

// Keeps one save store for the whole test while Launch replaces the scene, so a relaunch sees what
// the launch before it saved.
class ControllerTest : public ::testing::Test {
 protected:
  ControllerTest() : store(std::make_unique<Preferences>(std::make_unique<MemoryPreferencesStore>())), bind(store) {
    store.currentEra = GameEra::Modern;
  }

  // A launch of the controller on the save as it is now; a second call is a relaunch.
  PanelMain& Launch() {
    // The binding refers to the old scene and has to go before that scene is replaced. References
    // to the former controller and its neighbours are invalid after a relaunch.
    sceneBind.reset();
    scene = std::make_unique<Scene>();
    sceneBind.emplace(*scene);
    PanelMain& panel = scene->root().AddChild("Controller").Add<PanelMain>();
    auto recording = std::make_unique<RecordingNeighbours>();
    // The controller takes ownership below; n only observes and is good until the next launch. The
    // new recorder also starts with empty lists and its clocks back at their initial values.
    n = recording.get();
    panel.SetNeighbours(std::move(recording));
    // Comes after SetNeighbours, so that what the controller asks during start-up already reaches
    // the recorder.
    scene->StartUp();
    main = &panel;
    return panel;
  }
  // Frames of 1/60 s; the recorded clocks move with them.
  void Run(double seconds) {
    // Adding a half rounds to the nearest frame instead of cutting one off: 2.1 s gives 126
    // frames.
    for (int frames = int(seconds * 60 + 0.5); frames > 0; --frames) {
      // The clocks move first, so the frame already sees the time at its end.
      n->Advance(1.0 / 60);
      scene->Frame(1.0f / 60);
    }
  }
  InvestmentEntry& Investment(int index = 0) { return main->gameDB()._dbInvestments.at(size_t(index)); }
  // The default of -1 tells a balance that was never saved from a saved zero. Tests name an era to
  // read the balance of one they have left.
  double SavedBalance(GameEra era = GameEra::none) { return MySettings::Load(SaveKeys::currentBTC, -1.0, era); }

  SaveStore store;
  // Declared after the store because members are built in this order and destroyed in reverse: the
  // binding needs a live store at both ends. The scene and its binding below follow the same rule.
  SaveStore::Binder bind;
  std::unique_ptr<Scene> scene;
  std::optional<Scene::Bind> sceneBind;
  PanelMain* main = nullptr;
  RecordingNeighbours* n = nullptr;
};

}  // namespace gh
