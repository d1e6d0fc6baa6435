// A seeded monkey: a long run of random player actions on the headless game. It taps controls it sees and points
// anywhere, drags, holds, presses the back key, types, pauses and resumes, quits and relaunches, crashes, moves the
// device's clock both ways and plays against a game server that fails. After every action it checks that the game
// still answers and that no balance, shown or saved, is negative or not a number; at random moments it checks that
// the player can get back to mining within a bounded number of back presses and taps. Everything it sends is a
// driver command, written to a script as it goes: glimmerhoard-drive with the same options replays a failure.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gh {

enum class MonkeyStart { New, Middle, Late };

std::string_view MonkeyStartName(MonkeyStart start);
std::optional<MonkeyStart> MonkeyStartOf(std::string_view name);

class Monkey {
 public:
  struct Options {
    uint64_t seed = 1;
    int64_t actions = 1000;
    MonkeyStart start = MonkeyStart::New;
    // The game talks to a server address where nothing answers.
    bool failingServer = false;
    // An existing folder for the run's data folder, its script and its config; the caller removes it.
    std::string folder;
    // A command that has not answered after this many seconds is a hang: the monkey says so and aborts.
    int hangSeconds = 120;
  };

  struct Result {
    int64_t actions = 0;
    std::string failure;                   // empty when every check held
    std::string script;                    // the driver commands sent, one JSON array a line
    std::string replay;                    // the command line that plays the script again
    std::map<std::string, int64_t> kinds;  // actions made, by kind
    std::vector<std::string> errors;       // distinct error lines of the game's log
    // The failure with its seed, the replay command and the script's last commands.
    std::string Report() const;
  };

  explicit Monkey(Options options);
  Result Run();

 private:
  Options options_;
};

}  // namespace gh
