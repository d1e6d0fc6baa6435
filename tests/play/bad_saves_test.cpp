// Saved values that no game writes: every key of the save, each era's and each row's, set to a value of the wrong
// kind, a negative, a huge value or not a number, and a store file cut short or overwritten. The game must start,
// get the player to mining, take taps, quit and start again with a balance that is a plain non-negative number.
// All keys take each bad value at once, and a few keys at a time take one each; GLIMMERHOARD_BAD_SAVES=each gives
// every key every value on its own.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "core/encrypted_settings.h"
#include "core/my_settings.h"
#include "data/achievements/db_achievements.h"
#include "data/investments/db_investments.h"
#include "data/room_items/db_room_upgrades.h"
#include "platform/base64.h"
#include "platform/desktop/sqlite_preferences_store.h"
#include "platform/desktop/tagged_codec.h"
#include "platform/local/memory_preferences_store.h"
#include "play_fixture.h"

namespace gh::play {
namespace {

using nlohmann::json;

std::string EightBytes(const void* value) {
  uint8_t bytes[8];
  std::memcpy(bytes, value, 8);
  return Base64Encode(bytes);
}
std::string SavedDouble(double value) { return EightBytes(&value); }
std::string SavedLong(int64_t value) { return EightBytes(&value); }

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct BadValue {
  const char* name;
  PreferenceValue value;
};

// Each kind the store holds, with what the game never writes in it; whatever a key's own kind, some are of the
// wrong kind and some are bad values of its kind (whole numbers, 32-bit floats, and texts holding 8-byte doubles
// and longs).
const std::vector<BadValue>& BadValues() {
  static const std::vector<BadValue> values = {
      {"a negative whole number", int32_t{-7}},
      {"the least whole number", std::numeric_limits<int32_t>::min()},
      {"the greatest whole number", std::numeric_limits<int32_t>::max()},
      {"a negative float", -2.5f},
      {"a huge float", 3.0e38f},
      {"a float that is not a number", std::numeric_limits<float>::quiet_NaN()},
      {"an infinite float", -std::numeric_limits<float>::infinity()},
      {"a text", std::string("garbage, not Base64!")},
      {"an empty text", std::string()},
      {"a text of four bytes", std::string("AAAAAA==")},
      {"a double that is not a number", SavedDouble(kNaN)},
      {"an infinite double", SavedDouble(kInf)},
      {"a negative double", SavedDouble(-1e300)},
      {"a huge double", SavedDouble(1e300)},
      {"the least long", SavedLong(std::numeric_limits<int64_t>::min())},
      {"the greatest long", SavedLong(std::numeric_limits<int64_t>::max())},
  };
  return values;
}

// Every key the save store makes: each member in each era, and the per-row members for each row of their table.
std::vector<std::string> EveryKey(bool everyRow) {
  SaveStore naming(std::make_unique<Preferences>(std::make_unique<MemoryPreferencesStore>()));
  SaveStore::Binder bound(naming);
  std::vector<int> investments, items, achievements;
  for (const auto& row : DB_Investments::Instance().Rows) investments.push_back(row._ID);
  for (const auto& row : DB_RoomUpgrades::Instance().Rows) items.push_back(row._ID);
  for (const auto& row : DB_Achievements::Instance().Rows) achievements.push_back(row._ID);
  std::vector<std::string> keys;
  for (const auto& [key, name] : EnumTable<SaveKeys>::Entries()) {
    const std::string probe = MySettings::GetKeyString(key, GameEra::Modern);
    const std::vector<int>* rows = probe.starts_with("GHDAT_DBI_")    ? &investments
                                   : probe.starts_with("GHDAT_DBU_")  ? &items
                                   : probe.starts_with("GHDAT_ACHV_") ? &achievements
                                                                      : nullptr;
    std::vector<int> one = {rows && !rows->empty() ? rows->front() : 0};
    for (int row : rows&& everyRow ? *rows : one) {
      naming.dbID = row;
      for (GameEra era : {GameEra::Modern, GameEra::Prehistoric, GameEra::Futuretopia, GameEra::Fantasy}) {
        std::string stored = MySettings::GetKeyString(key, era);
        if (std::find(keys.begin(), keys.end(), stored) == keys.end()) keys.push_back(stored);
      }
    }
  }
  return keys;
}

bool ShowsAGoodAmount(const std::string& text) {
  if (text.find('-') != std::string::npos || text.find("nan") != std::string::npos ||
      text.find("inf") != std::string::npos)
    return false;
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

class BadSaves : public Play {
 protected:
  // Writes straight into the store on disk, as a damaged or edited file would have it.
  void Store(const std::vector<std::pair<std::string, PreferenceValue>>& values) {
    stored_.clear();
    Preferences prefs(std::make_unique<SqlitePreferencesStore>(Options().data_dir));
    for (const auto& [key, value] : values) {
      prefs.Set(key, value);
      stored_[key] = value;
    }
    ASSERT_TRUE(prefs.Flush());
  }

  // As a player: past whatever the start shows, to mining, a few taps; then a quit, and back again.
  void StartsAndPlays(const std::string& what) {
    SCOPED_TRACE(what);
    Launch();
    ReachMining();
    const std::string before = Text("Balance");
    for (int i = 0; i < 6; ++i) Tap("MiningArea");
    Wait(1.5);
    if (Shows("BarMenu")) {  // the phone opens and closes, once the tutorial shows the bar
      Tap("BarMenu");
      Wait(1);
      Do({"back"});
      Wait(1);
    }
    ExpectSaneAmounts();
    Quit();
    // What the game saved of each era's balance; an era it never played keeps what was stored.
    for (const char* key : {"GHDAT_215", "GHDAT_E2-215", "GHDAT_E3-215", "GHDAT_E4-215"}) {
      json saved = Get(key);
      if (!saved.is_string()) continue;
      auto stored = stored_.find(key);
      if (stored != stored_.end() && stored->second == PreferenceValue(saved.get<std::string>())) continue;
      auto bytes = Base64Decode(saved.get<std::string>());
      double balance = 0;
      if (bytes && bytes->size() >= 8) std::memcpy(&balance, bytes->data(), 8);
      EXPECT_TRUE(std::isfinite(balance) && balance >= 0) << key << " was saved as " << balance;
    }
    Restart();
    Launch();
    ReachMining();
    ExpectSaneAmounts();
    Quit();
  }

  void ReachMining() {
    Wait(1);
    for (int step = 0; step < 16 && !MiningOpen(); ++step) {
      bool tapped = false;
      for (const char* way : {"ConsentAccept", "Disclaimer", "PopupButton2", "PopupButton1", "CustomizerSave",
                              "OfflineCollect", "PopupButton3"})
        if (CanTap(way)) {
          Tap(way);
          tapped = true;
          break;
        }
      if (!tapped) Do({"back"});
      Wait(step % 3 == 2 ? 6 : 1);  // a new player reads the disclaimer to its end
    }
    if (MiningOpen()) return;
    std::string shown;
    const json screen = Look();
    for (const char* group : {"controls", "labels"})
      for (const auto& item : screen[group])
        if (!item["covered"].get<bool>()) shown += " " + item["name"].get<std::string>() + " " + item.value("text", "");
    ADD_FAILURE() << "the player cannot get to mining; open on screen:" << shown;
  }

  std::map<std::string, PreferenceValue> stored_;

  bool MiningOpen() {
    const json screen = Look();
    for (const auto& control : screen["controls"])
      if (control["name"] == "MiningArea") return !control["covered"].get<bool>();
    return false;
  }

  void ExpectSaneAmounts() {
    for (const char* name : {"Balance", "VeriduviCount", "Income"}) {
      std::string text = Text(name);
      EXPECT_TRUE(ShowsAGoodAmount(text)) << name << " shows \"" << text << "\"";
    }
  }
};

TEST_F(BadSaves, EveryKeyAtOnceWithEachBadValue) {
  const std::vector<std::string> keys = EveryKey(true);
  ASSERT_GT(keys.size(), 500u);
  for (const BadValue& bad : BadValues()) {
    std::filesystem::remove_all(Options().data_dir);
    Restart();
    std::vector<std::pair<std::string, PreferenceValue>> values;
    for (const std::string& key : keys) values.emplace_back(key, bad.value);
    Store(values);
    StartsAndPlays(std::string("every key set to ") + bad.name);
  }
}

// One key alone spoils less, and reaches the paths that the others' defaults would have kept shut. The full run gives
// every key every value on its own; the short one spoils eight keys at a time, each with another value, so that
// every key meets one bad value and the values go round the keys.
TEST_F(BadSaves, KeysAFewAtATimeWithTheirOwnBadValues) {
  const char* mode = std::getenv("GLIMMERHOARD_BAD_SAVES");
  const bool each = mode && std::string(mode) == "each";
  const std::vector<std::string> keys = EveryKey(false);
  const std::vector<BadValue>& values = BadValues();
  const size_t group = each ? 1 : 8;
  for (size_t first = 0; first < keys.size(); first += group) {
    for (size_t v = 0; v < (each ? values.size() : 1); ++v) {
      std::vector<std::pair<std::string, PreferenceValue>> spoilt = {
          {"GHDAT_6", int32_t{0}}, {"GHDAT_27", int32_t{3}}, {"GHDAT_175", int32_t{1}}};
      std::string what;
      for (size_t k = first; k < std::min(keys.size(), first + group); ++k) {
        const BadValue& bad = values[each ? v : k % values.size()];
        spoilt.emplace_back(keys[k], bad.value);
        what += keys[k] + " set to " + bad.name + "; ";
      }
      std::filesystem::remove_all(Options().data_dir);
      Restart();
      Store(spoilt);
      StartsAndPlays(what);
      if (HasFatalFailure()) return;
    }
  }
}

// The two encrypted entries: the Veriduvi balance and the premium spins owned.
TEST_F(BadSaves, TheEncryptedEntriesReadAsTheirDefaultWhenTheyAreNotWhatWasWritten) {
  TaggedCodec codec(std::get<std::string_view>(EncryptedSettings::kEncryptionPassword.info.def));
  for (SaveKeys key : {SaveKeys::currentVeriduvi, SaveKeys::premiumSpinOwned}) {
    const std::string id = EncryptedSettings::SettingTagString(key);
    const std::vector<BadValue> bad = {
        {"a whole number", int32_t{5}},
        {"a text that is no entry", std::string("garbage")},
        {"an entry written for another key", codec.Encode(id + "0", TaggedKind::Long, 50)},
        {"a negative entry", codec.Encode(id, TaggedKind::Long, -40)},
        {"a huge entry", codec.Encode(id, TaggedKind::Long, std::numeric_limits<int64_t>::max())},
    };
    for (const BadValue& value : bad) {
      std::filesystem::remove_all(Options().data_dir);
      Restart();
      Store({{"GHDAT_6", int32_t{0}}, {"GHDAT_27", int32_t{3}}, {id, value.value}});
      StartsAndPlays(id + " set to " + value.name);
    }
  }
}

// What a failing disk or a careless hand leaves of the store file; its last good copy may be damaged as well.
TEST_F(BadSaves, ADamagedStoreFileStillStartsAGameThatPlays) {
  struct Damage {
    const char* name;
    void (*spoil)(const std::filesystem::path& file);
    bool backupToo;
  };
  const Damage damages[] = {
      {"cut to half its size",
       [](const auto& file) { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); }, false},
      {"cut to nothing", [](const auto& file) { std::filesystem::resize_file(file, 0); }, false},
      {"overwritten in its middle",
       [](const auto& file) {
         std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
         stream.seekp(static_cast<std::streamoff>(std::filesystem::file_size(file) / 2));
         for (int i = 0; i < 4096; ++i) stream.put(static_cast<char>(i * 37));
       },
       false},
      {"overwritten whole, its copy cut short",
       [](const auto& file) { std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(9000, 'x'); },
       true},
  };
  for (const Damage& damage : damages) {
    std::filesystem::remove_all(Options().data_dir);
    Restart();
    Store({{"GHDAT_6", int32_t{0}}, {"GHDAT_27", int32_t{3}}, {"GHDAT_215", SavedDouble(1234)}});
    Launch();
    ReachMining();
    Quit();  // a flush, and a last good copy beside it
    const std::filesystem::path folder = Options().data_dir;
    damage.spoil(folder / SqlitePreferencesStore::kFileName);
    if (damage.backupToo) std::filesystem::resize_file(folder / SqlitePreferencesStore::kBackupName, 1000);
    Restart();
    StartsAndPlays(std::string("the store ") + damage.name);
  }
}

}  // namespace
}  // namespace gh::play
