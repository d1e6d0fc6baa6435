// A player who knows only what the screen shows: the labels, the controls and the sprites of the driver's look. It
// never reads or sets a saved key. It reads the balance and the prices from the labels, mines, buys what it can
// afford, collects tasks, answers popups, doubles its offline earnings with the sponsor break, reinvests and travels
// through time, and comes back hours later as players do.
#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace gh::play {

// One look at the screen, with what is under a modal layer left out.
class Seen {
 public:
  explicit Seen(nlohmann::json look);

  const nlohmann::json* Control(const std::string& name) const;
  bool Has(const std::string& name) const { return Control(name) != nullptr; }
  bool Enabled(const std::string& name) const;
  // The top-most label of that name, or "".
  std::string Text(const std::string& name) const;
  // The labels whose centre lies inside a control, by name ("" for any).
  std::vector<const nlohmann::json*> LabelsIn(const nlohmann::json& box, const std::string& name = "") const;
  std::string CaptionOf(const std::string& control) const;
  std::vector<const nlohmann::json*> ControlsStartingWith(const std::string& prefix) const;
  std::string EnabledNames() const;
  bool ShowsSprite(const std::string& name) const { return sprites_.count(name) > 0; }
  bool AnyLabelSays(const std::string& part) const;
  const nlohmann::json& labels() const { return labels_; }

 private:
  nlohmann::json labels_ = nlohmann::json::array(), controls_ = nlohmann::json::array();
  std::set<std::string> sprites_;
};

// "600.133 b", "5.31 Mb", "Cost: 1,250 b" -> the amount in bitcoins; nothing when the text holds none.
std::optional<double> ReadAmount(const std::string& text);
// "DorOzevo v.12.3" -> 12.3.
std::optional<double> ReadVersion(const std::string& text);

class ScreenBot {
 public:
  // Runs one driver command and answers its reply; the bot stops the test on a failed one.
  using Command = std::function<nlohmann::json(const nlohmann::json&)>;
  explicit ScreenBot(Command command, bool trace) : do_(std::move(command)), trace_(trace) {}

  static constexpr const char* kEras[] = {"Modern", "Fantasy", "Prehistoric", "Futuretopia"};

  // From the consent to the first generated task.
  bool PlayTutorial();
  // One visit: launch, whatever greets the player, some play and shopping, quit.
  void Visit(double playSeconds);
  // Away for that long, the game closed.
  void Away(double hours);

  // What the bot has learnt from the screens.
  int era = 0;  // index in kEras
  double version = 1.0;
  double balance = 0, income = 0, nextVersionPrice = 0;
  int reinvests = 0;
  bool reached[4] = {};  // each era's DorOzevo seen at 25.0
  bool done = false;
  int visits = 0, videosWatched = 0, offlineCollected = 0, tasksCollected = 0, boxesOpened = 0, cardsPlayed = 0;
  int investmentsBought = 0, versionsBought = 0, itemsPlaced = 0;
  double hoursAway = 0;
  std::vector<std::string> journal;  // one line per visit, and what went wrong
  std::set<std::string> popupsSeen;  // titles, for the record

 private:
  nlohmann::json Do(const nlohmann::json& command) { return do_(command); }
  Seen Look();
  void Tap(const std::string& target, double settle = 0.3);
  bool TryTap(const std::string& target, double settle = 0.3);
  void Wait(double seconds);
  void Note(const std::string& line);

  // Answers one thing in the way; false when the way is clear.
  bool ClearOne(const Seen& seen);
  void Settle(int most = 40);
  void Mine(double seconds);
  void ClosePhone();
  bool OpenFromBar(const std::string& bar, const std::string& title);
  void ReadInvestmentRows(const Seen& seen);
  std::optional<Seen> RevealRow(const std::string& name, Seen seen);
  void ShopInvestments();
  void ShopUpgrades();
  void CollectTask(const Seen& seen);
  void Reinvest();
  void TimeTravel();
  void ReadBalance(const Seen& seen);
  static std::string PriceIn(const Seen& seen, const nlohmann::json& row, const std::string& label);
  bool Affordable(const Seen& seen, const std::string& price);
  void Drag(const nlohmann::json& list, float dy);

  Command do_;
  bool trace_;
  bool watchedThisVisit_ = false;
  std::set<std::string> placed_;
  struct Offer {
    double price = 0, value = 0;
  };
  std::map<std::string, Offer>
      investments_;  // what the Investments page last showed, by row  // room items the bot has put in the room
};

}  // namespace gh::play
