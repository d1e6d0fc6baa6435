// One launch of the game on a platform: builds the scene with every screen, runs its frames, pauses, quits and
// draws it. The window's main loop and the headless driver both drive the game through this class alone.
#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/base/number_culture.h"

namespace gh {

class AudioDevice;
class AudioSystem;
class Renderer;
class Config;
class Platform;
class SaveStore;
class Scene;
class UiSystem;
class LocalOnlineServices;

class Game {
 public:
  // Opens the data folder's preferences (PlatformError when another game holds it) and builds the scene.
  // assets: the folder of baked atlases, music and sounds.
  Game(Platform& platform, const Config& config, std::unique_ptr<AudioDevice> audio, std::string assets,
       int pixel_width, int pixel_height);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Scene& scene() { return *scene_; }
  UiSystem& ui() { return *ui_; }
  AudioSystem& audio() { return *audio_; }
  SaveStore& save() { return *save_; }
  Platform& platform() { return platform_; }
  // The local stand-ins of the phone's online services (tests may tell them to fail).
  LocalOnlineServices& online() { return *online_; }

  // One frame of that many seconds; input has been given to ui() before.
  void Frame(float dt);
  void Resize(int pixel_width, int pixel_height);
  // Pausing and quitting run the components' steps and then flush the preferences once more.
  void Pause(bool paused);
  bool paused() const { return paused_; }
  void Quit();
  // The game asked to be closed (the player said yes to "Close the game?", or a developer command ended the run);
  // the window's loop or the driver then quits it.
  bool quit_requested() const { return quit_requested_; }
  // Draws the frame into the renderer (between its BeginFrame and EndFrame).
  void Draw(Renderer& renderer);

  // Binds the scene and the save store to this thread while the game runs code outside Frame (input, tests).
  class Running {
   public:
    explicit Running(Game& game);
    ~Running();

   private:
    struct Binds;
    std::unique_ptr<Binds> binds_;
  };

 private:
  void Build(const Config& config, std::unique_ptr<AudioDevice> audio);
  // A save found damaged at start-up was moved aside and its last good copy loaded: the player hears of it.
  void TellOfARecoveredSave();

  std::string assets_;

  Platform& platform_;
  std::unique_ptr<SaveStore> save_;
  std::unique_ptr<LocalOnlineServices> online_;
  class Capture;
  std::unique_ptr<Capture> capture_;
  std::unique_ptr<class PlatformTimeSource> time_;
  NumberCulture culture_;
  std::unique_ptr<Scene> scene_;
  UiSystem* ui_ = nullptr;
  AudioSystem* audio_ = nullptr;
  class SpriteLibrary* sprites_ = nullptr;
  const Renderer* drawn_into_ = nullptr;
  bool paused_ = false;
  bool quit_ = false;
  bool quit_requested_ = false;
};

}  // namespace gh
