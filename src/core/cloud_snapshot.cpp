// The save store's two ends of the cloud backup: packing every era's travelling keys into one snapshot, and applying
// a downloaded one over the local values. A restore merges (keys missing from the snapshot keep their local values,
// except four that are cleared) and is all or nothing: every value it writes is journalled first, so a restore that
// fails anywhere, the reload included, puts the store back as it was.
#include <array>
#include <charconv>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/crash_reports.h"
#include "core/d.h"
#include "core/encrypted_settings.h"
#include "core/game_vars.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/platform_host.h"
#include "core/platform_time_source.h"
#include "core/quorvel.h"
#include "data/achievements/db_achievements.h"
#include "data/investments/db_investments.h"
#include "data/room_items/db_room_upgrades.h"
#include "engine/base/composite_format.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace gh {

using nlohmann::json;
using nlohmann::ordered_json;
using Type = MySettings::SaveKeyType;

namespace {

// Modern comes first and carries the keys that are not split by era; the other passes add only
// era-specific ones.
constexpr GameEra kEras[] = {GameEra::Modern, GameEra::Prehistoric, GameEra::Futuretopia, GameEra::Fantasy};
// Key numbers run from 0 to 224. The passes over all keys and the range check in GetSaveKeyType
// share this count, so a key numbered beyond it is not backed up until the count grows and the key
// gets a type below.
constexpr int kKeyCount = 225;

// The type lists must stay in ascending order, because In does a binary search; a number out of
// place could be missed and its key taken for Skip.
constexpr std::array<int, 138> kInteger{
    2,   6,   7,   8,   14,  15,  16,  21,  22,  23,  27,  28,  30,  31,  32,  35,  36,  37,  38,  39,  40,  44,  45,
    46,  47,  48,  49,  50,  51,  52,  53,  54,  55,  57,  58,  59,  62,  63,  64,  65,  66,  68,  71,  72,  73,  74,
    77,  78,  80,  81,  82,  83,  84,  85,  86,  97,  100, 102, 103, 108, 109, 111, 112, 113, 114, 115, 116, 117, 118,
    119, 120, 124, 126, 127, 128, 129, 130, 131, 132, 133, 139, 141, 142, 144, 145, 146, 150, 151, 152, 153, 154, 155,
    156, 157, 158, 159, 160, 161, 162, 163, 164, 166, 167, 168, 169, 170, 171, 173, 174, 175, 176, 177, 178, 179, 180,
    181, 183, 184, 185, 186, 190, 196, 197, 198, 200, 201, 202, 203, 208, 209, 210, 211, 213, 219, 220, 221, 222, 224};
constexpr std::array<int, 13> kFloat{17, 20, 61, 67, 79, 125, 140, 191, 192, 193, 194, 195, 199};
constexpr std::array<int, 36> kString{0,   10,  18,  19,  24,  25,  26,  33,  60,  70,  88,  89,
                                      90,  91,  92,  93,  110, 137, 143, 148, 149, 172, 182, 187,
                                      188, 189, 204, 205, 206, 207, 212, 214, 215, 216, 217, 218};

template <size_t N>
bool In(const std::array<int, N>& list, int n) {
  return std::binary_search(list.begin(), list.end(), n);
}

// Missing from a snapshot, these are cleared rather than kept: a restored game must not keep this device's
// reimbursement or calendar state.
bool ClearedWhenMissing(SaveKeys sk) {
  return sk == SaveKeys::offlineIAPReimbursed || sk == SaveKeys::EventCalendarLastRewarded ||
         sk == SaveKeys::EventCalendarCount || sk == SaveKeys::EventCalendarLastEvent;
}

Preferences* Prefs() {
  SaveStore* store = SaveStore::Current();
  return store ? &store->prefs() : nullptr;
}

const Clock* PlatformClock() {
  PlatformHost* host = PlatformHost::InstanceIfAny();
  return host ? &host->platform().clock() : nullptr;
}

// Without a platform this is tick 0 rather than an error, so callers still get a date they can
// subtract.
DateTime LocalNow() {
  const Clock* clock = PlatformClock();
  return clock ? PlatformTimeSource::FromEpochMicros(clock->LocalNow().time_since_epoch().count()) : DateTime{};
}

void SaveLocalDate(SaveKeys key, DateTime when) {
  if (const Clock* clock = PlatformClock())
    MySettings::Save(key, MySettings::DateToBinary({when.Ticks(), DateKind::Local}, *clock));
}

// A key that was never saved loads as 0, which is returned as no date instead of a real one. A
// missing platform clock gives the same result.
std::optional<DateTime> LoadLocalDate(SaveKeys key) {
  const Clock* clock = PlatformClock();
  const int64_t binary = MySettings::Load(key, int64_t{0});
  if (!clock || binary == 0) return std::nullopt;
  return DateTime::FromTicks(MySettings::DateFromBinary(binary, *clock).ticks);
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

// What a restore has overwritten: each key's value before its first write, to be put back when the restore fails.
class MySettings::CloudJournal {
 public:
  // Must run before the write it guards. Later calls for the same key change nothing, since by
  // then the store holds the restore's own value. An absent key is noted as an empty optional,
  // which tells Undo to delete it.
  void Remember(const std::string& key) {
    Preferences* prefs = Prefs();
    if (!prefs || before_.contains(key)) return;
    const PreferenceValue* value = prefs->Find(key);
    before_[key] = value ? std::optional<PreferenceValue>(*value) : std::nullopt;
  }
  void RememberEncrypted(SaveKeys key, EncryptedSettings& encrypted) {
    if (encryptedBefore_.contains(key)) return;
    // A default of INT64_MIN tells an absent setting from a stored 0, so Undo can delete the one
    // and rewrite the other.
    constexpr int64_t kAbsent = INT64_MIN;
    const int64_t value = encrypted.SettingLoadPrefsEnc(key, kAbsent);
    encryptedBefore_[key] = value == kAbsent ? std::nullopt : std::optional<int64_t>(value);
  }
  void Undo(EncryptedSettings* encrypted) {
    if (Preferences* prefs = Prefs()) {
      for (const auto& [key, value] : before_) {
        if (value)
          prefs->Set(key, *value);
        else
          prefs->DeleteKey(key);
      }
    }
    // A null argument is enough when there is no PanelMain, because CloudItemLoad writes and
    // remembers no encrypted value without one. premiumSpinOwned goes back through the int
    // overload, the way CloudItemLoad wrote it.
    if (encrypted) {
      for (const auto& [key, value] : encryptedBefore_) {
        if (!value)
          encrypted->SettingDelete(key);
        else if (key == SaveKeys::premiumSpinOwned)
          encrypted->SettingSavePrefsEnc(key, static_cast<int>(*value));
        else
          encrypted->SettingSavePrefsEnc(key, *value);
      }
    }
  }

 private:
  std::map<std::string, std::optional<PreferenceValue>> before_;
  std::map<SaveKeys, std::optional<int64_t>> encryptedBefore_;
};

// A number outside the range gives Unknown and an error line, while a key that is simply not
// backed up gives Skip, which the cloud code passes over without a log line.
MySettings::SaveKeyType MySettings::GetSaveKeyType(SaveKeys sk) {
  const int n = static_cast<int>(sk);
  if (n < 0 || n >= kKeyCount) {
    D::LogE("GetSaveKeyType unhandled key {0}", n);
    return Type::Unknown;
  }
  if (In(kInteger, n)) return Type::Integer;
  if (In(kFloat, n)) return Type::Float;
  if (In(kString, n)) return Type::String;
  // These two are read and written through EncryptedSettings, so they have a type of their own.
  if (n == 1 || n == 101) return Type::Encrypted;
  return Type::Skip;
}

// Writes at most seven significant digits with a point whatever the device's locale: 0.1f becomes
// "0.1", and 1234567.875f becomes "1234568".
std::string MySettings::FloatText(float value) {
  std::array<char, 32> buffer{};
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 7);
  return error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

// Accepts a decimal comma as well as a point, so "1,5" gives 1.5. The whole text must be a number:
// "1,234.5" turns into "1.234.5", parsing stops at the second point, and the result is empty.
std::optional<float> MySettings::ParseFloat(std::string_view text) {
  std::string normal(Trimmed(text));
  for (char& c : normal)
    if (c == ',') c = '.';
  // from_chars does not take a leading plus sign, so it is removed first.
  if (!normal.empty() && normal.front() == '+') normal.erase(0, 1);
  float value = 0;
  auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  if (normal.empty() || error != std::errc() || end != normal.data() + normal.size()) return std::nullopt;
  return value;
}

// Takes surrounding blanks and a plus sign, so " +42 " gives 42. Empty text, a remainder as in
// "12.0", or a number beyond 64 bits gives no value, and the caller then keeps what it has.
std::optional<int64_t> MySettings::ParseInteger(std::string_view text) {
  text = Trimmed(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Adds one key to the snapshot as text, whatever its type, which is the form CloudItemLoad expects
// back. A key whose stored value has another type than GetSaveKeyType says is left out like an
// absent one.
void MySettings::CloudItemAdd(SaveKeys sk, ordered_json& dict, GameEra era) {
  const std::string key = GetKeyString(sk, era);
  // Keys shared by all eras are taken in the Modern pass only.
  if (era != GameEra::Modern && !IsKeyEraSpecific(sk)) return;
  Preferences* prefs = Prefs();
  if (!prefs) return;
  const PreferenceValue* stored = prefs->Find(key);
  std::string text;
  switch (const Type type = GetSaveKeyType(sk)) {
    case Type::Integer:
      if (const auto* value = stored ? std::get_if<int32_t>(stored) : nullptr) text = std::to_string(*value);
      break;
    case Type::Float:
      if (const auto* value = stored ? std::get_if<float>(stored) : nullptr) text = FloatText(*value);
      break;
    case Type::String:
      if (const auto* value = stored ? std::get_if<std::string>(stored) : nullptr) text = *value;
      break;
    case Type::Encrypted: {
      PanelMain* main = PanelMain::InstanceIfAny();
      if (!main) return;
      // The spin count is read from the encrypted settings, the other value from the running game.
      // Neither text can be empty, so a 0 travels as "0" and overwrites the local value on
      // restore.
      text = sk == SaveKeys::premiumSpinOwned
                 ? std::to_string(main->encryptedSettings().SettingLoadPrefsEnc(SaveKeys::premiumSpinOwned, 0))
                 : std::to_string(main->_currentVeriduvi);
      break;
    }
    case Type::Skip:
      return;
    default:
      D::LogW("CloudAdd unhandled SaveKeyType {0}, skipping", static_cast<int>(type));
      return;
  }
  // The first value under a name wins; a second one is logged and dropped.
  if (dict.contains(key)) {
    D::LogW("CloudAdd already contains key {0}, skipping", key);
    return;
  }
  // An absent key or an empty string is left out, so a restore treats both as missing.
  if (!text.empty()) dict[key] = text;
}

namespace {

// The per-row keys of every table, in the snapshot's order; per key, the era it is read or written in.
template <class Visit>
void WalkRows(Visit visit) {
  for (const auto& row : DB_Investments::Instance().Rows) {
    // visit receives only the key and the era, so the row reaches GetKeyString through the shared
    // dbID(). It must be set before the row's first visit, and it still holds the last row's id
    // when the walk ends.
    MySettings::dbID() = row._ID;
    for (SaveKeys sk : {SaveKeys::DBInvestmentQty, SaveKeys::DBInvestmentOfflineLevel, SaveKeys::DBInvestmentPrice})
      visit(sk, GameEra::Modern);
  }
  for (const auto& row : DB_RoomUpgrades::Instance().Rows) {
    MySettings::dbID() = row._ID;
    visit(SaveKeys::DBUpgradeUnlocked, GameEra::Modern);
    if (row._Level <= -500) {
      // Seasonal items and the welcome pack are placed per era.
      visit(SaveKeys::DBEventItemAlerted, GameEra::Modern);
      // These rows use the per-era keys for all four eras, Modern included, while ordinary rows
      // use the plain pair once.
      for (GameEra era : kEras) {
        visit(SaveKeys::DBUpgradeActiveEra, era);
        visit(SaveKeys::DBUpgradeHiddenEra, era);
      }
    } else {
      visit(SaveKeys::DBUpgradeActive, GameEra::Modern);
      visit(SaveKeys::DBUpgradeHidden, GameEra::Modern);
    }
  }
  for (const auto& row : DB_Achievements::Instance().Rows) {
    MySettings::dbID() = row._ID;
    for (SaveKeys sk : {SaveKeys::achvUnlocked, SaveKeys::achvTierUnlocked, SaveKeys::achvAlertOn})
      visit(sk, GameEra::Modern);
  }
}

}  // namespace

// Saves the running game into the store, then reads the store back key by key: first the plain
// keys for each era, then the rows. Without a PanelMain the snapshot holds what was last saved,
// without the encrypted values.
std::string MySettings::CloudCreateSave() {
  if (PanelMain* main = PanelMain::InstanceIfAny()) {
    // The balances first: the periodic save may be up to a minute old, and the rows must match them.
    main->SettingsBalanceSave();
    main->SettingsDBSaveAll();
  }
  ordered_json dict = ordered_json::object();
  // An earlier row walk leaves its last id in dbID(), so it is reset before the keys that belong
  // to no row are named.
  dbID() = -1;
  for (GameEra era : kEras)
    for (int n = 0; n < kKeyCount; ++n) CloudItemAdd(static_cast<SaveKeys>(n), dict, era);
  WalkRows([&](SaveKeys sk, GameEra era) { CloudItemAdd(sk, dict, era); });
  return dict.dump();
}

// The counterpart of CloudItemAdd, with the same key names and the same era rule. Text that does
// not parse leaves the local value as it is. The table is only read, and each overwritten value
// goes to the journal first when one is given.
void MySettings::CloudItemLoad(const json& table, SaveKeys sk, GameEra eraLoad, CloudJournal* journal) {
  const std::string key = GetKeyString(sk, eraLoad);
  if (eraLoad != GameEra::Modern && !IsKeyEraSpecific(sk)) return;
  const Type type = GetSaveKeyType(sk);
  if (type == Type::Skip) return;
  Preferences* prefs = Prefs();
  if (!prefs) return;
  auto member = table.find(key);
  // Values travel as strings, so a bare JSON number counts as missing too.
  if (member == table.end() || !member->is_string()) {
    if (ClearedWhenMissing(sk)) {
      D::LogW("CloudLoadItem null key {0} ({1}) DELETING LOCAL", key, EnumName(sk));
      if (journal) journal->Remember(key);
      prefs->DeleteKey(key);
    }
    return;
  }
  const std::string& text = member->get_ref<const std::string&>();
  switch (type) {
    case Type::Integer:
      // The stored type is 32 bits wide: "3000000000" parses as a 64-bit number but is over
      // 2147483647, so it is ignored rather than cut down.
      if (std::optional<int64_t> value = ParseInteger(text); value && *value >= INT32_MIN && *value <= INT32_MAX) {
        if (journal) journal->Remember(key);
        prefs->SetInt(key, static_cast<int32_t>(*value));
      }
      break;
    case Type::Float:
      if (std::optional<float> value = ParseFloat(text)) {
        if (journal) journal->Remember(key);
        prefs->SetFloat(key, *value);
      }
      break;
    case Type::String:
      if (journal) journal->Remember(key);
      prefs->SetString(key, text);
      break;
    case Type::Encrypted: {
      PanelMain* main = PanelMain::InstanceIfAny();
      std::optional<int64_t> value = ParseInteger(text);
      if (!main || !value) break;
      EncryptedSettings& encrypted = main->encryptedSettings();
      // Remembered before the range check below; if that check then refuses the value, undoing
      // merely writes the old one again.
      if (journal) journal->RememberEncrypted(sk, encrypted);
      if (sk == SaveKeys::premiumSpinOwned) {
        if (*value >= INT32_MIN && *value <= INT32_MAX) encrypted.SettingSavePrefsEnc(sk, static_cast<int>(*value));
      } else {
        encrypted.SettingSavePrefsEnc(sk, *value);
      }
      break;
    }
    default:
      D::LogW("CloudAdd unhandled SaveKeyType {0}, skipping", static_cast<int>(type));
      break;
  }
}

// Checks the text, writes the values, makes the running game reload them, and only then saves to
// disk. The callback gets an error text on failure and an empty optional on success.
void MySettings::OnCloudDataLoaded(const std::string& data, std::function<void(std::optional<std::string>)> aDone) {
  // The callback may be empty, so each way out goes through this wrapper.
  auto done = [&aDone](std::optional<std::string> error) {
    if (aDone) aDone(std::move(error));
  };
  D::LogD("OnCloudDataLoaded size {0}", data.size());
  // With exceptions turned off, broken JSON gives a discarded value. It is not an object, so the
  // check below catches it along with valid JSON of another kind, before anything is written.
  json table = json::parse(data, nullptr, false);
  if (!table.is_object()) {
    D::LogE("OnCloudDataLoaded : Couldn't cast/load json hashtable:\n{0}", data);
    done("Invalid or corrupt data returned from cloud: 1");
    return;
  }
  PanelMain* main = PanelMain::InstanceIfAny();
  // Declared outside the try block so that the handler can still reach it.
  CloudJournal journal;
  try {
    // Reset for the same reason as in CloudCreateSave: the names must match those the snapshot was
    // made with.
    dbID() = -1;
    for (GameEra era : kEras) {
      D::LogD("OnCloudDataLoaded Load Era: {0}", EnumName(era));
      for (int n = 0; n < kKeyCount; ++n) CloudItemLoad(table, static_cast<SaveKeys>(n), era, &journal);
    }
    WalkRows([&](SaveKeys sk, GameEra era) { CloudItemLoad(table, sk, era, &journal); });
    // Inside the try block on purpose: if the game cannot load the restored values, the restore
    // counts as failed and is undone.
    if (main) main->OnCloudRestored();
  } catch (const std::exception& error) {
    ReportCrash("OnCloudDataLoaded", error.what());
    D::LogD("OnCloudDataLoaded Exception: {0}", error.what());
    // Nothing of a failed restore stays: the old values come back, and the game shows them again.
    journal.Undo(main ? &main->encryptedSettings() : nullptr);
    // This reload can throw as well. Catching it here makes sure the caller still hears about the
    // first error.
    try {
      if (main) main->OnCloudRestored();
    } catch (const std::exception& again) {
      D::LogE("OnCloudDataLoaded: reloading the previous game failed too: {0}", again.what());
    }
    done(std::string(error.what()));
    return;
  }
  // Reached only once the game has taken the values, so a restore that failed is not saved from
  // here.
  SaveToDisk();
  done(std::nullopt);
}

// Builds the name from the prefix, a slot from 1 to 3 and the install's number. Slot 2 of install
// 417 gives the prefix followed by "2_417". Calling it can change the saved slot, so it is more
// than a getter.
std::string MySettings::CloudGetSaveSlotName(bool) {
  int slot = Load(SaveKeys::cloudLastSlotUsed, 1);
  if (slot < 1 || slot > 3) slot = 1;
  const DateTime now = LocalNow();
  std::optional<DateTime> last = LoadLocalDate(SaveKeys::cloudLastSlotSwitch);
  // The first call only starts the hour and keeps the current slot.
  if (!last) {
    last = now;
    SaveLocalDate(SaveKeys::cloudLastSlotSwitch, now);
  }
  // The slot moves one step however long the gap was: after a whole day slot 1 becomes 2, and 3
  // wraps to 1. If the clock was set back, the difference is negative and the slot stays until the
  // time catches up.
  if ((now - *last).TotalHours() >= 1) {
    slot = slot + 1 >= 4 ? 1 : slot + 1;
    D::LogD("Switching Slots to {0}", slot);
    Save(SaveKeys::cloudLastSlotUsed, slot);
    SaveLocalDate(SaveKeys::cloudLastSlotSwitch, now);
  }
  int id = Load(SaveKeys::cloudInstallID, 0);
  // Drawn once and then saved, so later names keep the same number; 0 stands for not drawn yet.
  if (id <= 0) {
    PanelMain* main = PanelMain::InstanceIfAny();
    id = main ? main->DrawInt(1, 9999) : 1;
    Save(SaveKeys::cloudInstallID, id);
  }
  return Format("{0}{1}_{2}", _CloudSavePrefix, slot, id);
}

// Starts the wait between restores from the present uptime, which is measured in seconds and does
// not come from the calendar clock.
void MySettings::CloudRestoreTimerReset() {
  PanelMain* main = PanelMain::InstanceIfAny();
  Save(SaveKeys::cloudLastRestoreUptime, main ? main->GetUpTimeSeconds() : int64_t{0});
}

// Says whether a restore may go ahead, and shows a popup when it is too soon. A check that passes
// does not start a new wait; CloudRestoreTimerReset does that.
bool MySettings::CloudRestoreTimerCheck() {
  PanelMain* main = PanelMain::InstanceIfAny();
  const int64_t last = Load(SaveKeys::cloudLastRestoreUptime, int64_t{0});
  const int64_t now = main ? main->GetUpTimeSeconds() : 0;
  int64_t passed = now - last;
  D::LogD("CloudRestoreTimerCheck Seconds Passed: {0}", passed);
  // The saved uptime can be ahead of the present one: 5000 saved and 100 now gives -4900. The wait
  // then starts again from now and counts as just begun.
  if (passed < 0) {
    CloudRestoreTimerReset();
    passed = 0;
  }
  // Zero means that no restore has been timed yet. This looks at the value read at the top, not at
  // one just written by the reset.
  if (last <= 0) return true;
  const int64_t limit = int64_t{GameVars::HoursPerCloudRestore} * 3600;
  if (passed >= limit) return true;
  const bool debug = GameVars::Switches().DebugMode || GameVars::Switches().DebugMenu;
  PopupRequest popup{.style = "Phone", .button2 = "OK!"};
  // With a limit of 3600 seconds and 3000 passed, the player is told to wait 600 seconds. In debug
  // mode the popup appears as well, but the restore is allowed.
  popup.text = debug
                   ? Format("Debug mode is skipping restore timer check.\n\n(Seconds Passed: {0} < {1})", passed, limit)
                   : Format("It's too soon since your last restore.\n\nPlease try again in:\n{0}",
                            Quorvel::TimeSpanString(TimeSpan::FromSeconds(double(limit - passed))));
  if (main) main->neighbours().ShowPopup(std::move(popup));
  return debug;
}

}  // namespace gh
