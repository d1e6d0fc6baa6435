// A scene with the interface and one of the presentation screens, neighbours that tests can steer, and a clock of
// 1/60 s frames.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "presentation/popup/popup_neighbours.h"

namespace gh {

// f is a reference to the test's own flags, so a flag changed after SetNeighbours counts from the
// next question on. The flags have to outlive the neighbours that read them.
struct SteeredNeighbours : PopupNeighbours {
  struct Flags {
    bool tapBuff = false, randomEvent = false, phoneOpen = false, firstPlay = true, debugMode = false;
    bool sleep = false;
    int warningDone = 0;
    std::vector<std::string> sounds;
  };
  explicit SteeredNeighbours(Flags& flags) : f(flags) {}
  Flags& f;
  bool TapBuffRunning() const override { return f.tapBuff; }
  bool RandomEventVisible() const override { return f.randomEvent; }
  bool PhoneOpen() const override { return f.phoneOpen; }
  bool IsFirstPlay() const override { return f.firstPlay; }
  bool DebugMode() const override { return f.debugMode; }
  void SetSleepMode(bool on) override { f.sleep = on; }
  // A count instead of a bool, so that a second report does not go unnoticed.
  void OnBitcoinWarningDone() override { ++f.warningDone; }
  void PlaySound(const std::string& name, float) override { f.sounds.push_back(name); }
};

struct Stage {
  Scene scene;
  Scene::Bind bind{scene};
  UiSystem& ui = scene.root().AddChild("UI").Add<UiSystem>();
  SteeredNeighbours::Flags flags;

  template <class T>
  void Steer(T& component) {
    component.SetNeighbours(std::make_unique<SteeredNeighbours>(flags));
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.Frame(1.f / 60);
  }
  // Rounds to the nearest frame, so a product that falls just short of a whole number does not
  // lose one: 0.55 s is 33 frames.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
  // Goes through the UiSystem at the button's centre instead of calling Click, with a frame
  // between the press and the release.
  void Tap(Button& button) {
    Vec2 at = button.WorldBounds().Centre();
    ui.Press(0, at);
    Frames(1);
    ui.Release(0, at);
    Frames(1);
  }
};

}  // namespace gh
