/*
 * Drives the game through JSON commands, one text in and one text out, on a clock that moves when
 * a command moves it. Driver::Command parses the text, State::Run carries it out, and a thrown
 * error comes back as an answer with "ok" false. Commands share one game, which exists from
 * "launch" until "quit" or "crash", while the platform, its clock and the data folder outlast it,
 * so that a later launch finds what was saved. Input commands run frames after giving the input,
 * so the next "look" sees its effect. Log lines and sounds pile up until "log" takes them.
 */
#include "tools/drive/driver.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "core/my_settings.h"
#include "engine/assets/asset_paths.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_system.h"
#include "platform/config.h"
#include "platform/desktop/curl_http_client.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/local/local_device.h"
#include "platform/local/virtual_clock.h"
#include "platform/platform_settings.h"
#include "platform/preferences.h"
#include "scene/game.h"
#include "scene/game_settings.h"
#include "scene/screenshot.h"

namespace gh {

using nlohmann::json;

namespace {

// The step is fixed, so the number of frames a command runs does not depend on the machine's
// speed.
constexpr float kFrame = 1.f / 60;

// Keeps log lines as JSON for the "log" command; warnings and worse also go to stderr at once.
class CollectingSink : public LogSink {
 public:
  void Write(LogLevel level, std::string_view text) override {
    // The text is copied, since a view need not outlive the call.
    lines.push_back({{"level", std::string(LogLevelName(level))}, {"text", std::string(text)}});
    if (level >= LogLevel::Warning) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  }
  json lines = json::array();
};

// Thrown inside a command to answer with an error line.
struct CommandError {
  std::string message;
};

// Turns the start time given as text into a time point, or throws a CommandError.
Clock::UtcTime ParseNow(const std::string& text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  char zone = 0;
  // Seven successful conversions mean that every field and the zone letter were present.
  // "2030-01-15T12:00:00" yields six and is refused.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second, &zone) !=
          7 ||
      zone != 'Z')
    throw CommandError{"--now must look like 2030-01-15T12:00:00Z"};
  std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
  // The scan accepts any digits, so 2030-02-30 gets this far and is stopped by date.ok(). A leap
  // second, 60, is refused too.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) throw CommandError{"--now is not a real time: " + text};
  auto midnight = std::chrono::sys_days(date);
  return Clock::UtcTime(midnight + std::chrono::hours(hour) + std::chrono::minutes(minute) +
                        std::chrono::seconds(second));
}

// Removes markup tags so that texts compare as the player reads them: six or eight hex digits,
// "-", "sup" and "/sup" in square brackets. "[FF0000]Buy[-] [x]" becomes "Buy [x]".
std::string StripTags(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '[') {
      size_t close = text.find(']', i);
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool hex = (tag.size() == 6 || tag.size() == 8) &&
                   tag.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
        if (hex || tag == "-" || tag == "sup" || tag == "/sup") {
          // The loop's own increment then steps past the closing bracket.
          i = close;
          continue;
        }
      }
    }
    // A bracket that opens no known tag is plain text, and the scan goes on right after it: in
    // "[[-]" the first bracket stays and the tag behind it goes.
    out += text[i];
  }
  return out;
}

}  // namespace

// Members are destroyed in reverse order: the game goes before the platform it was built on, and
// the sink's scope ends before the sink. Keep that in mind when moving a field.
struct Driver::State {
  Options options;
  CollectingSink sink;
  // Member initialisers run before the constructor's body, so messages logged while the
  // configuration loads are caught as well.
  ScopedLogSink sink_scope{&sink};
  Config config;
  // Not owned: the platform owns the clock, and this pointer is valid as long as the platform
  // lives.
  VirtualClock* clock = nullptr;
  std::unique_ptr<DesktopPlatform> platform;
  std::string assets;
  std::unique_ptr<Game> game;
  std::unique_ptr<Renderer> offscreen;
  json sounds = json::array();

  explicit State(Options o) : options(std::move(o)) {
    if (!options.config.empty()) config = Config::Load(GameSettings(), options.config);
    auto virtual_clock = std::make_unique<VirtualClock>(ParseNow(options.now), options.seed);
    // The pointer must be taken before the move below, which leaves virtual_clock empty.
    clock = virtual_clock.get();
    std::filesystem::create_directories(options.data_dir);
    platform = std::make_unique<DesktopPlatform>(
        options.data_dir,
        DesktopPlatform::Services{std::move(virtual_clock), std::make_unique<CurlHttpClient>(HttpOptionsFrom(config)),
                                  std::make_unique<LocalDevice>()});
    // Assets are looked for from the running program's own folder, not the working directory; a
    // relative "assets" is the fallback.
    auto found = AssetPaths::Find(std::filesystem::canonical("/proc/self/exe").parent_path());
    assets = found ? found->Root().string() : std::string("assets");
  }

  // The cast cuts to whole microseconds: a frame moves the clock by 16666, so 60 frames come to
  // 999960, 40 short of a second.
  void Advance(float seconds) { clock->Advance(std::chrono::microseconds(static_cast<int64_t>(seconds * 1e6))); }

  // The clock moves before the game's step, so the step sees the new time. With no game, or a
  // paused one, time passes and nothing else happens.
  void Frame() {
    Advance(kFrame);
    if (game && !game->paused()) {
      game->Frame(kFrame);
      for (auto& name : game->audio().TakePlayed()) sounds.push_back(name);
      // The game asked to close: it quits as the window would, and stays on screen as it was left.
      if (game->quit_requested()) game->Quit();
    }
  }

  // Returns false, with nothing advanced, for a length out of range. The negated test also refuses
  // NaN, which fails both comparisons.
  bool Wait(double seconds) {
    if (!(seconds >= 0 && seconds <= 30 * 24 * 3600.0)) return false;
    // Rounded to the nearest frame: 2 seconds are 120 frames, 0.016667 is one, and 0.005 is none,
    // so a running game's clock then stays put. The 30-day limit gives about 155 million, which
    // fits an int.
    int frames = static_cast<int>(std::lround(seconds / kFrame));
    if (!game || game->paused()) {
      // No frames are due here, so the clock jumps in a single step.
      Advance(static_cast<float>(seconds));
    } else {
      for (int i = 0; i < frames; ++i) Frame();
    }
    return true;
  }

  // The gate for commands that need a running game: it throws instead of handing out a null
  // pointer.
  Game& Launched() {
    if (!game) throw CommandError{"not launched"};
    return *game;
  }

  // Input reaches the game as from the window: with the scene and the save store bound.
  template <class Give>
  void Input(Give give) {
    Game& launched = Launched();
    Game::Running bound(launched);
    give(launched.ui());
  }

  // The preferences as the game holds them, or as the data folder has them while it is not launched.
  template <class Use>
  void WithPreferences(Use use) {
    // No flush in this branch: when the values reach the disk is left to the game, which "crash"
    // relies on. The temporary store below is flushed because it is gone on return.
    if (game) {
      use(game->save().prefs());
      return;
    }
    std::unique_ptr<Preferences> prefs = platform->OpenPreferences();
    use(*prefs);
    prefs->Flush();
  }

  // A target is [x, y], a node's name or a label's text (the whole text or its first line); the top-most match.
  Vec2 Resolve(const json& target) {
    if (target.is_array() && target.size() == 2 && target[0].is_number() && target[1].is_number())
      return {target[0].get<float>(), target[1].get<float>()};
    if (!target.is_string()) throw CommandError{"a target is [x, y], a name or a text"};
    std::string wanted = target.get<std::string>();
    // The list is walked from its end, since what is drawn last lies on top. All names are tried
    // before any text, so a widget named "Shop" wins over a label reading "Shop" drawn above it.
    const auto& list = Launched().ui().DrawList();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
      if (it->widget->node().name() == wanted) return it->widget->WorldBounds().Centre();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      std::string text = StripTags(it->widget->VisibleText());
      if (text.empty()) continue;
      // Without a line break find gives npos and substr keeps the whole text. "Buy\n10 gold"
      // matches both itself and "Buy".
      if (text == wanted || text.substr(0, text.find('\n')) == wanted) return it->widget->WorldBounds().Centre();
    }
    throw CommandError{"nothing on screen matches " + wanted};
  }

  // Reports what can be seen. One widget may appear among the labels, the controls and the sprites
  // at once, and a sprite drawn twice is listed twice.
  json Look() {
    json labels = json::array(), controls = json::array(), sprites = json::array();
    UiSystem& ui = Launched().ui();
    Rect screen = ui.screen();
    for (const auto& entry : ui.DrawList()) {
      Widget& widget = *entry.widget;
      Rect bounds = widget.WorldBounds();
      // Bounds are cut to the panel and the screen, so x and y mark the centre of the visible
      // part. A row 100 high with 40 showing is reported by the middle of those 40, whereas
      // Resolve aims at the middle of the whole row.
      if (entry.panel) bounds = bounds.Intersect(entry.panel->WorldClip(screen));
      bounds = bounds.Intersect(screen);
      if (bounds.Empty() || widget.alpha() <= 0) continue;
      auto place = [&](json& item) {
        item["name"] = widget.node().name();
        item["x"] = bounds.Centre().x;
        item["y"] = bounds.Centre().y;
        item["w"] = bounds.width;
        item["h"] = bounds.height;
        item["covered"] = entry.covered;
      };
      std::string text = widget.VisibleText();
      if (!text.empty()) {
        json label;
        place(label);
        label["text"] = StripTags(text);
        labels.push_back(label);
      }
      if (widget.takes_input()) {
        json control;
        place(control);
        control["enabled"] = widget.enabled();
        controls.push_back(control);
      }
      std::string sprite = widget.SpriteName();
      if (!sprite.empty()) sprites.push_back(sprite);
    }
    return {{"labels", labels}, {"controls", controls}, {"sprites", sprites}};
  }

  // Carries out one command. Failures leave by exception, so an answer that is returned always has
  // "ok" true.
  json Run(const json& command) {
    if (!command.is_array() || command.empty() || !command[0].is_string())
      throw CommandError{"a command is a JSON array that starts with its name"};
    const std::string name = command[0];
    // Checks presence, not type: a wrong type makes get() throw a json exception, which Command
    // turns into an error answer.
    auto arg = [&](size_t i) -> const json& {
      if (command.size() <= i) throw CommandError{name + " needs more arguments"};
      return command[i];
    };
    // The finger is optional and defaults to 0.
    auto finger = [&](size_t i) {
      int f = command.size() > i ? command[i].get<int>() : 0;
      if (f < 0 || f >= UiSystem::kMaxFingers) throw CommandError{"no such finger"};
      return f;
    };
    json answer = {{"ok", true}};
    if (name == "launch") {
      if (game) throw CommandError{"already launched"};
      game = std::make_unique<Game>(*platform, config, std::make_unique<SilentAudioDevice>(), assets, options.width,
                                    options.height);
      // Text is measured as a window would measure it, from the first frame: the caller's window, or else the
      // screenshots' renderer, lends the interface its text engine for the driver's whole life.
      if (options.window) {
        game->ui().SetTextEngine(&options.window->Text());
      } else {
        // Kept after the game is gone, so later launches and "shot" reuse it.
        if (!offscreen) offscreen = Renderer::Offscreen(options.width, options.height, {.software = true});
        if (offscreen) game->ui().SetTextEngine(&offscreen->Text());
      }
      Frame();
    } else if (name == "quit") {
      Launched().Quit();
      game.reset();
    } else if (name == "crash") {
      // Called for its check alone: a crash with no game running is an error.
      Launched();
      game.reset();  // no quit step and no flush: what was not flushed is gone, as after a kill
    } else if (name == "pause") {
      Launched().Pause(true);
    } else if (name == "resume") {
      Launched().Pause(false);
    } else if (name == "wait") {
      if (!Wait(arg(1).get<double>())) throw CommandError{"wait takes 0 to 30 days of seconds"};
    } else if (name == "clock") {
      // The wall clock alone, as a player who sets the device's clock: the up-time and the frames stay put.
      double seconds = arg(1).get<double>();
      // Negative values are allowed and set the clock back.
      if (!(std::abs(seconds) <= 3650 * 24 * 3600.0)) throw CommandError{"clock takes up to ten years of seconds"};
      clock->SetNow(clock->UtcNow() + std::chrono::microseconds(static_cast<int64_t>(seconds * 1e6)));
    } else if (name == "look") {
      answer.update(Look());
    } else if (name == "tap") {
      // The target is resolved once, so the release lands where the press did even if the widget
      // moves in the frame between them.
      Vec2 at = Resolve(arg(1));
      Input([&](UiSystem& ui) { ui.Press(0, at); });
      Frame();
      Input([&](UiSystem& ui) { ui.Release(0, at); });
      Frame();
    } else if (name == "press") {
      Vec2 at = Resolve(arg(1));
      Input([&](UiSystem& ui) { ui.Press(finger(2), at); });
      Frame();
    } else if (name == "move") {
      Vec2 at = Resolve(arg(1));
      Input([&](UiSystem& ui) { ui.Move(finger(2), at); });
      Frame();
    } else if (name == "release") {
      int f = finger(1);
      // The finger lifts from where it last was, so the command needs no target.
      Input([&](UiSystem& ui) { ui.Release(f, ui.FingerPosition(f)); });
      Frame();
    } else if (name == "back") {
      Input([&](UiSystem& ui) { ui.Back(); });
      Frame();
      Frame();
    } else if (name == "type") {
      std::string text = arg(1).get<std::string>();
      Input([&](UiSystem& ui) { ui.TypeText(text); });
      Frame();
    } else if (name == "get") {
      std::string key = arg(1).get<std::string>();
      // A missing key answers null, which tells it apart from a stored 0 or an empty text.
      answer["value"] = nullptr;
      WithPreferences([&](Preferences& prefs) {
        if (const PreferenceValue* value = prefs.Find(key))
          std::visit([&](const auto& v) { answer["value"] = v; }, *value);
      });
    } else if (name == "set") {
      if (game) throw CommandError{"set works only while the game is not launched"};
      std::string key = arg(1).get<std::string>();
      const json& value = arg(2);
      if (!value.is_null() && !value.is_number() && !value.is_string())
        throw CommandError{"a value is a whole number, a number with a point, a text or null"};
      WithPreferences([&](Preferences& prefs) {
        // The JSON spelling picks the stored type: 3 is saved as an integer, 3.0 as a float and
        // "3" as a string, while null deletes the key.
        if (value.is_null())
          prefs.DeleteKey(key);
        else if (value.is_number_integer())
          prefs.SetInt(key, value.get<int32_t>());
        else if (value.is_number_float())
          prefs.SetFloat(key, value.get<float>());
        else
          prefs.SetString(key, value.get<std::string>());
      });
    } else if (name == "shot") {
      // Made on demand, since a launch with the caller's window does not create it.
      if (!offscreen) offscreen = Renderer::Offscreen(options.width, options.height, {.software = true});
      if (!offscreen) throw CommandError{"cannot make an offscreen renderer"};
      std::string error = SaveScreenshot(Launched(), *offscreen, arg(1).get<std::string>());
      if (!error.empty()) throw CommandError{error};
    } else if (name == "log") {
      // The lists are handed over and emptied in one step, so no line is reported twice. This also
      // works after the game has ended.
      answer["lines"] = std::exchange(sink.lines, json::array());
      answer["sounds"] = std::exchange(sounds, json::array());
    } else {
      throw CommandError{"unknown command " + name};
    }
    // The player closed the game from inside it: every answer says so until the next quit and launch.
    if (game && game->quit_requested()) answer["closed"] = true;
    return answer;
  }
};

Driver::Driver(Options options) : state_(std::make_unique<State>(std::move(options))) {}

// Defined here, where State is complete, because unique_ptr needs the full type to delete it.
Driver::~Driver() = default;

bool Driver::Wait(double seconds) { return state_->Wait(seconds); }

// Null before a launch and after "quit" or "crash", which also end the life of a pointer obtained
// earlier.
Game* Driver::game() { return state_->game.get(); }

std::string Driver::Command(std::string_view text) {
  json answer;
  // Parsing happens inside the try, so malformed text gets an answer too. CommandError has no base
  // class and needs its own handler; json::exception derives from std::exception and must be
  // caught before it.
  try {
    answer = state_->Run(json::parse(text));
  } catch (const CommandError& error) {
    answer = {{"ok", false}, {"error", error.message}};
  } catch (const json::exception& error) {
    answer = {{"ok", false}, {"error", std::string("bad command: ") + error.what()}};
  } catch (const std::exception& error) {
    answer = {{"ok", false}, {"error", error.what()}};
  }
  return answer.dump();
}

}  // namespace gh
