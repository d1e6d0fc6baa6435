// The save store: the one entry point through which the game reads and writes its saved state. MySettings turns a
// SaveKeys member, an era and, for per-row values, a row id into a preferences key, and encodes each kind of value
// on the preferences' ints, floats and texts. Its functions are static, as the game calls them from everywhere;
// they reach the running game's SaveStore, which owns the preferences and knows the current era.
#pragma once

#include "core/game_era.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/save_keys.h"

namespace gh {

class Clock;
class Preferences;
// none 0, Modern 1, Prehistoric 2, Futuretopia 3, Fantasy 4, end 5. Era none in a save call means the current era.

// The store of the running game.
class SaveStore {
 public:
  explicit SaveStore(std::unique_ptr<Preferences> prefs);
  ~SaveStore();

  Preferences& prefs() { return *_prefs; }

  // The era that era none stands for; the era manager keeps it current.
  GameEra currentEra;
  // Row id of the per-row keys; each caller sets it right before a per-row call, and nothing resets it.
  int dbID = 0;
  // Set by the developer's new-player mode: from then on nothing is saved until the game restarts.
  bool isSaveDisabled = false;

  // The store that MySettings reaches, or nothing when none is bound.
  static SaveStore* Current();

  // Makes a store the current one for its lifetime.
  class Binder {
   public:
    explicit Binder(SaveStore& store);
    ~Binder();
    Binder(const Binder&) = delete;
    Binder& operator=(const Binder&) = delete;

   private:
    SaveStore* _previous;
  };

 private:
  std::unique_ptr<Preferences> _prefs;
};

// A big integer of an older save layout, kept only so that old balances can be read and moved to doubles. It is
// stored as its minimal two's-complement bytes, least significant first.
class LegacyBigInteger {
 public:
  LegacyBigInteger() : _bytes{0} {}
  explicit LegacyBigInteger(int64_t value);
  // Empty bytes are zero.
  static LegacyBigInteger FromBytes(std::span<const uint8_t> bytes);

  const std::vector<uint8_t>& ToByteArray() const { return _bytes; }
  bool IsZero() const { return _bytes.size() == 1 && _bytes[0] == 0; }
  bool IsNegative() const { return _bytes.back() & 0x80; }
  std::string ToString() const;  // decimal

  bool operator==(const LegacyBigInteger&) const = default;

 private:
  std::vector<uint8_t> _bytes;
};

// How older saves keep dates in a long: 100 ns ticks since 0001-01-01 in bits 0-61, the kind in bits 62-63. A
// local date holds the ticks of the same instant in UTC and turns back into local time when read.
enum class DateKind { Unspecified = 0, Utc = 1, Local = 2 };

struct SavedDate {
  int64_t ticks = 0;  // in the date's own clock: local ticks for a local date
  DateKind kind = DateKind::Unspecified;
};

class MySettings {
 public:
  static constexpr std::string_view prefixString = "GHDAT_";
  static constexpr std::string_view _CloudSavePrefix = "ZIDoze";

  static int& dbID();
  static bool isSaveDisabled();

  static void Save(SaveKeys key, int val);
  static void Save(SaveKeys key, bool val);
  static void Save(SaveKeys key, float val);
  static void Save(SaveKeys key, std::string_view val);
  static void Save(SaveKeys key, const char* val) { Save(key, std::string_view(val)); }
  static void Save(SaveKeys key, int64_t val);
  static void Save(SaveKeys key, double val, GameEra era);
  static void Save(SaveKeys key, const LegacyBigInteger& val);
  static void SaveEra(SaveKeys key, int val, GameEra era);

  static bool Load(SaveKeys key, bool def);
  static int Load(SaveKeys key, int def, GameEra era = GameEra{});
  static int LoadEra(SaveKeys key, int def, GameEra era) { return Load(key, def, era); }
  static float Load(SaveKeys key, float def);
  static std::string Load(SaveKeys key, std::string_view def);
  static std::string Load(SaveKeys key, const char* def) { return Load(key, std::string_view(def)); }
  static int64_t Load(SaveKeys key, int64_t def, GameEra era = GameEra{});
  static int64_t LoadEra(SaveKeys key, int64_t def, GameEra era) { return Load(key, def, era); }
  static double Load(SaveKeys key, double def, GameEra era = GameEra{});
  static LegacyBigInteger LegacyLoadBigInt(SaveKeys key, const LegacyBigInteger& def, GameEra era = GameEra{});

  static void Delete(SaveKeys key, GameEra land = GameEra{});
  static bool HasKey(SaveKeys key);
  static void SaveToDisk();
  static void DisableSaving();

  static std::string GetKeyString(SaveKeys sk, GameEra era = GameEra{});
  static bool IsKeyEraSpecific(SaveKeys sk);

  static int LoadMigratePP(std::string_view oldKey, SaveKeys skNew, int def);
  static void MigrateBigIntToDouble(SaveKeys oldKey, SaveKeys newKey, GameEra land);

  // ---- The cloud snapshot: every era's travelling keys as one JSON object from preference key to value text ----
  enum class SaveKeyType : int32_t {
    Integer = 0,
    BigInteger = 1,
    Double = 2,
    Float = 3,
    String = 4,
    Encrypted = 5,
    Skip = 6,
    Unknown = 7
  };
  // How a key travels in a snapshot; Unknown (with an error line) for a number outside the enum.
  static SaveKeyType GetSaveKeyType(SaveKeys sk);
  // Saves the balances and every row of the era, then packs the snapshot's UTF-8 bytes.
  static std::string CloudCreateSave();
  // Applies a snapshot over the local values and reloads the game. aDone is called once, after the reload: with
  // nothing when it worked, else with the error text, and then every value is as it was before.
  static void OnCloudDataLoaded(const std::string& data, std::function<void(std::optional<std::string>)> aDone);
  static void CloudItemAdd(SaveKeys sk, nlohmann::ordered_json& dict, GameEra era);
  // What a restore overwrites is remembered in the journal, so that a failed one can be undone.
  class CloudJournal;
  static void CloudItemLoad(const nlohmann::json& table, SaveKeys sk, GameEra eraLoad, CloudJournal* journal = nullptr);
  // "ZIDoze{slot}_{install id}": three slots, moving on at most once an hour.
  static std::string CloudGetSaveSlotName(bool bManual);
  // Whether a restore may start now (at most one per 8 hours of up-time); tells the player when it may not.
  static bool CloudRestoreTimerCheck();
  static void CloudRestoreTimerReset();
  // Snapshot floats: "." always, and "," also accepted on reading.
  static std::string FloatText(float value);
  static std::optional<float> ParseFloat(std::string_view text);
  static std::optional<int64_t> ParseInteger(std::string_view text);

  // The long form of a date and back; the clock gives the time zone of local dates.
  static int64_t DateToBinary(SavedDate date, const Clock& clock);
  static SavedDate DateFromBinary(int64_t binary, const Clock& clock);
};

}  // namespace gh
