/*
 * Draws whole cycles from the casino's three bags and compares the outcomes with fixed ticket
 * counts. The fixture launches the controller and then adds an AppCasino to the running scene. The
 * expected counts are exact rather than likely, because a bag deals out its tickets before it
 * starts again.
 */
#include "events/app_casino.h"

#include <map>
#include <tuple>

#include "core/panel_main/controller_fixture.h"

namespace gh {
namespace {

using Reward = AppCasino::RewardType;

class Casino : public ControllerTest {
 protected:
  // Launch comes first, since the casino is added to the scene it sets up. Nothing here may draw
  // from a bag: one draw too many would push the loops below out of step with the cycles.
  AppCasino& Open() {
    Launch();
    casino = &scene->root().AddChild("Casino").Add<AppCasino>();
    Run(0.1);
    return *casino;
  }
  AppCasino* casino = nullptr;
};

// Two whole cycles of each bag: every cycle deals each outcome exactly as often as it has tickets.
TEST_F(Casino, OverOneCycleOfEachBagTheOutcomesMatchItsTickets) {
  AppCasino& c = Open();
  // The second pass shows that a bag refills with the same tickets, and that draws from the other
  // bags in between do not disturb it.
  for (int cycle = 0; cycle < 2; ++cycle) {
    // Counted afresh in each cycle and sorted by key, so the order of the draws plays no part. The
    // counts add up to 100, the number of draws.
    std::map<std::tuple<Reward, std::string>, int> standard;
    for (int i = 0; i < 100; ++i) {
      const AppCasino::SpinEntry se = c.DrawStandard();
      ++standard[{se.rewardType, se.icon}];
    }
    EXPECT_EQ(standard, (std::map<std::tuple<Reward, std::string>, int>{{{Reward::Coin1, "ExchangeCoin2"}, 33},
                                                                        {{Reward::Coin2, "ExchangeCoin3"}, 33},
                                                                        {{Reward::Coin3, "ExchangeCoin4"}, 3},
                                                                        {{Reward::Passive, "IconEvent-InvestUp"}, 20},
                                                                        {{Reward::Tap1, "IconEvent-TapSpeedUp"}, 10},
                                                                        {{Reward::Hb1, "GetDeraravuv1"}, 1}}));
    // Keyed by amount because icons repeat: 25 and 35 share one. Again the tickets make 100.
    std::map<std::tuple<int, std::string>, int> premium;
    for (int i = 0; i < 100; ++i) {
      const AppCasino::SpinEntry se = c.DrawPremium();
      ++premium[{se.reward, se.icon}];
    }
    EXPECT_EQ(premium, (std::map<std::tuple<int, std::string>, int>{{{25, "GetDeraravuv1"}, 33},
                                                                    {{35, "GetDeraravuv1"}, 33},
                                                                    {{50, "GetDeraravuv2"}, 20},
                                                                    {{80, "GetDeraravuv2"}, 10},
                                                                    {{250, "GetDeraravuv3"}, 3},
                                                                    {{500, "GetDeraravuv3"}, 1}}));
    // Five draws empty this bag, one for each icon.
    std::map<std::string, int> reel;
    for (int i = 0; i < 5; ++i) ++reel[c.DrawReelIcon().icon];
    EXPECT_EQ(reel, (std::map<std::string, int>{{"ExchangeCoin2", 1},
                                                {"ExchangeCoin3", 1},
                                                {"ExchangeCoin4", 1},
                                                {"IconEvent-InvestUp", 1},
                                                {"IconEvent-TapSpeedUp", 1}}));
  }
}

}  // namespace
}  // namespace gh
