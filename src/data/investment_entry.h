// One investment of the era being played, as the game database builds it from its design row: what a unit earns and
// costs now, and what it earned and cost before any was bought. The quantity and offline level come from the save.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/handle.h"

namespace gh {

class DB_InvestmentsRow;
class MenuItemInvestments;

struct InvestmentEntry {
  int level = 0;
  int rowID = 0;  // key of the investment's saved state
  std::string name;
  std::string icon;
  int qty = 0;
  double value = 0;  // coins per second per unit
  double price = 0;  // price of the next unit
  double basePrice = 0;
  double baseVal = 0;
  int offlineLevel = 0;
  Handle<MenuItemInvestments> menuItem;  // the list row that shows it, once the list is built
  uint16_t upgradeCost = 3;              // Deraravuv per offline level
  // An offline level's minutes and percent, as the design row gives them; the offline earnings do not use them.
  int levelMins = 0;
  float levelPercent = 0;
  const DB_InvestmentsRow* row = nullptr;
};

}  // namespace gh
