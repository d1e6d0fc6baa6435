// The game killed at random moments, some of them while it writes its save: the save on disk must always load,
// undamaged, and hold at least what the last finished flush wrote. Each round is a real driver process on one data
// folder, so the save grows round after round. GLIMMERHOARD_KILLS sets the number of rounds (40 unless set).
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "platform/base64.h"
#include "platform/desktop/sqlite_preferences_store.h"

namespace gh::play {
namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr const char* kTaps = "GHDAT_26";  // the mining taps of all time: they only ever grow

// glimmerhoard-drive as a child process, spoken to through its standard input and output.
class DriverProcess {
 public:
  DriverProcess(const std::string& folder, uint64_t seed) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("no pipes");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      int null = open("/dev/null", O_WRONLY);
      dup2(null, STDERR_FILENO);
      close(in[1]);
      close(out[0]);
      std::string seedText = std::to_string(seed);
      execl(GLIMMERHOARD_DRIVE, GLIMMERHOARD_DRIVE, "--data", folder.c_str(), "--seed", seedText.c_str(), nullptr);
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    to_ = in[1];
    from_ = out[0];
  }
  ~DriverProcess() {
    Kill();
    close(to_);
    close(from_);
  }

  void Write(const json& command) {
    std::string line = command.dump() + "\n";
    if (write(to_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) throw std::runtime_error("write");
  }
  json Read() {
    std::string line;
    char c;
    while (read(from_, &c, 1) == 1 && c != '\n') line += c;
    return line.empty() ? json() : json::parse(line, nullptr, false);
  }
  json Do(const json& command) {
    Write(command);
    return Read();
  }
  // SIGKILL, at once: no quit step, no flush, nothing the process could do about it.
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
  int to_ = -1, from_ = -1;
};

std::optional<int64_t> SavedLong(const PreferenceValue* value) {
  const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
  if (!text) return std::nullopt;
  auto bytes = Base64Decode(*text);
  if (!bytes || bytes->size() != 8) return std::nullopt;
  int64_t number;
  std::memcpy(&number, bytes->data(), 8);
  return number;
}

int Rounds() {
  const char* text = std::getenv("GLIMMERHOARD_KILLS");
  return text && std::atoi(text) > 0 ? std::atoi(text) : 40;
}

TEST(Kills, TheSaveAlwaysLoadsAndIsNeverOlderThanTheLastFlush) {
  std::random_device device;
  const auto folder = std::filesystem::temp_directory_path() / ("glimmerhoard-kills-" + std::to_string(device()));
  std::mt19937_64 random(7);
  int64_t flushed = 0;  // the taps that the last finished flush wrote
  int midFlush = 0;
  const int rounds = Rounds();
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    {
      DriverProcess game(folder.string(), round + 1);
      ASSERT_EQ(game.Do({"launch"})["ok"], true);
      game.Do({"tap", "ConsentAccept"});  // the first time only; an error line after that
      game.Do({"wait", 1});
      game.Do({"tap", "Disclaimer"});
      game.Do({"wait", 14});  // a new player reads the disclaimer to its end
      for (const char* button : {"PopupButton2", "CustomizerSave", "PopupButton2", "PopupButton2"}) {
        game.Do({"tap", button});
        game.Do({"wait", 1});
      }
      for (int i = 0; i < 12; ++i) game.Do({"tap", "MiningArea"});
      game.Do({"wait", 1});
      // A flush that finishes: pausing writes the save, and nothing changes while paused.
      Clock::time_point before = Clock::now();
      ASSERT_EQ(game.Do({"pause"})["ok"], true);
      Clock::duration flushTime = Clock::now() - before;
      json taps = game.Do({"get", kTaps})["value"];
      if (taps.is_string()) {
        PreferenceValue value = taps.get<std::string>();
        flushed = SavedLong(&value).value_or(flushed);
      }
      game.Do({"resume"});
      for (int i = 0; i < 12; ++i) game.Do({"tap", "MiningArea"});
      // The kill: mostly in the middle of the next flush, else while the game plays on or quits.
      switch (round % 4) {
        case 0:
        case 1: {
          game.Write({"pause"});
          auto window = std::chrono::duration_cast<std::chrono::microseconds>(flushTime * 1.5);
          std::this_thread::sleep_for(std::chrono::microseconds(random() % (window.count() + 1)));
          ++midFlush;
          break;
        }
        case 2:
          game.Write({"wait", 90});  // the game's own save every minute falls inside
          std::this_thread::sleep_for(std::chrono::milliseconds(random() % 400));
          break;
        case 3:
          game.Write({"quit"});
          std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
          break;
      }
      game.Kill();
    }
    SqlitePreferencesStore store(folder);
    auto saved = store.LoadAll();
    ASSERT_FALSE(store.Recovery().recovered) << "a kill damaged the save";
    std::optional<int64_t> taps = SavedLong(saved.count(kTaps) ? &saved.at(kTaps) : nullptr);
    ASSERT_TRUE(taps || flushed == 0) << "the taps are gone from the save";
    EXPECT_GE(taps.value_or(0), flushed) << "the save is older than its last flush";
  }
  EXPECT_GT(flushed, 0) << "no tap was ever saved: the rounds did not play";
  std::filesystem::remove_all(folder);
  std::printf("%d kills, %d of them aimed at a flush\n", rounds, midFlush);
}

}  // namespace
}  // namespace gh::play
