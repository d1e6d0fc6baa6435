/*
 * Maps the game's save calls onto the preferences of the store bound to the current thread. A call
 * fetches them through Prefs(), gets its key text from GetKeyString, then reads or writes a number
 * or a text; with no store bound, saves do nothing and loads return their default. Values of 8
 * bytes and old big integers are kept as Base64 of little-endian bytes. A store must be bound
 * before the first call, and dbID set before a call on a per-row key.
 */
#include "core/my_settings.h"

#include "core/d.h"
#include "core/gh_size.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>

#include "engine/base/log.h"
#include "platform/base64.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace gh {

namespace {

constexpr GameEra kEraNone{0};
constexpr GameEra kEraModern{1};

// A binding counts only on the thread that made it; another thread finds null here until it binds
// a store itself.
thread_local SaveStore* t_current = nullptr;

Preferences* Prefs() {
  SaveStore* store = SaveStore::Current();
  if (!store) {
    WriteLog(LogLevel::Error, "MySettings: no save store is running, the call does nothing");
    return nullptr;
  }
  return &store->prefs();
}

int KeyNumber(SaveKeys key) { return static_cast<int>(key); }

// Shifting fixes the byte order whatever the machine's own is, and EightBytesOf reverses it. The
// double 1.0 has the bits 0x3FF0000000000000, so its bytes are six zeros, F0 and 3F, and its text
// is AAAAAAAA8D8=.
std::string EightBytesText(uint64_t bits) {
  std::array<uint8_t, 8> bytes{};
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
  return Base64Encode(bytes);
}

// The stored text's first 8 bytes, little-endian; nothing when the text is missing, not Base64 or too short.
std::optional<uint64_t> EightBytesOf(SaveKeys key, GameEra era) {
  Preferences* prefs = Prefs();
  if (!prefs) return std::nullopt;
  const PreferenceValue* stored = prefs->Find(MySettings::GetKeyString(key, era));
  // An entry of another type under the key, such as an int, counts as missing.
  const std::string* text = stored ? std::get_if<std::string>(stored) : nullptr;
  if (!text) return std::nullopt;
  std::optional<std::vector<uint8_t>> bytes = Base64Decode(*text);
  if (!bytes || bytes->size() < 8) return std::nullopt;
  uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>((*bytes)[i]) << (8 * i);
  return bits;
}

// The era-specific keys hold one value per era.
constexpr std::array<int, 39> kEraSpecific{0,   2,   5,   9,   28,  29,  30,  31,  32,  33,  57,  58,  59,
                                           60,  61,  62,  73,  74,  88,  90,  91,  94,  98,  100, 102, 116,
                                           137, 140, 143, 158, 159, 185, 208, 209, 210, 211, 215, 216, 217};

// The middle part of a per-row key; an empty result means that the key has no row.
std::string_view RowForm(int n) {
  switch (n) {
    case 108:
    case 109:
    case 110:
    case 218:
      return "DBI_";
    case 111:
    case 112:
    case 113:
    case 162:
    case 158:
    case 159:
      return "DBU_";
    case 118:
    case 119:
    case 120:
      return "ACHV_";
    default:
      return {};
  }
}

}  // namespace

// --- SaveStore ---

SaveStore::SaveStore(std::unique_ptr<Preferences> prefs) : currentEra(kEraModern), _prefs(std::move(prefs)) {}

// Defined here because the header only declares Preferences, and unique_ptr needs the full type to
// delete it.
SaveStore::~SaveStore() = default;

SaveStore* SaveStore::Current() { return t_current; }

// Binders nest: each puts back the store it found, so they must end in reverse order, as scoped
// locals do. The store must outlive its binder.
SaveStore::Binder::Binder(SaveStore& store) : _previous(t_current) { t_current = &store; }

SaveStore::Binder::~Binder() { t_current = _previous; }

// --- LegacyBigInteger ---

LegacyBigInteger::LegacyBigInteger(int64_t value) {
  std::array<uint8_t, 8> bytes{};
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i));
  *this = FromBytes(bytes);
}

// IsZero and operator== look at the bytes directly, so each number needs a single form. 05 00
// becomes 05 and FF FF becomes FF, which is -1, but 80 00 stays, since a lone 80 would read as
// -128.
LegacyBigInteger LegacyBigInteger::FromBytes(std::span<const uint8_t> bytes) {
  LegacyBigInteger number;
  if (bytes.empty()) return number;
  number._bytes.assign(bytes.begin(), bytes.end());
  std::vector<uint8_t>& b = number._bytes;
  // Minimal form: a top byte that only repeats the sign of the one below goes.
  while (b.size() > 1 &&
         ((b.back() == 0x00 && !(b[b.size() - 2] & 0x80)) || (b.back() == 0xff && (b[b.size() - 2] & 0x80)))) {
    b.pop_back();
  }
  return number;
}

// Divides by ten until nothing is left, collecting digits lowest first. 300 has the bytes 2C 01:
// the passes leave 30, 3 and 0 with remainders 0, 0 and 3, and the reversal turns 003 into 300.
std::string LegacyBigInteger::ToString() const {
  std::vector<uint8_t> magnitude = _bytes;
  bool negative = IsNegative();
  if (negative) {  // two's complement: invert and add one
    // The result is read as unsigned, so the lowest value needs no extra byte: 80, which is -128,
    // inverts to 7F, and adding one gives 80 again, now 128.
    unsigned carry = 1;
    for (uint8_t& byte : magnitude) {
      unsigned sum = static_cast<uint8_t>(~byte) + carry;
      byte = static_cast<uint8_t>(sum);
      carry = sum >> 8;
    }
  }
  std::string digits;
  while (std::any_of(magnitude.begin(), magnitude.end(), [](uint8_t byte) { return byte != 0; })) {
    unsigned remainder = 0;
    for (auto byte = magnitude.rbegin(); byte != magnitude.rend(); ++byte) {
      // The remainder is at most 9, so value is at most 2559 and a tenth of it, 255, still fits
      // the byte.
      unsigned value = (remainder << 8) | *byte;
      *byte = static_cast<uint8_t>(value / 10);
      remainder = value % 10;
    }
    digits.push_back(static_cast<char>('0' + remainder));
  }
  if (digits.empty()) digits = "0";
  if (negative) digits.push_back('-');
  std::reverse(digits.begin(), digits.end());
  return digits;
}

// --- MySettings ---

int& MySettings::dbID() {
  static thread_local int unbound = 0;  // only reached when no store runs, and then read by nothing
  SaveStore* store = SaveStore::Current();
  return store ? store->dbID : unbound;
}

bool MySettings::isSaveDisabled() {
  SaveStore* store = SaveStore::Current();
  return store && store->isSaveDisabled;
}

// With row 7 and era 2, key 111 gives GHDAT_DBU_7-111, key 158 gives GHDAT_DBU_7-E2-158 and key 5
// gives GHDAT_E2-5; in era 1 key 5 is plain GHDAT_5. Saved values are found by these texts, so a
// changed form loses sight of existing saves.
std::string MySettings::GetKeyString(SaveKeys sk, GameEra era) {
  SaveStore* store = SaveStore::Current();
  if (store && store->isSaveDisabled) {
    D::Log("SaveDisabled key={0}", EnumName(sk));
    // While saving is off, all keys become this one, emptied at each call: a load finds nothing
    // and returns its default, and a save leaves the real keys alone.
    store->prefs().DeleteKey("SaveDisabled");
    return "SaveDisabled";
  }
  if (era == kEraNone) era = store ? store->currentEra : kEraModern;
  int n = KeyNumber(sk);
  std::string prefix(prefixString);
  int row = store ? store->dbID : 0;
  if (std::string_view form = RowForm(n); !form.empty()) {
    std::string key = prefix + std::string(form) + std::to_string(row) + "-";
    if (n == 158 || n == 159) key += "E" + std::to_string(static_cast<int>(era)) + "-";
    return key + std::to_string(n);
  }
  if (era != kEraModern && IsKeyEraSpecific(sk)) {
    return prefix + "E" + std::to_string(static_cast<int>(era)) + "-" + std::to_string(n);
  }
  return prefix + std::to_string(n);
}

bool MySettings::IsKeyEraSpecific(SaveKeys sk) {
  // The binary search needs kEraSpecific in ascending order; a number inserted out of place could
  // be missed.
  return std::binary_search(kEraSpecific.begin(), kEraSpecific.end(), KeyNumber(sk));
}

void MySettings::Save(SaveKeys key, int val) {
  if (Preferences* prefs = Prefs()) prefs->SetInt(GetKeyString(key, kEraNone), val);
}

void MySettings::Save(SaveKeys key, bool val) { Save(key, val ? 1 : 0); }

void MySettings::Save(SaveKeys key, float val) {
  if (Preferences* prefs = Prefs()) prefs->SetFloat(GetKeyString(key, kEraNone), val);
}

void MySettings::Save(SaveKeys key, std::string_view val) {
  if (Preferences* prefs = Prefs()) prefs->SetString(GetKeyString(key, kEraNone), val);
}

void MySettings::Save(SaveKeys key, int64_t val) {
  if (Preferences* prefs = Prefs()) prefs->SetString(GetKeyString(key, kEraNone), EightBytesText(val));
}

void MySettings::Save(SaveKeys key, double val, GameEra era) {
  if (Preferences* prefs = Prefs()) {
    // The bit pattern is stored rather than decimal text, so the same double comes back exactly.
    prefs->SetString(GetKeyString(key, era), EightBytesText(std::bit_cast<uint64_t>(val)));
  }
}

void MySettings::Save(SaveKeys key, const LegacyBigInteger& val) {
  if (Preferences* prefs = Prefs()) prefs->SetString(GetKeyString(key, kEraNone), Base64Encode(val.ToByteArray()));
}

void MySettings::SaveEra(SaveKeys key, int val, GameEra era) {
  if (Preferences* prefs = Prefs()) prefs->SetInt(GetKeyString(key, era), val);
}

bool MySettings::Load(SaveKeys key, bool def) { return Load(key, def ? 1 : 0, kEraNone) != 0; }

int MySettings::Load(SaveKeys key, int def, GameEra era) {
  Preferences* prefs = Prefs();
  return prefs ? prefs->GetInt(GetKeyString(key, era), def) : def;
}

float MySettings::Load(SaveKeys key, float def) {
  Preferences* prefs = Prefs();
  return prefs ? prefs->GetFloat(GetKeyString(key, kEraNone), def) : def;
}

std::string MySettings::Load(SaveKeys key, std::string_view def) {
  Preferences* prefs = Prefs();
  return prefs ? prefs->GetString(GetKeyString(key, kEraNone), def) : std::string(def);
}

int64_t MySettings::Load(SaveKeys key, int64_t def, GameEra era) {
  std::optional<uint64_t> bits = EightBytesOf(key, era);
  return bits ? static_cast<int64_t>(*bits) : def;
}

double MySettings::Load(SaveKeys key, double def, GameEra era) {
  std::optional<uint64_t> bits = EightBytesOf(key, era);
  return bits ? std::bit_cast<double>(*bits) : def;
}

LegacyBigInteger MySettings::LegacyLoadBigInt(SaveKeys key, const LegacyBigInteger& def, GameEra era) {
  Preferences* prefs = Prefs();
  if (!prefs) return def;
  const PreferenceValue* stored = prefs->Find(GetKeyString(key, era));
  const std::string* text = stored ? std::get_if<std::string>(stored) : nullptr;
  if (!text) return def;
  std::optional<std::vector<uint8_t>> bytes = Base64Decode(*text);
  return bytes ? LegacyBigInteger::FromBytes(*bytes) : def;
}

void MySettings::Delete(SaveKeys key, GameEra land) {
  if (Preferences* prefs = Prefs()) prefs->DeleteKey(GetKeyString(key, land));
}

bool MySettings::HasKey(SaveKeys key) {
  Preferences* prefs = Prefs();
  return prefs && prefs->HasKey(GetKeyString(key, kEraNone));
}

void MySettings::SaveToDisk() {
  if (Preferences* prefs = Prefs()) prefs->Flush();
}

void MySettings::DisableSaving() {
  if (SaveStore* store = SaveStore::Current()) store->isSaveDisabled = true;
}

// Once the old key is gone, later calls come down to a plain load of skNew, and def counts only if
// that is missing too.
int MySettings::LoadMigratePP(std::string_view oldKey, SaveKeys skNew, int def) {
  Preferences* prefs = Prefs();
  if (prefs && prefs->HasKey(oldKey)) {
    int value = prefs->GetInt(oldKey, 0);
    prefs->DeleteKey(oldKey);
    Save(skNew, value);
    D::Log("LoadMigratePP Migrated {0} to {1} = {2}", std::string(oldKey), EnumName(skNew), value);
  }
  return Load(skNew, def, kEraNone);
}

void MySettings::MigrateBigIntToDouble(SaveKeys oldKey, SaveKeys newKey, GameEra land) {
  try {
    // A missing old value loads as zero, so it leaves at the same early return as a stored zero,
    // with newKey untouched.
    LegacyBigInteger value = LegacyLoadBigInt(oldKey, LegacyBigInteger(), land);
    Delete(oldKey, land);
    if (value.IsZero()) return;
    // Every old big integer was an amount of coins: a negative one is damage, and the new key keeps its default.
    if (value.IsNegative()) {
      D::LogE("MigrateBigIntToDouble SaveKey={0} dropped the negative {1}", EnumName(oldKey), value.ToString());
      return;
    }
    // Above 2^53 the nearest double is taken: 9007199254740993 becomes 9007199254740992.
    double amount = std::strtod(value.ToString().c_str(), nullptr);
    Save(newKey, amount, land);
    D::Log("MigrateBigIntToDouble SaveKey={0} DoubleVal={1}", EnumName(newKey), GHSize::Pretty(amount, "{0:0.##}"));
  } catch (...) {
    // An old value that cannot be moved is left to the default; the game goes on.
  }
}

// --- Dates ---

namespace {

constexpr int64_t kTicksTo1970 = 621'355'968'000'000'000;
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;

// This division and the callers' remainder both round toward zero, so they rejoin exactly before
// 1970 too: 25 ticks earlier gives -2 microseconds and a rest of -5, and -20 - 5 is -25.
Clock::LocalTime LocalOfTicks(int64_t ticks) {
  return Clock::LocalTime(std::chrono::microseconds((ticks - kTicksTo1970) / 10));
}

int64_t TicksOf(std::chrono::microseconds sinceEpoch) { return sinceEpoch.count() * 10 + kTicksTo1970; }

}  // namespace

// Only a local date is converted: 12:00 in a zone two hours ahead of UTC is stored as 10:00 with
// kind 2, which sets bit 63 and makes the long negative.
int64_t MySettings::DateToBinary(SavedDate date, const Clock& clock) {
  int64_t ticks = date.ticks;
  if (date.kind == DateKind::Local) {
    // Sub-microsecond ticks survive the trip through the zone.
    int64_t rest = (ticks - kTicksTo1970) % 10;
    ticks = TicksOf(clock.ToUtc(LocalOfTicks(date.ticks)).time_since_epoch()) + rest;
  }
  return static_cast<int64_t>((static_cast<uint64_t>(ticks) & kTicksMask) | (static_cast<uint64_t>(date.kind) << 62));
}

// A local date comes back in the zone of the clock passed now: 10:00 UTC reads as 11:00 one hour
// ahead, whatever zone it was saved in.
SavedDate MySettings::DateFromBinary(int64_t binary, const Clock& clock) {
  // The shift must be unsigned: a signed one would turn kind 2 into -2.
  auto kind = static_cast<DateKind>(static_cast<uint64_t>(binary) >> 62);
  int64_t ticks = static_cast<int64_t>(static_cast<uint64_t>(binary) & kTicksMask);
  if (kind == DateKind::Local) {
    int64_t rest = (ticks - kTicksTo1970) % 10;
    Clock::UtcTime utc(std::chrono::microseconds((ticks - kTicksTo1970) / 10));
    ticks = TicksOf(clock.ToLocal(utc).time_since_epoch()) + rest;
  }
  return {ticks, kind};
}

}  // namespace gh
