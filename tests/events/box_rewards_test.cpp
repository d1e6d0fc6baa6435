// What opened boxes pay, over one whole run of the controller's box bag.
#include <map>

#include "core/panel_main/controller_fixture.h"

namespace gh {
namespace {

// Hears the drone reports with their detail, and runs a store event that still has items to give.
class BoxNeighbours : public RecordingNeighbours {
 public:
  std::map<std::string, int> paid;
  void Notify(std::string_view what, std::string_view detail) override {
    if (what == "analytics.TrackDrone") ++paid[std::string(detail)];
    RecordingNeighbours::Notify(what, detail);
  }
  int EventItemsLocked(int& total) const override {
    total = 10;
    return 5;
  }
  bool CurrentEventGivesBoxItems() const override { return true; }
};

TEST(BoxRewards, OneRunOfTheBagPaysEachRewardAsOftenAsItHasTickets) {
  SaveStore store(std::make_unique<Preferences>(std::make_unique<MemoryPreferencesStore>()));
  SaveStore::Binder bind(store);
  store.currentEra = GameEra::Modern;
  Scene scene;
  Scene::Bind sceneBind(scene);
  PanelMain& main = scene.root().AddChild("Controller").Add<PanelMain>();
  auto owned = std::make_unique<BoxNeighbours>();
  BoxNeighbours& n = *owned;
  main.SetNeighbours(std::move(owned));
  scene.StartUp();
  main._lHBCap = 1000;  // no cap turns a Deraravuv box into coins
  for (int i = 0; i < 203; ++i) {
    main._bBoxUp = true;
    main.Box_Click(nullptr);
  }
  EXPECT_EQ(n.paid, (std::map<std::string, int>{{"CoinBlast 30", 130},
                                                {"CoinBlast 150", 22},
                                                {"Veriduvi 1", 30},
                                                {"Veriduvi 2", 6},
                                                {"Veriduvi 3", 2},
                                                {"TapBuff 1", 10},
                                                {"EventItem 1", 3}}));
  EXPECT_EQ(main._StatBoxesOpen, 203);
}

}  // namespace
}  // namespace gh
