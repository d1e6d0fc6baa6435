// The whole game, played from an empty data folder by a bot that sees only the screen: the tutorial, then visits some
// hours apart until every era's mining software is at version 25.0, with a reinvest in between. Any error or missing
// art or sound in the game's log fails it.
#include <cstdlib>

#include "play_fixture.h"
#include "screen_bot.h"

namespace gh::play {
namespace {

class WholeGame : public Play {
 protected:
  // The log's lines since the last call that no finished game should write.
  std::vector<std::string> Faults() {
    std::vector<std::string> faults;
    for (const auto& line : Do({"log"})["lines"]) {
      const std::string level = line["level"], text = line["text"];
      const bool missing = text.find("no sprite") != std::string::npos || text.find("no sound") != std::string::npos ||
                           text.find("cannot load") != std::string::npos ||
                           text.find("no template") != std::string::npos;
      if (level == "error" || (level == "warning" && missing)) faults.push_back(level + ": " + text);
    }
    return faults;
  }
};

TEST_F(WholeGame, ABotThatSeesOnlyTheScreenTakesEveryEraToVersion25) {
  ScreenBot bot([this](const nlohmann::json& command) { return Do(command); }, std::getenv("GLIMMERHOARD_BOT_TRACE"));
  auto check = [&] {
    for (const std::string& fault : Faults()) ADD_FAILURE() << "after visit " << bot.visits << ": " << fault;
  };
  ASSERT_TRUE(bot.PlayTutorial()) << "the tutorial never let go of the bar";
  Quit();
  check();
  for (int visit = 0; visit < 400 && !bot.done; ++visit) {
    bot.Away(8);
    bot.Visit(visit < 3 ? 30 : 3);
    check();
    if (HasFailure()) break;
  }
  for (const std::string& line : bot.journal) std::printf("%s\n", line.c_str());
  std::printf("%d visits, %.0f days; %d videos, %d investments, %d versions, %d items, %d tasks, %d boxes, %d cards\n",
              bot.visits, bot.hoursAway / 24, bot.videosWatched, bot.investmentsBought, bot.versionsBought,
              bot.itemsPlaced, bot.tasksCollected, bot.boxesOpened, bot.cardsPlayed);
  EXPECT_TRUE(bot.done) << "stuck in " << ScreenBot::kEras[bot.era] << " at v." << bot.version;
  EXPECT_GE(bot.reinvests, 1);
}

}  // namespace
}  // namespace gh::play
