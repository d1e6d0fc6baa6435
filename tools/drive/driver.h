// The headless game for scripts and scenarios: the real game with no window, no audio device and a virtual clock,
// driven by one JSON command at a time. It touches the game only as a player does: a tap goes through the real hit
// test. tools/drive/main.cpp reads commands from standard input; tests/play uses this class directly.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace gh {

class Game;
class Renderer;

class Driver {
 public:
  struct Options {
    std::string data_dir;
    uint64_t seed = 1;
    std::string now = "2030-01-15T12:00:00Z";
    int width = 1080, height = 1920;
    std::string config;
    // The renderer its caller draws the game into, if any: its text engine then measures the interface, as a
    // window's does, and the offscreen one is made only for a screenshot.
    Renderer* window = nullptr;
  };

  explicit Driver(Options options);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // A JSON array in, a JSON object out: {"ok": true, ...} or {"ok": false, "error": "..."}. Never throws. When the
  // player closed the game from inside it, it has quit, and answers say "closed": true until the next ["quit"].
  std::string Command(std::string_view json_array);
  // ["wait", seconds] without the JSON, for callers that run many frames (a benchmark of the game's logic): the
  // frames run, or the clock alone moves while the game is paused. False for a time out of range.
  bool Wait(double seconds);

  Game* game();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace gh
