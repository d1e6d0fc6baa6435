/*
 * Builds one era's lists from the design tables: first the investments, whose prices and values
 * follow a running recurrence, then the room items and software versions. The second step reads
 * the result of the first, since a software tier is priced from the investment of its level. The
 * Create functions only append, so a rebuild must empty the lists first.
 */
#include "data/game_db.h"

#include "core/gh_size.h"

#include <cmath>

#include "data/investments/db_investments.h"
#include "data/room_items/db_room_upgrades.h"

namespace gh {

void GameDB::DBInit() {
  _gDBInvestments = &DB_Investments::Instance();
  _gDBUpgrades = &DB_RoomUpgrades::Instance();
  // Build asks the host for the current era, so the saved era has to be read before it.
  host_.EraInit();
  Build();
  isReady = true;
}

void GameDB::OnEraChange() {
  _dbInvestments.clear();
  // The host needs the entries to find their built objects, so this runs before the list is
  // cleared.
  for (UpgradeEntry& entry : _dbUpgrade) host_.DestroyBuiltObjects(entry);
  _dbUpgrade.clear();
  _dbVersions.clear();
  Build();
}

void GameDB::Build() {
  GameEra era = host_.CurrentEra();
  CreateInvestments(era, *_gDBInvestments, _dbInvestments);
  CreateUpgrades(era, *_gDBUpgrades, host_.DebugEditorMode(), _dbInvestments, _dbUpgrade, _dbVersions);
}

double GameDB::EraPriceFactor(GameEra era) {
  switch (era) {
    case GameEra::Prehistoric:
      return 1.1f;
    case GameEra::Futuretopia:
      return 1.15f;
    case GameEra::Fantasy:
      return 1.05f;
    default:
      return 1.0;
  }
}

void GameDB::CreateInvestments(GameEra era, const DB_Investments& table, std::vector<InvestmentEntry>& investments) {
  const double m = EraPriceFactor(era);
  double v = 4;
  double f = 50;
  float d = 1250;  // the price step and the upgrade cost run in 32-bit floats
  float u = 1.3f;
  for (const DB_InvestmentsRow& row : table.Rows) {
    if (row._Era != static_cast<int>(era)) continue;
    InvestmentEntry& entry = investments.emplace_back();
    entry.level = row._Level;
    entry.rowID = row._ID;
    entry.name = row._Name;
    entry.icon = row._IconName;
    entry.row = &row;
    // Stepped before use: level 1 has 1.455 and costs 1, level 2 has 1.61 and costs 2, level 25
    // has about 5.175 and costs 5.
    u = u + 0.155f;
    entry.upgradeCost = static_cast<uint16_t>(std::nearbyint(u));  // halves to the even neighbour
    entry.levelPercent = 10;
    entry.value = GHSize::RoundTo3DigitValue(v);
    entry.price = GHSize::RoundTo3DigitValue(m * f);
    entry.basePrice = entry.price;
    entry.baseVal = entry.value;
    // The next price comes from this level's value. With factor 1, level 1 is worth 4 at 50, level
    // 2 is worth 24 at 4 * 1250 = 5000, and level 3 is worth 144 at 24 * 2125 = 51000. v and f
    // stay unrounded, so rounding errors do not add up.
    f = v * static_cast<double>(d);
    d = d < 9000 ? d * 1.7f : d + 1100;
    v = v * 6;
  }
}

void GameDB::CreateUpgrades(GameEra era, const DB_RoomUpgrades& table, bool debugEditorMode,
                            const std::vector<InvestmentEntry>& investments, std::vector<UpgradeEntry>& upgrades,
                            std::vector<SoftwareEntry>& versions) {
  const int eraNumber = static_cast<int>(era);
  int n = 0;
  // The count serves as the number of the last level, which holds only while the era's ladder
  // levels run from 1 without gaps or repeats.
  for (const DB_RoomUpgradesRow& row : table.Rows) {
    if (row._Era == eraNumber && row._Level > 0) ++n;
  }
  int room = 1;
  for (const DB_RoomUpgradesRow& row : table.Rows) {
    UpgradeSlot slot = UpgradeSlotFromName(row._SlotName);
    // The Arcade pack stands in every era's list.
    if (row._Level > -1000000) {
      bool otherEra = row._Era != 0 && row._Era != eraNumber;
      // Pets of other eras pass as well. The ladder test below still checks the era, so items let
      // in by the editor switch add no software versions.
      if (slot != UpgradeSlot::Pet && otherEra && !debugEditorMode) continue;
      // A ladder row without layout data loses its software tier too, because this comes before
      // the tier is added.
      if (row._Data.empty()) continue;
      if (row._Era == eraNumber && row._Level >= 1) {
        SoftwareEntry se;
        se.id = static_cast<int>(versions.size());
        se.Version = static_cast<float>(row._Level);
        SoftwareAddTier(se, row._Level, row._Level == n, investments, versions);
      }
    }
    UpgradeEntry& entry = upgrades.emplace_back();
    entry.row = &row;
    entry.rowID = row._ID;
    entry.level = row._Level;
    entry.legacyID = row._OldID;
    entry.atlasID = row._AtlasID;
    entry.name = row._Name;
    entry.icon = row._IconName;
    entry.versionUnlock = row._Version;
    entry.era2 = row._Era2;
    entry.slot = slot;
    if (slot == UpgradeSlot::Room) entry.roomNum = room++;
    entry.unlockBonus = row._Level == -1 ? GetItemBonus(slot) : 0;
  }
}

void GameDB::SoftwareAddTier(SoftwareEntry se, int level, bool isLast, const std::vector<InvestmentEntry>& investments,
                             std::vector<SoftwareEntry>& versions) {
  // A ladder level without its investment would have no price; the shipped tables have one for every level.
  if (level < 1 || level > static_cast<int>(investments.size())) return;
  // Level L sits at index L - 1, so the investments must be in level order, starting at 1.
  const InvestmentEntry& a = investments[static_cast<size_t>(level - 1)];
  const double tapShare = 0.4f;
  se.price = GHSize::RoundTo3DigitValue(3 * a.price);
  se.biValue = GHSize::RoundTo3DigitValue(level == 1 ? 1 : tapShare * a.value);
  versions.push_back(se);
  if (isLast || level >= static_cast<int>(investments.size())) return;

  const InvestmentEntry& b = investments[static_cast<size_t>(level)];
  // At level 1 the step is still taken from the investment's value, not from the tier's 1.
  double biVal = (tapShare * b.value - tapShare * a.value) / 6;
  // The two steps cover two fifths of the price gap and the next tier takes the rest: from 15000
  // to 153000 the step is 27600, giving 42600 and 70200.
  double biPrice = (3 * b.price - 3 * a.price) / 5;
  SoftwareEntry first = SoftwareNextVersion(versions.back(), biVal, biPrice, static_cast<int>(versions.size()));
  versions.push_back(first);
  versions.push_back(SoftwareNextVersion(first, biVal, biPrice, static_cast<int>(versions.size())));
}

SoftwareEntry GameDB::SoftwareNextVersion(const SoftwareEntry& se, double biVal, double biPrice, int id) {
  SoftwareEntry next;
  next.Version = se.Version + 0.3f;
  next.id = id;
  next.biValue = se.biValue + biVal;
  next.price = se.price + biPrice;
  if (next.biValue == 666) next.biValue = 667;
  // The first upgrade stays cheap enough for the tutorial's first task.
  if (next.Version == 1.3f) next.price = 200;
  next.price = GHSize::RoundTo3DigitValue(next.price);
  next.biValue = GHSize::RoundTo3DigitValue(next.biValue);
  return next;
}

float GameDB::GetItemBonus(UpgradeSlot slot) {
  switch (slot) {
    case UpgradeSlot::DeskChair:
    case UpgradeSlot::Computer:
      return 30;
    case UpgradeSlot::Pet:
      return 40;
    case UpgradeSlot::Poster:
    case UpgradeSlot::PictureFrame:
    case UpgradeSlot::Bookcase:
    case UpgradeSlot::Lamp:
    case UpgradeSlot::SideDesk:
    case UpgradeSlot::PetBed:
      return 20;
    default:
      return 0;
  }
}

}  // namespace gh
