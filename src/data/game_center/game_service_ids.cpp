/*
 * Offers each row of the game-service table as a text setting and finds the configured identifier
 * for a row. The settings are built once, in table order, so a row's index is also its setting's
 * index, and the lookup relies on that.
 */
#include "data/game_center/game_service_ids.h"

#include <deque>
#include <vector>

#include "data/game_center/db_game_center.h"

namespace gh {

namespace {

struct IdSettings {
  std::deque<std::string> texts;  // stable storage for the keys and help lines the settings point at
  std::vector<SettingInfo> settings;
};

const IdSettings& Settings() {
  static const IdSettings built = [] {
    IdSettings s;
    const DB_GameCenter& table = DB_GameCenter::Instance();
    for (size_t i = 0; i < table.Rows.size(); ++i) {
      const DB_GameCenterRow& row = table.Rows[i];
      const std::string& key = s.texts.emplace_back("gameServices." + table.rowNames[i]);
      const std::string& help =
          s.texts.emplace_back("Game-services identifier of the " + row._Type + " \"" + row._Name + "\"");
      s.settings.push_back({key, SettingType::Text, SettingDefault{std::string_view(row._GoogleID)}, help});
    }
    return s;
  }();
  return built;
}

}  // namespace

std::span<const SettingInfo> GameServiceIdSettings() { return Settings().settings; }

std::string GameServiceId(const Config& config, const DB_GameCenterRow& row) {
  const DB_GameCenter& table = DB_GameCenter::Instance();
  // Rows are matched by address, not by content: a copy of a table row matches none and gets its
  // own _GoogleID, whatever the config holds.
  for (size_t i = 0; i < table.Rows.size(); ++i)
    if (&table.Rows[i] == &row) return config.GetText(Settings().settings[i].key, row._GoogleID);
  return row._GoogleID;
}

}  // namespace gh
