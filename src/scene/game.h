// One launch of the game on a platform: builds the scene with every screen, runs its frames, pauses, quits and
// draws it. The window's main loop and the headless driver both drive the game through this class alone.
#pragma once

#include <memory>

#include "engine/base/math.h"

namespace gh {

class Canvas;
class Clock;
class Config;
class Device;
class HttpClient;
class Preferences;
class Scene;
class UiSystem;

// The outside world of one launch. Everything is owned by the caller and outlives the game.
struct PlatformServices {
  Clock* clock = nullptr;
  Preferences* preferences = nullptr;
  HttpClient* http = nullptr;
  Device* device = nullptr;
  const Config* config = nullptr;
};

class Game {
 public:
  Game(PlatformServices platform, int pixel_width, int pixel_height);
  ~Game();

  Scene& scene() { return *scene_; }
  UiSystem& ui() { return *ui_; }
  const PlatformServices& platform() const { return platform_; }

  // One frame of that many seconds: input has been given to ui() before.
  void Frame(float dt);
  void Resize(int pixel_width, int pixel_height);
  // Pausing and quitting run the components' steps and then flush the preferences once more.
  void Pause(bool paused);
  bool paused() const { return paused_; }
  void Quit();
  void Draw(Canvas& canvas);

 private:
  PlatformServices platform_;
  std::unique_ptr<Scene> scene_;
  UiSystem* ui_ = nullptr;
  bool paused_ = false;
};

}  // namespace gh
