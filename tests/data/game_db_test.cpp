/*
 * Builds the investment, upgrade and version lists of an era from the shipped tables and compares
 * them with worked numbers. Build runs the two GameDB builders in order and hands back a
 * Catalogue, on which the investment, ladder and room-item tests work. The rounding and bonus
 * functions are fed single values. The last tests drive a whole GameDB through FakeHost, which
 * supplies the era and records calls, and read lines from a small hand-made table.
 */
#include "data/game_db.h"

#include "core/gh_size.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "data/investments/db_investments.h"
#include "data/room_items/db_room_upgrades.h"

namespace gh {
namespace {

// The position in this array plus one is the era number of the sheets, so the expected prices and
// sizes below are listed in this order.
constexpr std::array kEras{GameEra::Modern, GameEra::Prehistoric, GameEra::Futuretopia, GameEra::Fantasy};

struct Catalogue {
  std::vector<InvestmentEntry> investments;
  std::vector<UpgradeEntry> upgrades;
  std::vector<SoftwareEntry> versions;
};

Catalogue Build(GameEra era, bool debugEditorMode = false) {
  Catalogue c;
  // Investments come first because CreateUpgrades below takes the list as an argument.
  GameDB::CreateInvestments(era, DB_Investments::Instance(), c.investments);
  GameDB::CreateUpgrades(era, DB_RoomUpgrades::Instance(), debugEditorMode, c.investments, c.upgrades, c.versions);
  return c;
}

TEST(GameDBInvestments, ModernValuesAndPrices) {
  Catalogue c = Build(GameEra::Modern);
  ASSERT_EQ(c.investments.size(), 25u);
  struct Case {
    int level;
    double value, price;
  };
  // Each value up to level 5 is six times the one before, kept to three digits: 864 * 6 = 5184
  // becomes 5180.
  for (Case k : {Case{1, 4, 50}, Case{2, 24, 5000}, Case{3, 144, 51000}, Case{4, 864, 520000}, Case{5, 5180, 5310000},
                 Case{25, 1.9e19, 9.9e22}}) {
    const InvestmentEntry& e = c.investments[k.level - 1];
    EXPECT_EQ(e.level, k.level);
    EXPECT_DOUBLE_EQ(e.value, k.value) << k.level;
    EXPECT_DOUBLE_EQ(e.price, k.price) << k.level;
    EXPECT_EQ(e.basePrice, e.price);
    EXPECT_EQ(e.baseVal, e.value);
  }
}

TEST(GameDBInvestments, EveryEraPricesItsFirstInvestmentAndUpgradeCosts) {
  const std::array<double, 4> firstPrice{50, 55, 57, 52};  // below 1000 the fraction is cut
  Catalogue modern = Build(GameEra::Modern);
  for (size_t i = 0; i < kEras.size(); ++i) {
    Catalogue c = Build(kEras[i]);
    ASSERT_EQ(c.investments.size(), 25u);
    EXPECT_EQ(c.investments[0].price, firstPrice[i]);
    // The sheet holds 25 rows per era, so Fantasy, at i = 3, starts at row 76.
    EXPECT_EQ(c.investments[0].rowID, static_cast<int>(25 * i + 1));
    for (const InvestmentEntry& e : c.investments) {
      int expected = e.level == 1 ? 1 : e.level <= 7 ? 2 : e.level <= 14 ? 3 : e.level <= 20 ? 4 : 5;
      EXPECT_EQ(e.upgradeCost, expected) << "era " << i + 1 << " level " << e.level;
      EXPECT_EQ(e.value, modern.investments[e.level - 1].value);  // only prices change with the era
    }
  }
}

TEST(GameDBLadder, ModernVersions) {
  Catalogue c = Build(GameEra::Modern);
  struct Case {
    size_t index;
    double tap, price;
  };
  for (Case k : {Case{0, 1, 150}, Case{1, 2, 200}, Case{2, 3, 3170}, Case{3, 9, 15000}, Case{4, 17, 42600},
                 Case{5, 25, 70200}, Case{6, 57, 153000}, Case{72, 7.6e18, 2.97e23}}) {
    EXPECT_DOUBLE_EQ(c.versions[k.index].biValue, k.tap) << k.index;
    EXPECT_DOUBLE_EQ(c.versions[k.index].price, k.price) << k.index;
  }
}

TEST(GameDBLadder, EveryEraHas73VersionsEndingAt25) {
  const std::array<double, 4> firstPrice{150, 165, 171, 156};
  for (size_t i = 0; i < kEras.size(); ++i) {
    Catalogue c = Build(kEras[i]);
    // Tiers 1 to 24 have three steps each and 25.0 stands alone: 24 * 3 + 1 = 73.
    ASSERT_EQ(c.versions.size(), 73u) << "era " << i + 1;
    for (size_t v = 0; v < c.versions.size(); ++v) {
      EXPECT_EQ(c.versions[v].id, static_cast<int>(v));
      // Tiers on whole versions, two steps of 0.3 between them.
      float tier = static_cast<float>(v / 3 + 1);
      // The comparison is exact, so 0.3f is added twice, as adding 0.6f once could round to
      // another float. For v = 5 the tier is 2 and the result about 2.6.
      float expected = v % 3 == 0 ? tier : v % 3 == 1 ? tier + 0.3f : (tier + 0.3f) + 0.3f;
      EXPECT_EQ(c.versions[v].Version, expected) << v;
      if (v > 0) {
        EXPECT_GT(c.versions[v].price, c.versions[v - 1].price) << v;
      }
    }
    EXPECT_EQ(c.versions[0].price, firstPrice[i]);
    EXPECT_EQ(c.versions[1].Version, 1.3f);
    EXPECT_EQ(c.versions[1].price, 200);
    EXPECT_EQ(c.versions.back().Version, 25.0f);
  }
}

TEST(GameDBLadder, NextVersionTurnsTheBeastIntoItsNeighbour) {
  SoftwareEntry se;
  se.Version = 7;
  se.biValue = 600;
  se.price = 1000;
  SoftwareEntry next = GameDB::SoftwareNextVersion(se, 66, 500, 4);
  // 600 + 66 would be 666, and 667 is expected in its place; the price is the plain sum 1000 +
  // 500.
  EXPECT_EQ(next.biValue, 667);
  EXPECT_EQ(next.price, 1500);
  EXPECT_EQ(next.id, 4);
  EXPECT_EQ(next.Version, 7.3f);
}

TEST(GameDBRoomItems, EachEraListsItsItemsPetsEventsAndArcade) {
  const std::array<size_t, 4> sizes{200, 194, 201, 200};
  for (size_t i = 0; i < kEras.size(); ++i) {
    Catalogue c = Build(kEras[i]);
    EXPECT_EQ(c.upgrades.size(), sizes[i]) << "era " << i + 1;
    int pets = 0, dog = 0;
    std::vector<std::pair<int, int>> rooms;  // (room number, level)
    for (const UpgradeEntry& e : c.upgrades) {
      EXPECT_EQ(e.rowID, e.row->_ID);
      EXPECT_EQ(e.slot, UpgradeSlotFromName(e.row->_SlotName));
      if (e.slot == UpgradeSlot::Pet) ++pets;
      if (e.rowID == 14) ++dog;
      if (e.slot == UpgradeSlot::Room) rooms.emplace_back(e.roomNum, e.level);
      if (e.slot != UpgradeSlot::Room) {
        EXPECT_EQ(e.roomNum, 0);
      }
      // Only entries at level -1 carry a bonus, and its size follows the slot.
      float bonus = e.level != -1                                                         ? 0
                    : e.slot == UpgradeSlot::Pet                                          ? 40
                    : e.slot == UpgradeSlot::Computer || e.slot == UpgradeSlot::DeskChair ? 30
                                                                                          : 20;
      EXPECT_EQ(e.unlockBonus, bonus) << e.name;
    }
    // The table has 18 pet rows in total, so each era lists the full set, whatever era a pet row
    // names.
    EXPECT_EQ(pets, 18);
    EXPECT_EQ(dog, 1);
    ASSERT_EQ(rooms.size(), 5u);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(rooms[r].first, r + 1);
    EXPECT_EQ(rooms[0].second, 0);  // the starting room
    EXPECT_GT(rooms[1].second, 0);
    EXPECT_GT(rooms[3].second, rooms[2].second);
    EXPECT_EQ(rooms[4].second, -1000000);  // the Arcade
  }
}

TEST(GameDBRoomItems, EditorModeTakesEveryEraButKeepsOneLadder) {
  Catalogue c = Build(GameEra::Fantasy, true);
  // With the flag set, as many entries come back as the table has rows, yet the ladder is still
  // that of one era.
  EXPECT_EQ(c.upgrades.size(), DB_RoomUpgrades::Instance().Rows.size());
  EXPECT_EQ(c.versions.size(), 73u);
}

TEST(GameDBRoomItems, RewardBonusBySlot) {
  EXPECT_EQ(GameDB::GetItemBonus(UpgradeSlot::Pet), 40);
  EXPECT_EQ(GameDB::GetItemBonus(UpgradeSlot::Computer), 30);
  EXPECT_EQ(GameDB::GetItemBonus(UpgradeSlot::DeskChair), 30);
  EXPECT_EQ(GameDB::GetItemBonus(UpgradeSlot::PetBed), 20);
  EXPECT_EQ(GameDB::GetItemBonus(UpgradeSlot::Room), 0);
  EXPECT_EQ(GameDB::GetItemBonus(UpgradeSlot::ResetStart), 0);
}

TEST(GameDBRounding, ThreeSignificantDigits) {
  struct Case {
    double in, out;
  };
  // Below 1000 the fraction is cut; from there on the number is rounded to three digits. The ties
  // go to the even digit: 123.5 tens become 124, while 100.5 tens become 100.
  for (Case k : {Case{999.99, 999}, Case{-5000, -5000}, Case{1000, 1000}, Case{1234, 1230}, Case{1235, 1240},
                 Case{1005, 1000}, Case{99949, 99900}, Case{5306040, 5310000}}) {
    EXPECT_EQ(GHSize::RoundTo3DigitValue(k.in), k.out) << k.in;
  }
  double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(GHSize::RoundTo3DigitValue(inf), inf);
  // NaN compares unequal even to itself, so EXPECT_EQ could not check this.
  EXPECT_TRUE(std::isnan(GHSize::RoundTo3DigitValue(std::nan(""))));
}

class FakeHost : public GameDB::Host {
 public:
  // Starts without an era, so a Modern result shows that EraInit ran and copied saved.
  GameEra era = GameEra::none;
  GameEra saved = GameEra::Modern;
  int eraInits = 0;
  std::vector<int> destroyed;
  void EraInit() override {
    ++eraInits;
    era = saved;
  }
  GameEra CurrentEra() const override { return era; }
  bool DebugEditorMode() const override { return false; }
  void DestroyBuiltObjects(UpgradeEntry& entry) override { destroyed.push_back(entry.rowID); }
};

TEST(GameDB, BuildsForTheSavedEraAndRebuildsOnAnEraChange) {
  FakeHost host;
  GameDB db(host);
  EXPECT_FALSE(db.isReady);
  db.DBInit();
  EXPECT_TRUE(db.isReady);
  EXPECT_EQ(host.eraInits, 1);
  EXPECT_EQ(db._dbInvestments.front().name, "Lottery Tickets");
  EXPECT_EQ(db._dbUpgrade.size(), 200u);

  // The era is set directly here. OnEraChange has to pick it up from the host, and the counter
  // staying at 1 shows that EraInit is not called again.
  host.era = GameEra::Prehistoric;
  db.OnEraChange();
  EXPECT_EQ(host.eraInits, 1);
  EXPECT_TRUE(db.isReady);
  // One call for each of the 200 entries of the old list, although the new one has only 194.
  EXPECT_EQ(host.destroyed.size(), 200u);
  ASSERT_EQ(db._dbInvestments.size(), 25u);
  EXPECT_EQ(db._dbInvestments.front().name, "The Wheel");
  EXPECT_EQ(db._dbInvestments.front().price, 55);
  EXPECT_EQ(db._dbUpgrade.size(), 194u);
  EXPECT_EQ(db._dbVersions.size(), 73u);
}

// Miscellaneous lines as the text table holds them.
struct LineColumns {
  int _Era = 0;
  std::string _Type, _Line;
};
// The Misc_ readers are used with this type and with DB_MiscLines alike, so they depend on the
// field names and not on one table class.
struct Lines {
  std::vector<LineColumns> Rows;
};

TEST(GameDB, MiscLinesByExactTypeSkippingEmptyLines) {
  // Row 0 matches by type but has no text, and row 2 differs in case. That leaves rows 1 and 3,
  // whose eras 2 and 0 play no part in the lookup.
  Lines lines{{{1, "Starting", ""}, {2, "Starting", "Off we go!"}, {0, "starting", "no"}, {0, "Starting", "Again"}}};
  ASSERT_NE(GameDB::Misc_GetRow(lines, "Starting"), nullptr);
  EXPECT_EQ(GameDB::Misc_GetRow(lines, "Starting"), &lines.Rows[1]);
  EXPECT_EQ(*GameDB::Misc_GetString(lines, "Starting"), "Off we go!");
  EXPECT_EQ(GameDB::Misc_GetRows(lines, "Starting"), (std::vector<std::string>{"Off we go!", "Again"}));
  EXPECT_EQ(GameDB::Misc_GetRow(lines, "Nothing"), nullptr);
  EXPECT_EQ(GameDB::Misc_GetString(lines, "Nothing"), nullptr);
  EXPECT_TRUE(GameDB::Misc_GetRows(lines, "Nothing").empty());
}

}  // namespace
}  // namespace gh
