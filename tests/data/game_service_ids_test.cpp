/*
 * Ties each game-service row to a setting: without a configured value the row's _GoogleID is used,
 * and a configured string replaces it for that row alone.
 */
#include "data/game_center/game_service_ids.h"

#include <gtest/gtest.h>

#include "data/game_center/db_game_center.h"

namespace gh {
namespace {

TEST(GameServiceIds, EachRowHasASettingThatDefaultsToTheTableAndConfigReplaces) {
  const DB_GameCenter& table = DB_GameCenter::Instance();
  ASSERT_EQ(GameServiceIdSettings().size(), table.Rows.size());
  SettingsRegistry registry;
  registry.Add(GameServiceIdSettings());
  Config defaults;
  EXPECT_EQ(GameServiceId(defaults, table.Rows[0]), table.Rows[0]._GoogleID);
  Config issued = Config::Parse(registry, R"({"gameServices.ID_2": "CgkIissued"})", "test");
  EXPECT_EQ(GameServiceId(issued, table.Rows[1]), "CgkIissued");
  EXPECT_EQ(GameServiceId(issued, table.Rows[0]), table.Rows[0]._GoogleID);
  // A number where a string belongs is refused during parsing, before any id is looked up.
  EXPECT_THROW(Config::Parse(registry, R"({"gameServices.ID_2": 5})", "test"), ConfigError);
}

}  // namespace
}  // namespace gh
