/*
 * Times the same set of test values going through the preferences store and through one binary
 * file. Each test reads the clock, does its work and hands the start time to ShowResult, so
 * whatever lies between the two counts towards the result. The file tests go through Encode and
 * Decode, which work on strings in memory and know nothing of the disk. Decode checks its input as
 * it goes and reports bad data as FileError.
 */
#include "core/save_system_diff.h"

#include <cstring>
#include <fstream>
#include <sstream>

#include "core/d.h"
#include "core/my_settings.h"
#include "core/platform_host.h"
#include "engine/ui/label.h"
#include "platform/platform.h"

namespace gh {

namespace {

constexpr char kMagic[] = "GHBENCH1";
// Leaves out the literal's terminating zero, so 8 bytes go into the file.
constexpr size_t kMagicSize = sizeof(kMagic) - 1;
constexpr int kCount = 1000;
constexpr const char* kText = "TestString: Hello World, I am a string!";
constexpr float kFloat = 3776.565f;

// The numbers are the positions of the types in SaveSystemDiff::Value, because Encode writes the
// variant's index as the type byte. Reordering either one alone would make Decode misread files.
enum class Kind : uint8_t { Int = 0, Text = 1, Float = 2 };

void PutU32(std::string& out, uint32_t v) {
  // Lowest byte first, whatever the machine's own byte order: 1000 becomes E8 03 00 00.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i) & 0xff));
}

// Reads the buffer front to back; every read checks that the bytes are there.
class Reader {
 public:
  // Keeps a reference, so the string must outlive the reader.
  explicit Reader(const std::string& bytes) : bytes_(bytes) {}
  void Need(size_t n) const {
    // at_ never passes the end, so the subtraction cannot wrap, whereas at_ + n could with a huge
    // length taken from the file.
    if (bytes_.size() - at_ < n) throw SaveSystemDiff::FileError("save.dat is cut short");
  }
  uint32_t U32() {
    Need(4);
    uint32_t v = 0;
    // The step through uint8_t stops a byte of 0x80 or more from being sign-extended over the
    // higher bits.
    for (int i = 0; i < 4; ++i) v |= uint32_t(static_cast<uint8_t>(bytes_[at_ + i])) << (8 * i);
    at_ += 4;
    return v;
  }
  uint8_t U8() {
    Need(1);
    return static_cast<uint8_t>(bytes_[at_++]);
  }
  std::string Bytes(size_t n) {
    Need(n);
    std::string s = bytes_.substr(at_, n);
    at_ += n;
    return s;
  }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  const std::string& bytes_;
  size_t at_ = 0;
};

}  // namespace

SaveSystemDiff::Table SaveSystemDiff::TestTable() {
  Table table;
  for (int i = 0; i < kCount; ++i) table["intValue" + std::to_string(i)] = int32_t(i);
  for (int i = 0; i < kCount; ++i) table["stringValue" + std::to_string(i)] = std::string(kText);
  for (int i = 0; i < kCount; ++i) table["floatValue" + std::to_string(i)] = kFloat;
  return table;
}

std::string SaveSystemDiff::Encode(const Table& table) {
  std::string out(kMagic, kMagicSize);
  PutU32(out, static_cast<uint32_t>(table.size()));
  // The map yields its keys in sorted order, so "intValue10" is written before "intValue2", and
  // equal tables give equal bytes.
  for (const auto& [key, value] : table) {
    out.push_back(static_cast<char>(value.index()));
    PutU32(out, static_cast<uint32_t>(key.size()));
    out += key;
    if (const int32_t* i = std::get_if<int32_t>(&value)) {
      PutU32(out, static_cast<uint32_t>(*i));
    } else if (const std::string* s = std::get_if<std::string>(&value)) {
      PutU32(out, static_cast<uint32_t>(s->size()));
      out += *s;
    } else {
      uint32_t bits;
      // Copies the bit pattern, so the float comes back exactly; 1.0 is stored as 00 00 80 3F.
      std::memcpy(&bits, &std::get<float>(value), 4);
      PutU32(out, bits);
    }
  }
  return out;
}

SaveSystemDiff::Table SaveSystemDiff::Decode(const std::string& bytes) {
  Reader in(bytes);
  if (in.Bytes(kMagicSize) != std::string(kMagic, kMagicSize)) throw FileError("save.dat is not a benchmark file");
  const uint32_t count = in.U32();
  Table table;
  // The count comes from the file and is not used to reserve memory; one that is too high ends in
  // the reader's "cut short" error.
  for (uint32_t n = 0; n < count; ++n) {
    const uint8_t kind = in.U8();
    // The inner call runs first: it reads the length, then Bytes takes that many. A repeated key
    // overwrites the earlier value.
    std::string key = in.Bytes(in.U32());
    switch (static_cast<Kind>(kind)) {
      case Kind::Int:
        table[key] = static_cast<int32_t>(in.U32());
        break;
      case Kind::Text:
        table[key] = in.Bytes(in.U32());
        break;
      case Kind::Float: {
        const uint32_t bits = in.U32();
        float f;
        std::memcpy(&f, &bits, 4);
        table[key] = f;
        break;
      }
      // Any byte is a valid Kind value because the enum's underlying type is uint8_t, so a type of
      // 3, say, arrives here.
      default:
        throw FileError("save.dat holds an entry of unknown type " + std::to_string(kind));
    }
  }
  // Catches a count that is too low, which would otherwise drop the remaining entries silently.
  if (!in.AtEnd()) throw FileError("save.dat has bytes after its last entry");
  return table;
}

Preferences& SaveSystemDiff::Prefs() const {
  SaveStore* store = SaveStore::Current();
  // Without a store the preferences tests end here with an exception, before anything is written
  // or shown.
  if (!store) throw std::logic_error("SaveSystemDiff: no save store is running");
  return store->prefs();
}

std::string SaveSystemDiff::FilePath() const {
  PlatformHost* host = PlatformHost::InstanceIfAny();
  const std::string folder = host ? host->platform().DataFolder() : std::string();
  return folder + "/save.dat";
}

int64_t SaveSystemDiff::NowMs() const {
  PlatformHost* host = PlatformHost::InstanceIfAny();
  // With no host both readings are 0, so a test still runs and shows "Result: 0".
  return host ? host->platform().clock().UpTimeMs() : 0;
}

void SaveSystemDiff::ShowResult(int64_t startMs) {
  // Does nothing when the handle yields no label. A start of 1200 and a present reading of 1450
  // show "Result: 250".
  if (Label* label = resultText.get()) label->SetText("Result: " + std::to_string(NowMs() - startMs));
}

void SaveSystemDiff::PrefsInts() {
  const int64_t start = NowMs();
  Preferences& prefs = Prefs();
  for (int i = 0; i < kCount; ++i) prefs.SetInt("intValue" + std::to_string(i), i);
  // Flushing before ShowResult puts its cost into the measured time, along with that of building
  // the keys.
  prefs.Flush();
  ShowResult(start);
}

void SaveSystemDiff::PrefsStrings() {
  const int64_t start = NowMs();
  Preferences& prefs = Prefs();
  for (int i = 0; i < kCount; ++i) prefs.SetString("stringValue" + std::to_string(i), kText);
  prefs.Flush();
  ShowResult(start);
}

void SaveSystemDiff::PrefsFloats() {
  const int64_t start = NowMs();
  Preferences& prefs = Prefs();
  for (int i = 0; i < kCount; ++i) prefs.SetFloat("floatValue" + std::to_string(i), kFloat);
  prefs.Flush();
  ShowResult(start);
}

void SaveSystemDiff::PrefsAll() {
  const int64_t start = NowMs();
  Preferences& prefs = Prefs();
  for (int i = 0; i < kCount; ++i) prefs.SetInt("intValue" + std::to_string(i), i);
  for (int i = 0; i < kCount; ++i) prefs.SetString("stringValue" + std::to_string(i), kText);
  for (int i = 0; i < kCount; ++i) prefs.SetFloat("floatValue" + std::to_string(i), kFloat);
  // One flush covers all three groups, so this result need not equal the sum of the three separate
  // tests.
  prefs.Flush();
  ShowResult(start);
}

void SaveSystemDiff::PrefsAllBinary() {
  const int64_t start = NowMs();
  // Building and encoding the table fall inside the measured time, as building the keys does in
  // the preferences tests.
  const std::string bytes = Encode(TestTable());
  std::ofstream file(FilePath(), std::ios::binary | std::ios::trunc);
  // A file that failed to open is caught here as well, since writing to a failed stream fails too.
  if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())))
    throw FileError("save.dat cannot be written at " + FilePath());
  file.close();
  ShowResult(start);
}

void SaveSystemDiff::PrefsLoadBinary() {
  const int64_t start = NowMs();
  std::ifstream file(FilePath(), std::ios::binary);
  if (!file) throw FileError("save.dat cannot be opened at " + FilePath());
  std::stringstream bytes;
  bytes << file.rdbuf();
  // An empty file gives an empty string here, which Decode rejects as cut short.
  const Table table = Decode(bytes.str());
  auto show = [&table](const std::string& key) -> std::string {
    auto found = table.find(key);
    if (found == table.end()) return "(none)";
    return std::visit(
        [](const auto& v) -> std::string {
          // Decided at compile time for each alternative: texts are returned unchanged, numbers go
          // through Format.
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
            return v;
          else
            return Format("{0}", v);
        },
        found->second);
  };
  // One sample of each type goes to the log, as a check by eye that the values came back; the
  // logging is part of the measured time.
  D::LogD("{0}", show("intValue5"));
  D::LogD("{0}", show("stringValue5"));
  D::LogD("{0}", show("floatValue5"));
  ShowResult(start);
}

}  // namespace gh
