#include "tools/bench/budget.h"

#include <malloc.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/gh_app_selection.h"
#include "core/panel_main.h"
#include "data/game_db.h"
#include "economy/upgrades/app_upgrades.h"
#include "engine/assets/asset_paths.h"
#include "engine/assets/atlas_index.h"
#include "engine/render/renderer.h"
#include "engine/sdl/window.h"
#include "engine/ui/ui_system.h"
#include "platform/base64.h"
#include "platform/desktop/sdl_system.h"
#include "scene/game.h"
#include "scene/theme.h"
#include "tools/drive/driver.h"

namespace gh::bench {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr double kFrame = 1.0 / 60;
constexpr double kTapsPerSecond = 125;
constexpr int kMeasuredFrames = 600;  // ten seconds of frames for each frame figure
constexpr int kFloorSprites = 150;
constexpr float kFloorSpriteUnits = 72;

// Seconds of the machine's monotonic clock, the same in every process.
double Monotonic() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// CPU seconds a process has used, user and system, from /proc.
double CpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t close = stat.rfind(')');
  if (close == std::string::npos) return NAN;
  std::istringstream fields(stat.substr(close + 2));
  std::string skip;
  for (int i = 0; i < 11; ++i) fields >> skip;  // state ... cmajflt
  long user = 0, system = 0;
  fields >> user >> system;
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ResidentMegabytes() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  return NAN;
}

double HeapMegabytes() {
  struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

fs::path ProgramFolder() { return fs::canonical("/proc/self/exe").parent_path(); }

fs::path Assets() {
  auto found = AssetPaths::Find(ProgramFolder());
  if (!found) throw std::runtime_error("no baked assets beside the program: bake them first (./run build)");
  return found->Root();
}

struct Samples {
  std::vector<double> ms;

  double Mean() const {
    double sum = 0;
    for (double m : ms) sum += m;
    return ms.empty() ? NAN : sum / static_cast<double>(ms.size());
  }
  // Nearest rank.
  double Percentile(double p) const {
    if (ms.empty()) return NAN;
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    size_t rank = static_cast<size_t>(std::ceil(p / 100 * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
  }
};

template <class Work>
Samples TimeFrames(int frames, Work work) {
  Samples samples;
  samples.ms.reserve(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    const double start = Monotonic();
    work(i);
    samples.ms.push_back((Monotonic() - start) * 1000);
  }
  return samples;
}

// SDL, the window and its renderer, made as the game's own start makes them. The display's refresh is not waited for,
// so that a frame's time is its work.
struct Display {
  SdlSystem sdl;
  Window window{"Glimmerhoard"};
  std::unique_ptr<Renderer> renderer;

  Display() : renderer(Renderer::ForWindow(window.sdl())) {
    if (!renderer) throw std::runtime_error("no renderer for the window");
    renderer->SetVSync(false);
  }
};

// One full-screen picture and 150 sprites of 72 units, each a little further along every frame.
class Floor {
 public:
  Floor(Renderer& renderer, const fs::path& assets) : renderer_(renderer) {
    for (const char* atlas : {"backdrops", "ui"}) {
      std::string error;
      auto index = AtlasIndex::Load(assets / "atlases" / (std::string(atlas) + ".json"), error);
      if (!index) throw std::runtime_error(error);
      if (!renderer.HasAtlas(atlas)) renderer.AddAtlas(atlas, AtlasDef::FromIndex(*index));
    }
    for (const SpriteRef& sprite : renderer.Sprites("backdrops"))
      if (!picture_ || sprite.Size().x * sprite.Size().y > picture_.Size().x * picture_.Size().y) picture_ = sprite;
    sprite_ = renderer.FindSprite("ui", "Coin");
    if (!picture_ || !sprite_) throw std::runtime_error("the floor's picture or sprite is missing from the assets");
  }

  void Draw(int frame) {
    renderer_.BeginFrame(theme::kBackdrop);
    const Vec2 units = renderer_.View().Units();
    const Vec2 scale = {units.x / picture_.Size().x, units.y / picture_.Size().y};
    const Vec2 corner = units * -0.5f;
    renderer_.DrawSprite(Affine::Make(corner + picture_.Def()->pivot * scale), picture_, {.size = units});
    constexpr int kColumns = 10, kRows = kFloorSprites / kColumns;
    for (int i = 0; i < kFloorSprites; ++i) {
      const float phase = static_cast<float>(frame) * 0.05f + static_cast<float>(i);
      const int column = i % kColumns, row = i / kColumns;
      const Vec2 at = corner +
                      Vec2{(static_cast<float>(column) + 0.5f) * units.x / kColumns,
                           (static_cast<float>(row) + 0.5f) * units.y / kRows} +
                      Vec2{std::sin(phase), std::cos(phase)} * 8.f;
      renderer_.DrawSprite(Affine::Make(at), sprite_, {.size = {kFloorSpriteUnits, kFloorSpriteUnits}});
    }
    renderer_.EndFrame();
  }

 private:
  Renderer& renderer_;
  SpriteRef picture_, sprite_;
};

void Progress(const char* step) { std::fprintf(stderr, "glimmerhoard-bench: %s\n", step); }

std::string SavedDouble(double value) {
  uint8_t bytes[8];
  std::memcpy(bytes, &value, 8);
  return Base64Encode(bytes);
}

// The game in a data folder through the driver, as a player taps it, drawn into a window when it has one.
class Player {
 public:
  Player(const fs::path& data, int width, int height, Renderer* renderer = nullptr)
      : driver_(Driver::Options{.data_dir = data.string(), .width = width, .height = height, .window = renderer}),
        renderer_(renderer) {}

  json Do(const json& command) {
    json answer = json::parse(driver_.Command(command.dump()));
    if (!answer.value("ok", false)) throw std::runtime_error(command.dump() + ": " + answer.dump());
    return answer;
  }
  bool Try(const json& command) { return json::parse(driver_.Command(command.dump())).value("ok", false); }
  Game& game() { return *driver_.game(); }
  // Frames of play, as the driver's wait runs them, without its JSON: what is measured is the game.
  void Wait(double seconds) {
    if (!driver_.Wait(seconds)) throw std::runtime_error("cannot wait " + std::to_string(seconds) + " s");
  }

  // One frame of play, drawn when there is a window.
  void Frame() {
    Wait(kFrame);
    Draw();
  }
  void Draw() {
    if (!renderer_) return;
    renderer_->BeginFrame(theme::kBackdrop);
    game().Draw(*renderer_);
    renderer_->EndFrame();
  }
  // Play between the measured frames: the frames run, and only the last is drawn (enough to load what it shows).
  void Play(double seconds) {
    Do({"wait", seconds});
    Draw();
  }
  bool Shows(const std::string& name) {
    json look = Do({"look"});
    for (const char* group : {"labels", "controls"})
      for (const auto& item : look[group])
        if (item["name"] == name && !item["covered"].get<bool>()) return true;
    return false;
  }
  // Taps it when it shows; true when it did.
  bool TapIfShown(const std::string& name) {
    if (!Shows(name)) return false;
    Do({"tap", name});
    Play(1);
    return true;
  }
  // Answers the popups in the way, and saves the character when the customiser shows.
  void PassPopups() {
    for (int i = 0; i < 10; ++i) {
      bool answered = false;
      for (const char* button :
           {"OfflineCollect", "PopupButton2", "PopupButton3", "PopupButton1", "CustomizerSave", "Disclaimer"})
        if (TapIfShown(button)) {
          answered = true;
          break;
        }
      if (!answered) return;
    }
  }
  Vec2 Centre(const std::string& name) {
    json look = Do({"look"});
    for (const auto& control : look["controls"])
      if (control["name"] == name) return {control["x"].get<float>(), control["y"].get<float>()};
    throw std::runtime_error(name + " is not on screen");
  }
  // Taps at a point, down and up within the frame, as many times as the rate owes for one frame.
  void Taps(Vec2 at, double& owed) {
    owed += kTapsPerSecond * kFrame;
    Game::Running bound(game());
    const int taps = static_cast<int>(owed);
    owed -= taps;
    for (int tap = 0; tap < taps; ++tap) {
      game().ui().Press(0, at);
      game().ui().Release(0, at);
    }
  }

 private:
  Driver driver_;
  Renderer* renderer_;
};

// A save deep in the game: version 25.0 after a few reinvests, every room item owned and the best of each slot in
// the room, every investment bought many times, and a balance that buys anything.
void PrepareLateSave(const fs::path& data) {
  fs::create_directories(data);
  Player player(data, 1080, 1920);
  player.Do({"set", "GHDAT_6", 0});
  player.Do({"set", "GHDAT_27", 40});
  player.Do({"set", "GHDAT_2", 72});
  player.Do({"set", "GHDAT_31", 5});
  player.Do({"set", "GHDAT_32", 4});
  player.Do({"set", "GHDAT_139", 0});
  player.Do({"set", "GHDAT_215", SavedDouble(1e60)});
  player.Do({"launch"});
  player.Play(1);
  player.TapIfShown("ConsentAccept");
  player.PassPopups();
  {
    Game::Running bound(player.game());
    PanelMain& main = *PanelMain::Instance();
    AppUpgrades& upgrades = *AppUpgrades::Instance();
    std::vector<UpgradeSlot> slots;
    for (UpgradeEntry& entry : main.gameDB()._dbUpgrade) {
      if (entry.isHeaderItem || entry.slot == UpgradeSlot::None || entry.slot == UpgradeSlot::ResetStart) continue;
      upgrades.SetUnlocked(entry, true);
      upgrades.Save(entry);
      if (std::find(slots.begin(), slots.end(), entry.slot) == slots.end()) slots.push_back(entry.slot);
    }
    for (UpgradeSlot slot : slots) upgrades.TurnOnBestUnlockedSlot(slot, nullptr);
    for (InvestmentEntry& investment : main.gameDB()._dbInvestments)
      for (int i = 0; i < 60; ++i) main.Inv_Buy(investment);
    main.SaveAllInvestments();
  }
  player.Play(5);
  player.PassPopups();
  player.Do({"quit"});
}

// The game's screens as a player visits them: the bottom bar's five and every app of the phone.
void Tour(Player& player, int& screens) {
  auto back = [&] {
    for (int i = 0; i < 3 && !player.Shows("MiningArea"); ++i) {
      player.Do({"back"});
      player.Play(0.5);
    }
    player.PassPopups();
  };
  for (const char* bar : {"BarInvestments", "BarUpgrades", "BarStore", "BarTimeTravel"}) {
    if (!player.TapIfShown(bar)) continue;
    player.Play(1);
    ++screens;
    back();
  }
  for (int app = 1; app <= kAppCount; ++app) {
    const std::string icon = "Open" + std::string(EnumName(static_cast<GHAppSelection>(app)));
    if (!player.Shows("PhoneHome")) player.TapIfShown("BarMenu");
    if (!player.TapIfShown(icon)) continue;
    player.Play(1);
    ++screens;
    player.TapIfShown("PhoneHome");
  }
  back();
}

// ---- The children: each measurement that needs a process of its own ----

void Say(const char* name, double value) {
  std::printf("%s %.6f\n", name, value);
  std::fflush(stdout);
}

int FloorChild() {
  Display display;
  Floor floor(*display.renderer, Assets());
  floor.Draw(0);
  Say("first_frame", Monotonic());
  for (int i = 1; i < 120; ++i) floor.Draw(i);
  Say("resident_mb", ResidentMegabytes());
  return 0;
}

// Launch, a tour, then 24 hours: each hour a minute of play at the tapping rate with nothing drawn, two seconds
// drawn, and the rest of the hour away, the window minimised.
int GameChild(const fs::path& data) {
  Display display;
  const Vec2 pixels = display.renderer->View().PixelSize();
  Player player(data, static_cast<int>(pixels.x), static_cast<int>(pixels.y), display.renderer.get());
  player.Do({"launch"});
  player.Draw();
  Say("first_frame", Monotonic());
  player.Play(2);
  player.PassPopups();
  int screens = 0;
  Tour(player, screens);
  Tour(player, screens);
  Say("screens", screens);
  Say("resident_mb", ResidentMegabytes());

  const Vec2 room = player.Centre("MiningArea");
  double owed = 0;
  for (int hour = 0; hour < 24; ++hour) {
    for (int frame = 0; frame < 3600; ++frame) {
      player.Taps(room, owed);
      player.Wait(kFrame);
    }
    player.Play(2);
    player.Do({"log"});  // the driver keeps the log and the sounds played until they are read
    // The GL driver keeps the work of the last frame it was given, a megabyte or more with a busy room: the heap is
    // read at the same moment of every hour, after a frame with nothing in it, so that only the game's own is counted.
    for (int i = 0; i < 2; ++i) {
      display.renderer->BeginFrame(theme::kBackdrop);
      display.renderer->EndFrame();
    }
    const double heap = HeapMegabytes();
    if (hour == 0) Say("heap_first_hour_mb", heap);
    if (hour == 23) Say("heap_last_hour_mb", heap);
    player.Do({"pause"});
    player.Do({"wait", 3600 - 62});
    player.Do({"resume"});
    player.Play(1);
    player.PassPopups();
  }
  Say("resident_after_day_mb", ResidentMegabytes());
  return 0;
}

// Runs this program as a child and reads its "name value" lines; the launch is timed from just before it starts.
std::map<std::string, double> Child(const std::string& arguments) {
  const std::string command = "'" + fs::canonical("/proc/self/exe").string() + "' " + arguments;
  std::map<std::string, double> values;
  const double started = Monotonic();
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot start " + command);
  char name[64];
  double value = 0;
  while (std::fscanf(pipe, "%63s %lf", name, &value) == 2) values[name] = value;
  const int status = pclose(pipe);
  if (status != 0) throw std::runtime_error(command + " failed");
  values["launch_ms"] = (values["first_frame"] - started) * 1000;
  return values;
}

// The real game, its window minimised: CPU over ten seconds, from /proc.
double MinimisedCpuPercent(const fs::path& data) {
  const fs::path game = ProgramFolder() / "glimmerhoard";
  if (!fs::exists(game)) throw std::runtime_error("build the game first: " + game.string());
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execl(game.c_str(), game.c_str(), "--data", data.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  auto run = [](const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[256];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    if (pipe) pclose(pipe);
    return out;
  };
  const std::string window =
      run("timeout 20 xdotool search --sync --onlyvisible --pid " + std::to_string(pid) + " 2>/dev/null | head -n 1");
  double percent = NAN;
  if (!window.empty()) {
    std::this_thread::sleep_for(std::chrono::seconds(3));
    // Unmapped, the window reads as minimised, as a window manager's iconify does.
    run("xdotool windowunmap " + window);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const double before = CpuSeconds(pid), start = Monotonic();
    std::this_thread::sleep_for(std::chrono::seconds(10));
    percent = (CpuSeconds(pid) - before) / (Monotonic() - start) * 100;
  }
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  if (window.empty()) throw std::runtime_error("the game's window did not show");
  return percent;
}

// ---- The table ----

struct Row {
  std::string what, measured, target;
  bool met;
};

std::string Format(const char* format, double a, double b = 0, double c = 0) {
  char text[160];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

void FrameRows(std::vector<Row>& rows, const std::string& what, const Samples& game, const Samples& floor) {
  const double ratio = game.Mean() / floor.Mean();
  rows.push_back(
      {what + ", mean", Format("%.2f ms (%.2f x the floor)", game.Mean(), ratio), "at most 1.5 x", ratio <= 1.5});
  rows.push_back({what + ", 99th percentile", Format("%.2f ms", game.Percentile(99)), "under 16.7 ms",
                  game.Percentile(99) < 16.7});
}

}  // namespace

std::optional<int> RunBudgetChild(int argc, char** argv) {
  if (argc < 2) return std::nullopt;
  const std::string child = argv[1];
  if (child == "--budget-floor") return FloorChild();
  if (child == "--budget-game" && argc >= 3) return GameChild(argv[2]);
  // The late-game save alone, for a launch to be timed or profiled by hand.
  if (child == "--budget-save" && argc >= 3) {
    PrepareLateSave(argv[2]);
    return 0;
  }
  return std::nullopt;
}

int RunBudget() {
  std::random_device random;
  const fs::path work = fs::temp_directory_path() / ("glimmerhoard-budget-" + std::to_string(random()));
  const fs::path late = work / "late";
  struct Cleanup {
    fs::path folder;
    ~Cleanup() { fs::remove_all(folder); }
  } cleanup{work};
  auto copy = [&](const std::string& name) {
    fs::copy(late, work / name, fs::copy_options::recursive);
    return work / name;
  };

  Progress("a late-game save");
  PrepareLateSave(late);
  std::vector<Row> rows;

  // Frames, in this process: the floor first, then the game on the same renderer.
  Samples floorFrames, roomFrames, listFrames;
  std::string rendererName;
  {
    Display display;
    rendererName = display.renderer->Accelerated() ? "accelerated" : "software";
    const Vec2 pixels = display.renderer->View().PixelSize();
    {
      Progress("the floor's frames");
      Floor floor(*display.renderer, Assets());
      for (int i = 0; i < 60; ++i) floor.Draw(i);
      floorFrames = TimeFrames(kMeasuredFrames, [&](int i) { floor.Draw(i); });
    }
    Progress("the late-game room's frames, then the list's");
    Player player(copy("frames"), static_cast<int>(pixels.x), static_cast<int>(pixels.y), display.renderer.get());
    player.Do({"launch"});
    player.Play(2);
    player.PassPopups();
    const Vec2 room = player.Centre("MiningArea");
    double owed = 0;
    player.Play(1);
    // The room that is measured, beside the program, to look at.
    player.Do({"shot", (ProgramFolder() / "bench-late-room.png").string()});
    roomFrames = TimeFrames(kMeasuredFrames, [&](int) {
      player.Taps(room, owed);
      player.Frame();
    });
    // The longest list: every room item of the era, owned. A finger drags it one way and flings it, then back.
    player.Play(3);
    player.Do({"tap", "BarUpgrades"});
    player.Play(1.5);
    const Vec2 list = player.Centre("Upgrade_Item 001 Button") + Vec2{-120, 0};
    listFrames = TimeFrames(kMeasuredFrames, [&](int i) {
      const int stroke = i % 60;
      const float direction = (i / 60) % 2 == 0 ? 1.f : -1.f;
      Game::Running bound(player.game());
      UiSystem& ui = player.game().ui();
      if (stroke == 0) ui.Press(0, list);
      if (stroke < 20) ui.Move(0, list + Vec2{0, direction * 12.f * static_cast<float>(stroke + 1)});
      if (stroke == 20) ui.Release(0, ui.FingerPosition(0));
      player.Frame();
    });
  }
  FrameRows(rows, "frame, late-game room at 125 taps a second", roomFrames, floorFrames);
  FrameRows(rows, "frame, scrolling the room-item list", listFrames, floorFrames);

  Progress("the game logic");
  // Logic: a minute of the late game at the tapping rate and a minute idle, nothing drawn.
  {
    Player player(copy("logic"), 1080, 1920);
    player.Do({"launch"});
    player.Play(2);
    player.PassPopups();
    const Vec2 room = player.Centre("MiningArea");
    double owed = 0;
    const double tapping = Monotonic();
    for (int frame = 0; frame < 3600; ++frame) {
      player.Taps(room, owed);
      player.Wait(kFrame);
    }
    const double idle = Monotonic();
    player.Wait(60);
    const double end = Monotonic();
    const double tappingTimes = 60 / (idle - tapping), idleTimes = 60 / (end - idle);
    rows.push_back({"game logic, late game, tapping", Format("%.0f x real time", tappingTimes), "at least 1000 x",
                    tappingTimes >= 1000});
    rows.push_back(
        {"game logic, late game, idle", Format("%.0f x real time", idleTimes), "at least 1000 x", idleTimes >= 1000});
  }

  Progress("launch, a tour and a day of play, each in a process of its own");
  // Launch, memory and the day, each in a process of its own.
  std::map<std::string, double> floorChild = Child("--budget-floor");
  std::map<std::string, double> gameChild = Child("--budget-game '" + copy("launch").string() + "'");
  const double launchExtra = gameChild["launch_ms"] - floorChild["launch_ms"];
  rows.push_back(
      {"launch to first frame",
       Format("%.0f ms (floor %.0f ms, %+.0f ms)", gameChild["launch_ms"], floorChild["launch_ms"], launchExtra),
       "at most 300 ms more", launchExtra <= 300});
  const double memoryExtra = gameChild["resident_mb"] - floorChild["resident_mb"];
  rows.push_back(
      {Format("memory after a tour of %.0f screens", gameChild["screens"]),
       Format("%.0f MB (floor %.0f MB, %+.0f MB)", gameChild["resident_mb"], floorChild["resident_mb"], memoryExtra),
       "at most 100 MB more", memoryExtra <= 100});
  const double growth = gameChild["heap_last_hour_mb"] - gameChild["heap_first_hour_mb"];
  rows.push_back({"heap growth over 24 hours of play",
                  Format("%+.2f MB (%.1f MB after the first hour; resident %.0f MB at the end)", growth,
                         gameChild["heap_first_hour_mb"], gameChild["resident_after_day_mb"]),
                  "none (under 1 MB)", growth < 1});

  Progress("the real game, minimised");
  const double idleCpu = MinimisedCpuPercent(copy("minimised"));
  rows.push_back({"minimised, the real game", Format("%.2f %% of a core", idleCpu), "under 0.5 %", idleCpu < 0.5});

  std::printf("\nThe frame budget (%s renderer, %.0f floor frames of %.2f ms mean, %.2f ms at the 99th percentile)\n",
              rendererName.c_str(), static_cast<double>(floorFrames.ms.size()), floorFrames.Mean(),
              floorFrames.Percentile(99));
  size_t width = 0;
  for (const Row& row : rows) width = std::max(width, row.what.size());
  bool all = true;
  for (const Row& row : rows) {
    std::printf("  %-*s  %-50s  %-20s  %s\n", static_cast<int>(width), row.what.c_str(), row.measured.c_str(),
                row.target.c_str(), row.met ? "met" : "MISSED");
    all = all && row.met;
  }
  return all ? 0 : 1;
}

}  // namespace gh::bench
