/*
 * Turns each reply of the driver into a Seen snapshot and decides the next tap from it. Because a
 * tap makes the snapshot stale, methods act once and look again, and Settle repeats this through
 * ClearOne until nothing blocks the screen. Visit ties it together: it launches, mines, shops,
 * reinvests or travels once the era's version reaches 25, and quits. The era, version, balance and
 * investments_ carry what was read from one step to the next, so a reinvestment or a journey has
 * to reset what it makes outdated.
 */
#include "screen_bot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>

namespace gh::play {

using nlohmann::json;

namespace {

// A box is given by its centre and full size, so one at x 0 with w 460 spans -230 to 230, edges
// included. Only the label's centre counts; its text may stick out.
bool Inside(const json& label, const json& box) {
  return std::abs(label["x"].get<float>() - box["x"].get<float>()) <= box["w"].get<float>() / 2 &&
         std::abs(label["y"].get<float>() - box["y"].get<float>()) <= box["h"].get<float>() / 2;
}

}  // namespace

// Takes the look by value so that entries can be moved out instead of copied. Covered labels and
// controls are dropped here, which is why a page title hidden by a popup later reads as empty.
// Sprites carry no such filter.
Seen::Seen(json look) {
  for (auto& label : look["labels"])
    if (!label["covered"].get<bool>()) labels_.push_back(std::move(label));
  for (auto& control : look["controls"])
    if (!control["covered"].get<bool>()) controls_.push_back(std::move(control));
  for (auto& sprite : look["sprites"]) sprites_.insert(sprite.get<std::string>());
}

// Searches from the back, so of several controls with one name the last listed wins. The pointer
// leads into this Seen and dies with it or when it is assigned a new look.
const json* Seen::Control(const std::string& name) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
    if ((*it)["name"] == name) return &*it;
  return nullptr;
}

bool Seen::Enabled(const std::string& name) const {
  const json* control = Control(name);
  return control && (*control)["enabled"].get<bool>();
}

std::string Seen::Text(const std::string& name) const {
  for (auto it = labels_.rbegin(); it != labels_.rend(); ++it)
    if ((*it)["name"] == name) return (*it)["text"].get<std::string>();
  return "";
}

// The pointers lead into labels_ and keep the look's order, so front() is the lowest match and
// back() the top-most. They must not outlive this Seen.
std::vector<const json*> Seen::LabelsIn(const json& box, const std::string& name) const {
  std::vector<const json*> found;
  for (const auto& label : labels_)
    if ((name.empty() || label["name"] == name) && Inside(label, box)) found.push_back(&label);
  return found;
}

std::string Seen::CaptionOf(const std::string& control) const {
  const json* box = Control(control);
  if (!box) return "";
  auto captions = LabelsIn(*box, "Caption");
  return captions.empty() ? "" : (*captions.back())["text"].get<std::string>();
}

std::vector<const json*> Seen::ControlsStartingWith(const std::string& prefix) const {
  std::vector<const json*> found;
  for (const auto& control : controls_)
    if (control["name"].get<std::string>().starts_with(prefix)) found.push_back(&control);
  return found;
}

std::string Seen::EnabledNames() const {
  std::string names;
  for (const auto& control : controls_)
    if (control["enabled"].get<bool>()) names += control["name"].get<std::string>() + " ";
  return names;
}

bool Seen::AnyLabelSays(const std::string& part) const {
  for (const auto& label : labels_)
    if (label["text"].get<std::string>().find(part) != std::string::npos) return true;
  return false;
}

// The position in units is the power of 1000, so the order of that list matters: "5.31 Mb" finds
// index 2 and gives 5,310,000, while "Cost: 1,250 b" loses its comma and gives 1250. Only the
// first amount in the text is read.
std::optional<double> ReadAmount(const std::string& text) {
  static const std::regex amount(R"(([0-9][0-9,]*(?:\.[0-9]+)?)\s*(b|Kb|Mb|Gb|Tb|Pb|Eb|Zb|Yb|Bb)\b)");
  std::smatch match;
  if (!std::regex_search(text, match, amount)) return std::nullopt;
  std::string digits = match[1];
  std::erase(digits, ',');
  static const std::vector<std::string> units = {"b", "Kb", "Mb", "Gb", "Tb", "Pb", "Eb", "Zb", "Yb", "Bb"};
  const auto unit = std::find(units.begin(), units.end(), match[2].str()) - units.begin();
  return std::stod(digits) * std::pow(1000.0, static_cast<double>(unit));
}

std::optional<double> ReadVersion(const std::string& text) {
  static const std::regex version(R"(v\.([0-9]+(?:\.[0-9]+)?))");
  std::smatch match;
  if (!std::regex_search(text, match, version)) return std::nullopt;
  return std::stod(match[1]);
}

// ---- the bot's hands and eyes ----

Seen ScreenBot::Look() { return Seen(Do({"look"})); }

// The settle time lets the game react before the next look; zero skips it. Mining taps are left
// out of the trace, as they would drown the rest.
void ScreenBot::Tap(const std::string& target, double settle) {
  if (trace_ && target != "MiningArea") std::printf("tap %s\n", target.c_str());
  Do({"tap", target});
  if (settle > 0) Wait(settle);
}

bool ScreenBot::TryTap(const std::string& target, double settle) {
  if (!Look().Has(target)) return false;
  Tap(target, settle);
  return true;
}

void ScreenBot::Wait(double seconds) { Do({"wait", seconds}); }

void ScreenBot::Note(const std::string& line) {
  journal.push_back(line);
  if (trace_) std::printf("bot: %s\n", line.c_str());
}

std::string ScreenBot::PriceIn(const Seen& seen, const json& row, const std::string& label) {
  auto found = seen.LabelsIn(row, label);
  return found.empty() ? "" : (*found[0])["text"].get<std::string>();
}

// Refreshes balance from the same look first. An empty price, as PriceIn gives for a missing
// label, holds no amount and so counts as not affordable.
bool ScreenBot::Affordable(const Seen& seen, const std::string& price) {
  ReadBalance(seen);
  auto amount = ReadAmount(price);
  return amount && *amount <= balance;
}

// An unreadable or covered label leaves the last known balance in place rather than setting it to
// zero.
void ScreenBot::ReadBalance(const Seen& seen) {
  if (auto amount = ReadAmount(seen.Text("Balance"))) balance = *amount;
}

// ---- what stands in the way ----

bool ScreenBot::ClearOne(const Seen& seen) {
  for (const char* start : {"ConsentAccept", "Disclaimer", "CustomizerSave"})
    if (seen.Has(start)) {
      Tap(start, 1);
      return true;
    }
  if (seen.Has("VideoCancel")) {  // the sponsor break plays itself out
    Wait(1);
    return true;
  }
  // The flag is set before the tap, so the sponsor break is chosen at most once a visit. If the
  // offer is still up afterwards, the next call falls through to OfflineCollect.
  if (seen.Has("OfflineWatch") && seen.Enabled("OfflineWatch") && !watchedThisVisit_) {
    watchedThisVisit_ = true;
    ++videosWatched;
    Tap("OfflineWatch", 1);
    return true;
  }
  if (seen.Has("OfflineCollect")) {
    ++offlineCollected;
    Tap("OfflineCollect", 1.5);
    return true;
  }
  if (seen.Has("CardCollect")) {
    Tap("CardCollect", 1.5);
    return true;
  }
  if (seen.Has("CardWatch")) {  // a card that pays after a sponsor break
    Tap("CardWatch", 1);
    return true;
  }
  if (seen.Has("CardClose")) {
    Tap("CardClose", 1);
    return true;
  }
  if (seen.Has("Card1")) {
    ++cardsPlayed;
    Tap("Card1", 2);
    return true;
  }
  // An offer to buy what the bot cannot afford is turned down.
  if (seen.Text("LabelTitle") == "Not Enough" && seen.Has("PopupClose")) {
    Note("short of coins: " + seen.Text("LabelContent").substr(0, 40));
    Tap("PopupClose", 1);
    return true;
  }
  // Answer buttons come before PopupClose, so a popup is dismissed only when it has no other
  // button. The "Not Enough" check has to stay above this loop, or the bot would press that
  // popup's own button instead of declining.
  for (const char* button : {"PopupButtonWide", "PopupButton2", "PopupButton3", "PopupButton1", "PopupClose"})
    if (seen.Has(button)) {
      const std::string title = seen.Text("LabelTitle");
      // insert reports true only for a new pair of title and caption, so a recurring popup is
      // noted in the journal once.
      if (popupsSeen.insert(title + " / " + seen.CaptionOf(button)).second)
        Note("popup \"" + title + "\": " + seen.Text("LabelContent").substr(0, 80) + " -> " + seen.CaptionOf(button));
      Tap(button, 1);
      return true;
    }
  if (seen.Has("TaskWindow")) {
    Tap("TaskWindow", 1);
    return true;
  }
  if (seen.Has("TaskComplete")) {
    ++tasksCollected;
    Tap("TaskComplete", 3);  // the page collects the finished task by itself
    ClosePhone();
    return true;
  }
  if (seen.Has("PreviewDone")) {  // a room item shown in the room after it was placed
    Tap("PreviewDone", 1);
    return true;
  }
  if (seen.Has("SpeechBubbleBG")) {
    Tap("SpeechBubbleBG", 0.5);
    return true;
  }
  // Boxes and card icons wait until the phone is closed, so they do not interrupt shopping on an
  // open page.
  if (seen.Has("Box") && !seen.Has("PhoneHome")) {
    ++boxesOpened;
    Tap("Box", 2);
    return true;
  }
  if (seen.Has("CardIcon") && !seen.Has("PhoneHome")) {
    Tap("CardIcon", 1.5);
    return true;
  }
  return false;
}

// Stops at the first look with nothing to answer. The limit keeps a popup that returns after every
// tap from holding the bot forever; the names of the enabled controls then go to the journal.
void ScreenBot::Settle(int most) {
  for (int i = 0; i < most; ++i)
    if (!ClearOne(Look())) return;
  Note("the screen never cleared: " + Look().EnabledNames());
}

void ScreenBot::Mine(double seconds) {
  // Thirty taps for each second asked: Mine(2) sends 60 taps after a single look, Mine(3) sends 90
  // and looks before taps 0 and 60.
  const int taps = static_cast<int>(seconds * 30);
  for (int i = 0; i < taps; ++i) {
    if (i % 60 == 0) {
      Seen seen = Look();
      // ClearOne may already have tapped something, so the look is stale and mining ends early.
      // The callers settle the screen afterwards.
      if (ClearOne(seen) || !seen.Has("MiningArea") || seen.Has("PhoneHome")) return;
    }
    Do({"tap", "MiningArea"});
  }
}

// Looks again before each tap and stops as soon as PhoneHome is gone, so a phone already closed
// costs one look and no tap.
void ScreenBot::ClosePhone() {
  for (int i = 0; i < 4; ++i) {
    Seen seen = Look();
    if (!seen.Has("PhoneHome")) return;
    Tap("PhoneHome", 0.8);
  }
  if (trace_) {
    std::string texts;
    for (const auto& label : Look().labels())
      texts += label["name"].get<std::string>() + "=" + label["text"].get<std::string>() + " ";
    std::printf("phone stays: %s\n", texts.c_str());
  }
}

bool ScreenBot::OpenFromBar(const std::string& bar, const std::string& title) {
  ClosePhone();
  Settle();
  Seen seen = Look();
  if (!seen.Enabled(bar)) return false;
  Tap(bar, 1.5);
  seen = Look();
  // The title label is the proof that the page opened. If it is missing, one obstacle is cleared
  // and the title checked once more before giving up.
  if (seen.Text(title).empty()) {
    ClearOne(seen);
    return !Look().Text(title).empty();
  }
  return true;
}

// Drags a list by dy units (positive shows what lies below) and lets it come to rest; a long way takes several
// strokes, each inside the list.
void ScreenBot::Drag(const json& list, float dy) {
  const float x = list["x"].get<float>(), y = list["y"].get<float>();
  const float stroke = list["h"].get<float>() * 0.8f;
  for (float left = dy; std::abs(left) > 1;) {
    // A stroke too short to be a drag would be a tap on the row under the finger.
    float step = std::clamp(left, -stroke, stroke);
    if (std::abs(step) < 40) step = step < 0 ? -40.f : 40.f;
    left -= step;
    // Each stroke is centred on the middle of the list, so the finger stays inside it. With a
    // height of 500 the longest stroke is 400, and a drag of 700 becomes one of 400 and one of
    // 300.
    const float from = y - step / 2, to = y + step / 2;
    Do({"press", {x, from}});
    for (int i = 1; i <= 4; ++i) Do({"move", {x, from + (to - from) * i / 4.f}});
    for (int i = 0; i < 10; ++i) Do({"move", {x, to}});  // held still, so the list does not fly on
    Do({"release"});
  }
  Wait(0.2);
}

// ---- shopping ----

// Reads the rows of the Investments page that show whole: their price and what one more unit pays.
void ScreenBot::ReadInvestmentRows(const Seen& seen) {
  for (const json* row : seen.ControlsStartingWith("Inv_Item ")) {
    if ((*row)["h"].get<float>() < 100) continue;  // partly scrolled out
    auto price = ReadAmount(PriceIn(seen, *row, "Price")), value = ReadAmount(PriceIn(seen, *row, "Value"));
    // Prices of zero are refused because ShopInvestments divides by them. A row that cannot be
    // read keeps the offer remembered earlier.
    if (price && value && *price > 0) investments_[(*row)["name"].get<std::string>()] = {*price, *value};
  }
}

// Scrolls the Investments list until a row shows whole, and answers the look that shows it.
std::optional<Seen> ScreenBot::RevealRow(const std::string& name, Seen seen) {
  for (int stroke = 0; stroke < 16; ++stroke) {
    const json* list = seen.Control("InvestmentsList");
    if (!list) return std::nullopt;
    const json* row = seen.Control(name);
    if (row && (*row)["h"].get<float>() >= 100) return seen;
    if (row) {
      // Brings a partly shown row to the middle: with the list at y 0 and the row at -200, the
      // drag is 200, towards what lies below.
      Drag(*list, (*list)["y"].get<float>() - (*row)["y"].get<float>());
    } else {
      // Rows are numbered down the list.
      auto rows = seen.ControlsStartingWith("Inv_Item ");
      if (rows.empty()) return std::nullopt;
      // The names are compared as text, which works as numbers because they are padded with zeros,
      // as in "Inv_Item 000". A name not after the last row shown is sought upwards.
      const bool below = name > (*rows.back())["name"].get<std::string>();
      Drag(*list, (below ? 0.7f : -0.7f) * (*list)["h"].get<float>());
    }
    seen = Look();
  }
  return std::nullopt;
}

// Buys the unit that pays most for its price, again and again, wherever it is in the list. The bot reads the whole
// list once an era and remembers it, as the prices change only with its own purchases.
void ScreenBot::ShopInvestments() {
  if (!OpenFromBar("BarInvestments", "InvestmentsTitle")) return;
  Seen seen = Look();
  // An empty map means nothing is known of this era's list yet. Reinvest and TimeTravel clear it
  // to force this full reading.
  if (investments_.empty()) {
    std::string lastRows;
    for (int page = 0; page < 16; ++page) {
      const json* list = seen.Control("InvestmentsList");
      if (!list) return;
      ReadInvestmentRows(seen);
      std::string rows;
      for (const json* row : seen.ControlsStartingWith("Inv_Item ")) rows += (*row)["name"].get<std::string>();
      // The joined names mark the scroll position; the same names after a drag mean the list did
      // not move on.
      if (rows == lastRows) break;  // the end of the list
      lastRows = rows;
      // Seven tenths of the height leaves an overlap, so a row cut off at the lower edge can show
      // whole on the next page.
      Drag(*list, 0.7f * (*list)["h"].get<float>());
      seen = Look();
    }
  }
  ReadBalance(seen);
  // A unit that costs under a fiftieth of what the bot came with adds too little to be worth a tap.
  const double least = balance / 50;
  // The row just bought is still in view, so reading the rows again replaces its old price before
  // the next choice. Value per price decides: 24 for 400 (0.06) beats 5 for 100 (0.05). As least
  // stays fixed, buying ends when the balance no longer covers any row above it.
  for (int buy = 0; buy < 400; ++buy) {
    ReadBalance(seen);
    ReadInvestmentRows(seen);
    std::string best;
    double bestRatio = 0;
    for (const auto& [name, row] : investments_)
      if (row.price <= balance && row.price >= least && row.value / row.price > bestRatio) {
        bestRatio = row.value / row.price;
        best = name;
      }
    if (best.empty()) break;
    // The look is moved into RevealRow and must not be read again until the new Look below
    // replaces it.
    std::optional<Seen> shown = RevealRow(best, std::move(seen));
    if (!shown) return;
    ++investmentsBought;
    Tap(best, 0.1);  // the balance label shows the purchase from the next tick
    seen = Look();
    if (seen.Text("InvestmentsTitle").empty()) return;
  }
}

void ScreenBot::ShopUpgrades() {
  if (!OpenFromBar("BarUpgrades", "UpgradesTitle")) return;
  // Each round does one thing and looks again. Versions come first; room items get a turn only
  // when no version can be bought.
  for (int buy = 0; buy < 100; ++buy) {
    Seen seen = Look();
    // A missing title means something covers the page or it has closed. With nothing to clear, it
    // has closed and shopping ends.
    if (seen.Text("UpgradesTitle").empty()) {
      if (!ClearOne(seen)) return;
      continue;
    }
    ReadBalance(seen);
    if (auto v = ReadVersion(seen.Text("SoftwareName"))) version = *v;
    nextVersionPrice = ReadAmount(seen.Text("SoftwarePrice")).value_or(0);
    // The small margin absorbs rounding in the parsed number. The flag stays set, so the era is
    // noted once and Visit knows it may move on.
    if (version >= 25.0 - 1e-6 && !reached[era]) {
      reached[era] = true;
      Note(std::string(kEras[era]) + " reached DorOzevo v.25.0");
    }
    auto price = ReadAmount(seen.Text("SoftwarePrice"));
    if (seen.Enabled("SoftwareBuy") && price && *price <= balance) {
      ++versionsBought;
      Tap("SoftwareBuy", 0.5);
      continue;
    }
    // A room item freshly unlocked goes into the room once.
    bool placedOne = false;
    for (const json* button : seen.ControlsStartingWith("Upgrade_Item ")) {
      if (!(*button)["enabled"].get<bool>() || seen.CaptionOf((*button)["name"]) != "SWITCH") continue;
      json row = *button;
      // The item's name stands outside its button, so the copied box is widened to -230 to 230
      // while keeping the button's height. That finds the name on the same row.
      row["x"] = 0;
      row["w"] = 460;
      auto names = seen.LabelsIn(row, "Name");
      const std::string name = names.empty() ? "" : (*names[0])["text"].get<std::string>();
      // Remembering placed names stops the bot from switching the same items back and forth.
      if (name.empty() || name.starts_with("Revert") || placed_.count(name)) continue;
      placed_.insert(name);
      ++itemsPlaced;
      Tap((*button)["name"], 1);
      placedOne = true;
      break;
    }
    if (!placedOne) return;
  }
}

void ScreenBot::CollectTask(const Seen& seen) {
  if (seen.Has("TaskComplete")) ClearOne(seen);
}

// ---- reinvest and time travel ----

void ScreenBot::Reinvest() {
  if (!OpenFromBar("BarTimeTravel", "TimeTravelTitle")) {
    Note("no Time Travel folder: " + Look().EnabledNames());
    return;
  }
  Tap("OpenReinvest", 1.5);
  for (int i = 0; i < 6; ++i) {
    Seen seen = Look();
    if (seen.Enabled("ReinvestButton")) {
      Tap("ReinvestButton", 1);
      Seen confirm = Look();
      // Only the expected caption counts as a confirmed reinvestment; otherwise version and
      // investments_ stay as they were.
      if (confirm.CaptionOf("PopupButtonWide") == "REINVEST!") {
        Tap("PopupButtonWide", 2);
        ++reinvests;
        version = 1.0;
        investments_.clear();
        Note("reinvested in " + std::string(kEras[era]));
        Settle();
      }
      break;
    }
    if (!ClearOne(seen)) break;
  }
  ClosePhone();
}

void ScreenBot::TimeTravel() {
  // Needs era below 3, as kEras has four entries. Visit ends the game in the last era before it
  // would get here.
  const std::string next = kEras[era + 1];
  if (!OpenFromBar("BarTimeTravel", "TimeTravelTitle")) return;
  Seen seen = Look();
  if (seen.CaptionOf("Land" + next) == "LOCKED") {
    ClosePhone();
    return;
  }
  Tap("Land" + next, 0.5);
  // The era moves on only when the journey names the expected destination. Otherwise the state is
  // kept, and a later round of Visit can try again.
  if (Look().Text("TravelEra") != next) {
    Note("the journey to " + next + " did not start");
    Settle();
    ClosePhone();
    return;
  }
  Wait(5);
  ++era;
  version = 1.0;
  investments_.clear();
  Note("travelled to " + next);
  Settle();
}

// ---- play ----

bool ScreenBot::PlayTutorial() {
  Do({"launch"});
  Wait(0.5);
  for (int round = 0; round < 400; ++round) {
    Settle();
    Seen seen = Look();
    ReadBalance(seen);
    // The tutorial's hand holds the bar: only the button it points at takes a tap.
    std::vector<std::string> open;
    for (const char* bar : {"BarInvestments", "BarUpgrades", "BarStore", "BarTimeTravel", "BarMenu"})
      if (seen.Enabled(bar)) open.push_back(bar);
    // The tutorial counts as over once all five bar buttons are enabled and at least one version
    // has been bought; running out of rounds gives false.
    if (open.size() == 5 && versionsBought > 0) return true;
    if (seen.Has("PhoneHome")) {
      const json* row = seen.Control("Inv_Item 000");
      // On an open page the bot tries a version, then the first investment, then leaves. If the
      // home button is disabled too, it waits for the game to go on.
      if (seen.Enabled("SoftwareBuy") && Affordable(seen, seen.Text("SoftwarePrice"))) {
        ++versionsBought;
        Tap("SoftwareBuy", 1.5);
      } else if (row && !seen.Text("InvestmentsTitle").empty() && Affordable(seen, PriceIn(seen, *row, "Price"))) {
        ++investmentsBought;
        Tap("Inv_Item 000", 1.5);
      } else if (seen.Enabled("PhoneHome")) {
        ClosePhone();
      } else {
        Wait(1);
      }
      continue;
    }
    if (open.size() == 1 && seen.ShowsSprite("PointingHand")) {
      Tap(open[0], 1.5);
      continue;
    }
    Mine(2);
  }
  return false;
}

void ScreenBot::Visit(double playSeconds) {
  ++visits;
  watchedThisVisit_ = false;
  Do({"launch"});
  Wait(0.5);
  Settle();
  Wait(1.2);
  Seen arrived = Look();
  ReadBalance(arrived);
  // Before the first tap of the visit, the income label holds only what the investments pay.
  if (auto amount = ReadAmount(arrived.Text("Income"))) income = *amount;
  const double before = balance;
  double played = 0;
  // Counts a nominal six seconds a round, not measured time: Visit(10) plays rounds at 0 and 6,
  // then stops at 12.
  while (played < playSeconds && !done) {
    Mine(std::min(3.0, playSeconds));
    played += 3;
    Settle();
    ShopUpgrades();
    ShopInvestments();
    ClosePhone();
    played += 3;
    if (reached[era]) {
      // The first era is reinvested once before travelling. The continue gives the bot another
      // round of play before TimeTravel is considered.
      if (era == 0 && reinvests == 0) {
        Reinvest();
        continue;
      }
      if (era == 3) {
        done = true;
        break;
      }
      TimeTravel();
    }
  }
  Settle();
  ReadBalance(Look());
  char line[200];
  std::snprintf(line, sizeof line,
                "visit %d: %s v.%.1f, balance %.4g (came back to %.4g), income %.4g/s, next version %.4g, %d videos %d "
                "collected %d investments",
                visits, kEras[era], version, balance, before, income, nextVersionPrice, videosWatched, offlineCollected,
                investmentsBought);
  Note(line);
  Do({"quit"});
}

// Waits in seconds, so half an hour is passed on as 1800. The game has to be closed first, which
// Visit does at its end.
void ScreenBot::Away(double hours) {
  hoursAway += hours;
  Wait(hours * 3600);
}

}  // namespace gh::play
