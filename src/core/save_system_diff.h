// The storage benchmark of the debug app: how long the preferences store takes to write a few thousand values, and
// how long one file of the same values takes to write and read. It uses keys of its own (intValue0 ... floatValue999)
// and touches none of the game's. Each test runs within one frame and puts "Result: " and its time in whole
// milliseconds on the result label.
//
// The file, save.dat in the data folder, is a plain typed list read back with a length check on every field:
//   "GHBENCH1", u32 count, then per entry: u8 type (0 int, 1 text, 2 float), u32 key length, key bytes, and
//   an i32, a u32 length with the text's bytes, or a float, all little-endian.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace gh {

class Label;
class Preferences;

class SaveSystemDiff : public Component {
 public:
  using Value = std::variant<int32_t, std::string, float>;
  using Table = std::map<std::string, Value>;

  // A file that is missing, cut short or not of this format.
  class FileError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  Handle<Label> resultText;

  void PrefsInts();
  void PrefsStrings();
  void PrefsFloats();
  void PrefsAll();
  void PrefsAllBinary();
  // Throws FileError and leaves the label as it was when the file cannot be read.
  void PrefsLoadBinary();
  void StoreLoadBinary() {}

  // The file's form, apart from the disk.
  static std::string Encode(const Table& table);
  static Table Decode(const std::string& bytes);
  // The 3000 test values: ints, then texts, then floats.
  static Table TestTable();
  std::string FilePath() const;

 private:
  Preferences& Prefs() const;
  int64_t NowMs() const;
  void ShowResult(int64_t startMs);
};

}  // namespace gh
