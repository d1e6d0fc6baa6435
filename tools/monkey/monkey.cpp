#include "tools/monkey/monkey.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <thread>

#include "core/game_era.h"
#include "data/investments/db_investments.h"
#include "data/room_items/db_room_upgrades.h"
#include "platform/base64.h"
#include "tools/drive/driver.h"

namespace gh {

using nlohmann::json;

namespace {

constexpr MonkeyStart kStarts[] = {MonkeyStart::New, MonkeyStart::Middle, MonkeyStart::Late};

// The way back to mining may take this many back presses, taps and short waits.
constexpr int kWayBackSteps = 40;

// Controls that close what covers the play screen, in the order a player who wants to get back to mining tries
// them; after these, any control named as a close or a cancel.
constexpr const char* kWayOut[] = {
    "PopupClose", "PopupButton2", "CustomizerSave", "ConsentAccept", "Disclaimer",   "OfflineCollect", "CardCollect",
    "Card1",      "VideoCancel",  "PurchaseCancel", "PhoneHome",     "PopupButton1", "PopupButton3"};

// A way out that was tried this often without getting anywhere is not tried again.
constexpr int kTriesOfAWayOut = 2;

// What a player may type into a name or a form: plain, empty, long, wide, tagged, placeholder and hostile texts.
const char* const kTexts[] = {"Ada",
                              "",
                              "Zoë Ñandú 東京 🙂💎",
                              "[FF0000]red[-] [sup]up[/sup]",
                              "%name% {0} {1} {99} %% 100%",
                              "Robert'); DROP TABLE prefs;--",
                              "../../../../etc/passwd",
                              "\t\n\r line\nbreaks \\ \"quotes\"",
                              "0123456789012345678901234567890123456789012345678901234567890123456789",
                              "\u202Eright to left\u200B\u200D"};

std::string SavedDouble(double value) {
  uint8_t bytes[8];
  std::memcpy(bytes, &value, 8);
  return Base64Encode(bytes);
}

std::string SavedLong(int64_t value) {
  uint8_t bytes[8];
  std::memcpy(bytes, &value, 8);
  return Base64Encode(bytes);
}

// A run stops at its first failure.
struct Failure {
  std::string message;
};

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// An amount as the HUD shows it must be a plain non-negative number with its unit.
bool ShowsAGoodAmount(const std::string& text) {
  std::string lower = Lower(text);
  if (lower.find('-') != std::string::npos || lower.find("nan") != std::string::npos ||
      lower.find("inf") != std::string::npos)
    return false;
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Wakes the watchdog's thread when a command has run too long: a hang is reported and the process ends, as there is
// no safe way to stop a game stuck inside a frame.
class Watchdog {
 public:
  Watchdog(int seconds, std::string message) : seconds_(seconds), message_(std::move(message)) {
    thread_ = std::thread([this] { Watch(); });
  }
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  void Start(std::string command) {
    std::lock_guard lock(mutex_);
    command_ = std::move(command);
    started_ = std::chrono::steady_clock::now();
    busy_ = true;
  }
  void Stop() {
    std::lock_guard lock(mutex_);
    busy_ = false;
  }

 private:
  void Watch() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
      wake_.wait_for(lock, std::chrono::seconds(1));
      if (busy_ && std::chrono::steady_clock::now() - started_ > std::chrono::seconds(seconds_)) {
        std::fprintf(stderr, "monkey: HANG: %s did not answer in %d s\n%s\n", command_.c_str(), seconds_,
                     message_.c_str());
        std::fflush(stderr);
        std::abort();
      }
    }
  }
  int seconds_;
  std::string message_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::thread thread_;
  std::string command_;
  std::chrono::steady_clock::time_point started_;
  bool busy_ = false;
  bool stop_ = false;
};

class MonkeyRun {
 public:
  MonkeyRun(const Monkey::Options& options, Monkey::Result& result)
      : options_(options), result_(result), random_(options.seed) {
    namespace fs = std::filesystem;
    fs::path folder = options.folder;
    fs::path data = folder / "data";
    fs::create_directories(data);
    fs::path scriptPath = folder / ("monkey-" + std::to_string(options.seed) + ".jsonl");
    Driver::Options driverOptions;
    driverOptions.data_dir = data.string();
    driverOptions.seed = options.seed;
    std::string replay = "glimmerhoard-drive --data EMPTY_FOLDER --seed " + std::to_string(options.seed);
    if (options.failingServer) {
      // Port 9 is the discard service, which nothing on a desktop runs: every request is refused.
      fs::path config = folder / "config.json";
      std::ofstream(config) << R"({"server.address": "http://127.0.0.1:9", "http.timeoutSeconds": 2})"
                            << "\n";
      driverOptions.config = config.string();
      replay += " --config " + config.string();
    }
    result_.replay = replay + " < " + scriptPath.string();
    script_.open(scriptPath);
    driver_ = std::make_unique<Driver>(driverOptions);
    watchdog_ = std::make_unique<Watchdog>(options.hangSeconds, "seed " + std::to_string(options.seed) + ", from the " +
                                                                    std::string(MonkeyStartName(options.start)) +
                                                                    " save\nreplay: " + result_.replay);
  }

  void Go() {
    try {
      MakeStartingSave();
      Send({"launch"});
      Check();
      int64_t nextWayBack = NextWayBack();
      while (result_.actions < options_.actions) {
        Act();
        ++result_.actions;
        Check();
        if (result_.actions >= nextWayBack) {
          WayBackToMining();
          nextWayBack = result_.actions + NextWayBack();
        }
        if (result_.actions % 64 == 0) CollectLog();
      }
      WayBackToMining();
      CollectLog();
    } catch (const Failure& failure) {
      result_.failure = failure.message;
    }
  }

 private:
  // ---- Sending ----

  json Send(const json& command) {
    // Once the player has closed the game, the rest of an action that needs it is not made, and a launch starts a
    // game anew.
    if (closed_ && command[0] == "launch") Send({"quit"});
    static constexpr const char* kWithoutGame[] = {"quit", "launch", "wait", "clock", "get", "set", "log"};
    if (closed_ && std::find(std::begin(kWithoutGame), std::end(kWithoutGame), command[0]) == std::end(kWithoutGame))
      return json::object();
    std::string line = command.dump();
    script_ << line << '\n';
    script_.flush();
    result_.script += line;
    result_.script += '\n';
    watchdog_->Start(line);
    json answer = json::parse(driver_->Command(line));
    watchdog_->Stop();
    if (!answer.value("ok", false))
      throw Failure{"the game refused " + line + ": " + answer.value("error", std::string("no answer"))};
    if (answer.value("closed", false)) closed_ = true;
    if (command[0] == "quit") closed_ = false;
    return answer;
  }

  double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  bool Chance(double p) { return Uniform(0, 1) < p; }
  int64_t NextWayBack() { return 10 + Below(50); }

  // ---- The starting saves, set as keys before the first launch ----

  void Set(const std::string& key, const json& value) { Send({"set", key, value}); }

  void MakeStartingSave() {
    if (options_.start == MonkeyStart::New) return;
    const bool late = options_.start == MonkeyStart::Late;
    Set("GHDAT_6", 0);   // not the first play
    Set("GHDAT_27", 3);  // past the tutorial
    Set("GHDAT_2", late ? 72 : 20);
    Set("GHDAT_215", SavedDouble(late ? 4.2e24 : 3.5e6));
    Set("GHDAT_26", SavedLong(late ? 2'000'000 : 4'000));
    Set("GHDAT_24", SavedDouble(late ? 3.0e6 : 9000));
    int quantity = late ? 180 : 12;
    for (const auto& row : DB_Investments::Instance().Rows) {
      if (!late && (row._Era != 1 || row._Level > 8)) continue;
      Set("GHDAT_DBI_" + std::to_string(row._ID) + "-108", quantity + row._Level);
    }
    for (const auto& row : DB_RoomUpgrades::Instance().Rows) {
      if (row._Level < 0 && row._Level > -100 && (late || row._ID % 3 == 0))
        Set("GHDAT_DBU_" + std::to_string(row._ID) + "-112", 1);
    }
    if (!late) return;
    Set("GHDAT_31", 6);   // resets
    Set("GHDAT_32", 4);   // reinvests at 25.0
    Set("GHDAT_139", 0);  // the permanence note was seen
    for (const char* era : {"E2-", "E3-", "E4-"}) {
      Set(std::string("GHDAT_") + era + "2", 72);
      Set(std::string("GHDAT_") + era + "215", SavedDouble(7.5e21));
      Set(std::string("GHDAT_") + era + "137", SavedDouble(36000));
      Set(std::string("GHDAT_") + era + "32", 2);
    }
    Set("GHDAT_114", 1 + static_cast<int>(options_.seed % 4));  // the era being played
  }

  // ---- Actions ----

  enum Kind {
    kTapControl,
    kTapMining,
    kTapPoint,
    kDrag,
    kHold,
    kTwoFingers,
    kBack,
    kType,
    kWaitShort,
    kWaitLong,
    kPauseResume,
    kClockJump,
    kRelaunch,
    kCrash,
    kKinds
  };
  static constexpr const char* kKindNames[kKinds] = {"tap a control", "tap mining", "tap a point", "drag", "hold",
                                                     "two fingers",   "back",       "type",        "wait", "long wait",
                                                     "pause",         "clock jump", "relaunch",    "crash"};

  void Act() {
    static constexpr double kWeights[kKinds] = {34, 14, 9, 5, 4, 1, 8, 3, 9, 1.5, 3, 2, 1.2, 1.2};
    std::discrete_distribution<int> pick(std::begin(kWeights), std::end(kWeights));
    Kind kind = static_cast<Kind>(pick(random_));
    ++result_.kinds[kKindNames[kind]];
    switch (kind) {
      case kTapControl:
        Send({"tap", SomeControl()});
        break;
      case kTapMining:
        for (int i = 1 + Below(8); i > 0; --i) Send({"tap", Named("MiningArea")});
        break;
      case kTapPoint:
        Send({"tap", SomePoint()});
        break;
      case kDrag: {
        Send({"press", Chance(0.5) ? SomeControl() : SomePoint()});
        for (int i = 1 + Below(5); i > 0; --i) Send({"move", SomePoint()});
        Send({"release"});
        break;
      }
      case kHold:
        Send({"press", SomeControl()});
        Send({"wait", Rounded(Uniform(0.3, 3))});
        Send({"release"});
        break;
      case kTwoFingers:
        Send({"press", SomeControl(), 0});
        Send({"press", SomePoint(), 1});
        Send({"move", SomePoint(), 0});
        Send({"release", Chance(0.5) ? 0 : 1});
        Send({"release", 0});
        Send({"release", 1});
        break;
      case kBack:
        Send({"back"});
        break;
      case kType:
        Send({"type", kTexts[Below(std::size(kTexts))]});
        break;
      case kWaitShort:
        Send({"wait", Rounded(Uniform(0.05, 3))});
        break;
      case kWaitLong:
        Send({"wait", Rounded(Uniform(10, 150))});
        break;
      case kPauseResume:
        Send({"pause"});
        // A glance at another app, a night, two days: offline earnings are paid for up to 48 hours.
        Send({"wait", Rounded(Chance(0.5) ? Uniform(1, 90) : Uniform(90, 3 * 86400.0))});
        if (Chance(0.3)) Send({"clock", Rounded(Uniform(-86400.0, 86400.0))});
        Send({"resume"});
        break;
      case kClockJump: {
        // Both ways, from a minute to a month: a player who sets the device's clock to cheat, or back again.
        double seconds = std::exp(Uniform(std::log(60.0), std::log(30 * 86400.0)));
        Send({"clock", Rounded(Chance(0.5) ? seconds : -seconds)});
        break;
      }
      case kRelaunch:
        Send({"quit"});
        if (Chance(0.7)) Send({"wait", Rounded(Uniform(1, 20000))});
        Send({"launch"});
        break;
      case kCrash:
        Send({"crash"});
        if (Chance(0.7)) Send({"wait", Rounded(Uniform(1, 20000))});
        Send({"launch"});
        break;
      case kKinds:
        break;
    }
  }

  // Where the last look saw a control of that name, or a point when it saw none.
  json Named(std::string_view name) {
    for (const auto& control : look_["controls"])
      if (control["name"] == name) return CentreOf(control);
    return SomePoint();
  }

  static json CentreOf(const json& control) {
    return json::array({Rounded(control["x"].get<double>()), Rounded(control["y"].get<double>())});
  }

  static double Rounded(double value) { return std::round(value * 100) / 100; }

  json SomePoint() { return json::array({Rounded(Uniform(-270, 270)), Rounded(Uniform(-480, 480))}); }

  // The centre of a control the last look saw, mostly one that is not covered; a point when none was seen.
  json SomeControl() {
    std::vector<const json*> open, all;
    for (const auto& control : look_["controls"]) {
      all.push_back(&control);
      if (!control["covered"].get<bool>()) open.push_back(&control);
    }
    const std::vector<const json*>& from = !open.empty() && Chance(0.85) ? open : all;
    if (from.empty()) return SomePoint();
    return CentreOf(*from[Below(static_cast<int>(from.size()))]);
  }

  // ---- Checks ----

  void Check() {
    if (closed_) {  // the player said yes to closing the game, and starts it again
      ++result_.kinds["closed by the player"];
      Send({"launch"});
    }
    look_ = Send({"look"});
    for (const auto& label : look_["labels"]) {
      const std::string name = label["name"];
      if (name != "Balance" && name != "VeriduviCount") continue;
      const std::string text = label["text"];
      if (!ShowsAGoodAmount(text)) throw Failure{"the HUD's " + name + " shows \"" + text + "\""};
    }
    // The balance of each era as saved, which is what the next launch believes.
    for (const char* key : {"GHDAT_215", "GHDAT_E2-215", "GHDAT_E3-215", "GHDAT_E4-215"}) {
      json value = Send({"get", key})["value"];
      if (value.is_null()) continue;
      if (!value.is_string()) throw Failure{std::string("the saved balance ") + key + " is " + value.dump()};
      std::optional<std::vector<uint8_t>> bytes = Base64Decode(value.get<std::string>());
      if (!bytes || bytes->size() != 8)
        throw Failure{std::string("the saved balance ") + key + " is not 8 bytes: " + value.dump()};
      double balance;
      std::memcpy(&balance, bytes->data(), 8);
      if (!std::isfinite(balance) || balance < 0)
        throw Failure{std::string("the saved balance ") + key + " is " + std::to_string(balance)};
    }
  }

  bool MiningIsOpen() const {
    for (const auto& control : look_["controls"])
      if (control["name"] == "MiningArea" && !control["covered"].get<bool>()) return true;
    return false;
  }

  // What the last look saw uncovered, by name: a way out is tried a few times on each screen.
  std::string Screen() const {
    std::string names;
    for (const auto& control : look_["controls"])
      if (!control["covered"].get<bool>()) names += control["name"].get<std::string>() + " ";
    return names;
  }

  // The first way out that the last look saw open and that was not tried too often on this screen already.
  const json* WayOut(const std::map<std::string, int>& tried) const {
    const std::string screen = Screen();
    auto open = [&](const json& control) {
      auto found = tried.find(screen + control["name"].get<std::string>());
      return !control["covered"].get<bool>() && control["enabled"].get<bool>() &&
             (found == tried.end() || found->second < kTriesOfAWayOut);
    };
    for (const auto& control : look_["controls"]) {
      const std::string name = control["name"];
      if (open(control) && (name.find("Close") != std::string::npos || name.find("Cancel") != std::string::npos))
        return &control;
    }
    for (const char* name : kWayOut)
      for (const auto& control : look_["controls"])
        if (control["name"] == name && open(control)) return &control;
    return nullptr;
  }

  // As a player who wants to mine again: the back key, then the buttons that close things, and a moment's patience.
  void WayBackToMining() {
    std::map<std::string, int> tried;
    for (int step = 0; step < kWayBackSteps; ++step) {
      if (closed_) Send({"launch"});
      look_ = Send({"look"});
      if (MiningIsOpen()) return;
      if (step % 4 == 3) {
        Send({"wait", 2});
        continue;
      }
      const json* out = step == 0 ? nullptr : WayOut(tried);
      if (out) {
        ++tried[Screen() + (*out)["name"].get<std::string>()];
        Send({"tap", CentreOf(*out)});
      } else {
        Send({"back"});
      }
      Send({"wait", 0.3});
    }
    throw Failure{"no way back to mining in " + std::to_string(kWayBackSteps) +
                  " steps; uncovered controls: " + Screen()};
  }

  void CollectLog() {
    json log = Send({"log"});
    for (const auto& line : log["lines"]) {
      if (line["level"] != "error") continue;
      std::string text = line["text"];
      // Log lines start with the local time, which would make every line new.
      if (text.size() > 11 && text[0] == '[' && text[9] == ']') text = text.substr(11);
      if (std::find(result_.errors.begin(), result_.errors.end(), text) == result_.errors.end() &&
          result_.errors.size() < 50)
        result_.errors.push_back(text);
    }
  }

  const Monkey::Options& options_;
  Monkey::Result& result_;
  std::mt19937_64 random_;
  std::ofstream script_;
  std::unique_ptr<Driver> driver_;
  std::unique_ptr<Watchdog> watchdog_;
  json look_;
  bool closed_ = false;
};

}  // namespace

std::string_view MonkeyStartName(MonkeyStart start) {
  switch (start) {
    case MonkeyStart::New:
      return "new";
    case MonkeyStart::Middle:
      return "middle";
    case MonkeyStart::Late:
      return "late";
  }
  return "new";
}

std::optional<MonkeyStart> MonkeyStartOf(std::string_view name) {
  for (MonkeyStart start : kStarts)
    if (MonkeyStartName(start) == name) return start;
  return std::nullopt;
}

Monkey::Monkey(Options options) : options_(std::move(options)) {}

Monkey::Result Monkey::Run() {
  Result result;
  {
    MonkeyRun run(options_, result);
    run.Go();
  }
  if (!result.failure.empty()) {
    result.failure = "seed " + std::to_string(options_.seed) + ", from the " +
                     std::string(MonkeyStartName(options_.start)) + " save, action " +
                     std::to_string(result.actions + 1) + ": " + result.failure;
  }
  return result;
}

std::string Monkey::Result::Report() const {
  std::ostringstream out;
  out << "monkey: FAILED " << failure << "\nreplay: " << replay << "\nthe script's last commands:\n";
  std::vector<std::string_view> lines;
  std::string_view rest = script;
  while (!rest.empty()) {
    size_t end = rest.find('\n');
    lines.push_back(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  for (size_t i = lines.size() > 30 ? lines.size() - 30 : 0; i < lines.size(); ++i) out << lines[i] << "\n";
  return out.str();
}

}  // namespace gh
