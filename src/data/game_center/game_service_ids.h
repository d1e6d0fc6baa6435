// The game-service identifiers are issued per published app, so each is a setting of config.json whose default is
// the design table's local identifier: "gameServices.<row key>", one per leaderboard and achievement.
#pragma once

#include <span>
#include <string>

#include "platform/config.h"

namespace gh {

class DB_GameCenterRow;

// Every identifier's setting, built once from the table.
std::span<const SettingInfo> GameServiceIdSettings();

// The identifier the game sends for the row: config.json's, or the table's.
std::string GameServiceId(const Config& config, const DB_GameCenterRow& row);

}  // namespace gh
