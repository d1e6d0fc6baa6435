// Glimmerhoard: options, platform, scene, loop.
#include <time.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <thread>

#include "engine/assets/asset_paths.h"
#include "engine/audio/sdl_audio_device.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/sdl/window.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_system.h"
#include "platform/config.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/sdl_system.h"
#include "platform/desktop/start_options.h"
#include "platform/platform_error.h"
#include "scene/game.h"
#include "scene/game_settings.h"
#include "scene/theme.h"

namespace {

using gh::WindowEvent;

// Seconds of monotonic time and of up-time (which also counts a machine's suspend).
double MonotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // Whole seconds plus nanoseconds: 2 s and 500,000,000 ns give 2.5.
  return now.tv_sec + now.tv_nsec * 1e-9;
}
double BootSeconds() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return now.tv_sec + now.tv_nsec * 1e-9;
}

int Run(const gh::StartOptions& options) {
  gh::Config config = gh::LoadStartConfig(options, gh::GameSettings());
  // Creates missing parent folders too; a folder that already exists is no error.
  std::filesystem::create_directories(options.data);
  // Declared before the window and renderer, since locals are destroyed in reverse order and SDL
  // has to outlast them.
  gh::SdlSystem sdl;
  gh::Window window("Glimmerhoard");
  std::unique_ptr<gh::Renderer> renderer = gh::Renderer::ForWindow(window.sdl());
  if (!renderer) throw gh::PlatformError("Glimmerhoard could not start drawing in its window.");
  // The link names the running binary, so the assets are looked up from the program's own folder
  // whatever the working directory is.
  auto program = std::filesystem::canonical("/proc/self/exe").parent_path();
  auto assets = gh::AssetPaths::Find(program);
  if (!assets) throw gh::PlatformError("The game's pictures and sounds are missing: run ./run build first.");

  gh::DesktopPlatform platform(options.data, gh::DesktopPlatform::RealServices(config));
  gh::Game game(platform, config, gh::OpenSdlAudioDevice(), assets->Root().string(), window.pixel_width(),
                window.pixel_height());
  gh::QuitOnSignals();

  auto last = std::chrono::steady_clock::now();
  // The two clocks differ by the time spent suspended so far, which makes this the baseline for
  // noticing a new suspend.
  double suspend_gap = BootSeconds() - MonotonicSeconds();
  bool minimised = false, running = true, text_input = false, vsync = true;
  while (running) {
    for (const WindowEvent& event : window.Poll(minimised)) {
      gh::Game::Running bound(game);
      gh::Vec2 at = renderer->View().ToUnits(event.pixel);
      switch (event.kind) {
        case WindowEvent::Kind::Press:
          game.ui().Press(event.finger, at);
          break;
        case WindowEvent::Kind::Move:
          game.ui().Move(event.finger, at);
          break;
        case WindowEvent::Kind::Release:
          game.ui().Release(event.finger, at);
          break;
        case WindowEvent::Kind::Wheel:
          game.ui().Wheel(at, event.wheel);
          break;
        case WindowEvent::Kind::Back:
          game.ui().Back();
          break;
        case WindowEvent::Kind::Text:
          game.ui().TypeText(event.text);
          break;
        case WindowEvent::Kind::Minimised:
          minimised = true;
          game.Pause(true);
          break;
        case WindowEvent::Kind::Restored:
          minimised = false;
          game.Pause(false);
          // Restarts the frame clock, so that the time spent minimised does not enter the next
          // step.
          last = std::chrono::steady_clock::now();
          break;
        case WindowEvent::Kind::Resized:
          game.Resize(window.pixel_width(), window.pixel_height());
          break;
        case WindowEvent::Kind::Quit:
          // Leaves only the switch; the remaining events of this batch are still handled before
          // the loop ends.
          running = false;
          break;
      }
    }
    if (!running) break;
    // The keyboard's text comes only while a text field has it.
    bool typing = dynamic_cast<gh::TextInput*>(game.ui().focus()) != nullptr;
    // The window is told only when the state changes; the assignment inside the call records the
    // new one.
    if (typing != text_input) window.StartTextInput(text_input = typing);
    // A machine that was suspended comes back as a game that was paused.
    double gap = BootSeconds() - MonotonicSeconds();
    // If the gap was 10 s and is now 40 s, the machine slept for 30 s. Anything up to 2 s is
    // ignored.
    if (gap - suspend_gap > 2) {
      game.Pause(true);
      game.Pause(false);
      last = std::chrono::steady_clock::now();
    }
    // Moved along on every pass, so one suspend triggers one pause and resume.
    suspend_gap = gap;
    // While minimised, events are still polled but the game is neither stepped nor drawn.
    if (minimised) continue;

    auto now = std::chrono::steady_clock::now();
    // A step is at most a tenth of a second: after a half-second stall the game advances by 0.1
    // only, which avoids one huge jump.
    float dt = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
    last = now;
    game.Frame(dt);
    if (game.scene().vsync() != vsync) renderer->SetVSync(vsync = game.scene().vsync());
    // Asked after the step, in which the game may have requested to quit; that last frame is not
    // drawn.
    if (game.quit_requested()) break;
    renderer->BeginFrame(gh::theme::kBackdrop);
    game.Draw(*renderer);
    renderer->EndFrame();
    // Without a display's refresh to wait for, keep to the target frame rate.
    int rate = game.scene().target_frame_rate();
    // A rate of 30 gives about 33.3 ms a frame; zero or less falls back to 60, about 16.7 ms.
    auto frame = std::chrono::duration<double>(1.0 / (rate > 0 ? rate : 60));
    auto spent = std::chrono::steady_clock::now() - now;
    // Time already spent stepping, drawing and waiting for the display is deducted: 10 ms used of
    // 16.7 leaves about 6.7 to sleep.
    if (spent < frame) std::this_thread::sleep_for(frame - spent);
  }
  // Reached from either way out of the loop, a window's quit event or the game's own request.
  game.Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  auto parsed = gh::ParseStartOptions(argc, argv, std::cout, std::cerr);
  // The parser returns either options or an exit code; with a code the program ends here, before
  // any window opens.
  if (const int* exit_code = std::get_if<int>(&parsed)) return *exit_code;
  try {
    return Run(std::get<gh::StartOptions>(parsed));
  } catch (const gh::ConfigError& error) {
    // Handlers are tried in order, so this one stands before the general one and gives
    // configuration errors their own exit code, 2. Run's locals, the window among them, are
    // already destroyed when the message is printed.
    std::cerr << "glimmerhoard: " << error.what() << "\n";
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "glimmerhoard: " << error.what() << "\n";
    return 1;
  }
}
