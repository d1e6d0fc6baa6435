/*
 * Opens the game's SDL window and translates SDL's event queue into WindowEvents. Poll drains the
 * queue in one call, scaling mouse positions from window units to drawable pixels and numbering
 * touch fingers through a table that lasts between calls. SIGTERM and SIGINT only raise a flag,
 * which Poll turns into a Quit event, so a signal takes the same way out as closing the window.
 */
#include "engine/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <stdexcept>

namespace gh {

namespace {

// A signal handler may do little more than set a flag of this type. Nothing clears it, so every
// Poll after the signal reports Quit.
volatile std::sig_atomic_t quit_signal = 0;

void OnSignal(int) { quit_signal = 1; }

// Touch fingers get the numbers after the mouse's 0, in the order they went down.
int FingerNumber(SDL_FingerID id, bool release) {
  static thread_local std::map<SDL_FingerID, int> fingers;
  auto it = fingers.find(id);
  if (it != fingers.end()) {
    int number = it->second;
    if (release) fingers.erase(it);
    return number;
  }
  int number = 1;
  // Finds the lowest number not in use. The map is ordered by id, not by number, so the scan
  // repeats until a whole pass meets no clash: with 2 and 1 in use, in that order, the first pass
  // ends at 2, the second at 3, and the third confirms 3.
  for (bool taken = true; taken;) {
    taken = false;
    for (auto& [other, used] : fingers)
      if (used == number) taken = true, ++number;
  }
  if (!release) fingers[id] = number;
  return number;
}

}  // namespace

void QuitOnSignals() {
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGINT, OnSignal);
}

Window::Window(const std::string& title) {
  // SDL can make touches out of mouse events and the reverse; left on, a single press could arrive
  // twice under two finger numbers.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("Glimmerhoard needs a display to open its window (") + SDL_GetError() +
                             "). Set DISPLAY or WAYLAND_DISPLAY, or play headless with glimmerhoard-drive.");
  // Portrait at 9:16, as tall as fits the display with room for its panels.
  SDL_Rect usable{0, 0, 1280, 800};
  SDL_GetDisplayUsableBounds(0, &usable);
  // With 800 usable rows this gives 736 high and 414 wide. If that is too wide, the width is cut
  // to fit and the height follows from it.
  int height = std::max(480, static_cast<int>(usable.h * 0.92));
  int width = height * 9 / 16;
  if (width > usable.w) width = usable.w, height = width * 16 / 9;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) throw std::runtime_error(std::string("Cannot open the window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window_, 270, 480);
  // SDL may start with text input on; here it stays off until StartTextInput asks for it.
  SDL_StopTextInput();
}

Window::~Window() {
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Window::pixel_width() const {
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(window_, &w, &h);
  return w;
}

int Window::pixel_height() const {
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(window_, &w, &h);
  return h;
}

void Window::StartTextInput(bool on) {
  if (on)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

std::vector<WindowEvent> Window::Poll(bool wait) {
  std::vector<WindowEvent> events;
  SDL_Event event;
  // The wait ends after 250 ms even without an event, so a raised quit_signal gets noticed, and
  // the list may come back empty.
  bool have = wait ? SDL_WaitEventTimeout(&event, 250) != 0 : SDL_PollEvent(&event) != 0;
  // Window coordinates to drawable pixels.
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  float sx = static_cast<float>(pixel_width()) / std::max(ww, 1),
        sy = static_cast<float>(pixel_height()) / std::max(wh, 1);
  using Kind = WindowEvent::Kind;
  while (have) {
    switch (event.type) {
      case SDL_QUIT:
        events.push_back({Kind::Quit});
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
          mouse_down_ = true;
          events.push_back({Kind::Press, 0, {event.button.x * sx, event.button.y * sy}});
        }
        break;
      case SDL_MOUSEMOTION:
        // Moves count only while the left button is held, so hovering sends nothing.
        if (mouse_down_) events.push_back({Kind::Move, 0, {event.motion.x * sx, event.motion.y * sy}});
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && mouse_down_) {
          mouse_down_ = false;
          events.push_back({Kind::Release, 0, {event.button.x * sx, event.button.y * sy}});
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        Kind kind = event.type == SDL_FINGERDOWN ? Kind::Press
                    : event.type == SDL_FINGERUP ? Kind::Release
                                                 : Kind::Move;
        int finger = FingerNumber(event.tfinger.fingerId, kind == Kind::Release);
        // Touch positions come as fractions of the window, so they scale by the pixel size
        // directly, without sx and sy.
        Vec2 at{event.tfinger.x * pixel_width(), event.tfinger.y * pixel_height()};
        // Fingers past 9 still take a number but are not reported.
        if (finger < 10) events.push_back({kind, finger, at});
        break;
      }
      case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        events.push_back({Kind::Wheel, 0, {x * sx, y * sy}, event.wheel.preciseY});
        break;
      }
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
          if (!event.key.repeat) events.push_back({Kind::Back});
        } else if (event.key.keysym.sym == SDLK_BACKSPACE) {
          // SDL sends no text event for backspace or enter, so both are passed on as control
          // characters, key repeats included.
          events.push_back({Kind::Text, 0, {}, 0, "\b"});
        } else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
          events.push_back({Kind::Text, 0, {}, 0, "\n"});
        }
        break;
      case SDL_TEXTINPUT:
        events.push_back({Kind::Text, 0, {}, 0, event.text.text});
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            events.push_back({Kind::Minimised});
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
            // SDL also sends these when a window is maximised or returns from that, so Restored is
            // reported only after a minimise.
            if (minimised_) events.push_back({Kind::Restored});
            minimised_ = false;
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            events.push_back({Kind::Resized});
            break;
          case SDL_WINDOWEVENT_CLOSE:
            events.push_back({Kind::Quit});
            break;
          default:
            break;
        }
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        events.push_back({Kind::Minimised});
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        events.push_back({Kind::Restored});
        break;
      default:
        break;
    }
    have = SDL_PollEvent(&event) != 0;
  }
  if (quit_signal) events.push_back({Kind::Quit});
  return events;
}

}  // namespace gh
