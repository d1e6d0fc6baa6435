// The desktop window: a resizable portrait window that fits the display, high-density aware, and its events turned
// into the game's own (presses by finger, the wheel, the back key, typed text, minimise and close). Mouse and touch
// both press: the mouse is finger 0, touch fingers follow.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"

struct SDL_Window;

namespace gh {

struct WindowEvent {
  enum class Kind : uint8_t { Press, Move, Release, Wheel, Back, Text, Minimised, Restored, Resized, Quit };
  Kind kind;
  int finger = 0;
  Vec2 pixel;  // window pixels from the top-left, for pointer events
  float wheel = 0;
  std::string text;
};

class Window {
 public:
  // Throws std::runtime_error with a clear message when there is no display.
  explicit Window(const std::string& title);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* sdl() const { return window_; }
  // The drawable size in pixels (larger than the window's on a high-density screen).
  int pixel_width() const;
  int pixel_height() const;
  bool minimised() const { return minimised_; }

  // Everything that happened since the last call. With wait set, sleeps until something happens (a paused game).
  std::vector<WindowEvent> Poll(bool wait);
  void StartTextInput(bool on);

 private:
  SDL_Window* window_ = nullptr;
  bool minimised_ = false;
  bool mouse_down_ = false;
};

// Installs SIGTERM and SIGINT handlers that ask the window to close (a quit, as closing the window is).
void QuitOnSignals();

}  // namespace gh
