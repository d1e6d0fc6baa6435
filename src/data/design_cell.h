// Turns the text of one design-table cell into its typed value, and a typed value back into the cell's text.
// Cells are read in the invariant culture whatever the device's number culture is, and a cell that does not
// convert is logged and read as zero, so that one bad cell never keeps a table from loading.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gh {

class DesignCell {
 public:
  // Leading and trailing blanks, tabs and line breaks removed; blanks inside are kept.
  static std::string_view Trim(std::string_view text);

  // Every number style: surrounding blanks, a leading or trailing sign, parentheses for a negative number, thousands
  // separators, a decimal point, an exponent and the currency sign. An integer may carry a fraction only of zeros.
  static std::optional<int> ParseInt(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);
  // "true" or "false" in any letter case, surrounding blanks ignored.
  static std::optional<bool> ParseBool(std::string_view text);

  // The typed cell, or its default after logging "Failed To Convert _<column> string: <text> to <type>".
  static int ToInt(std::string_view column, std::string_view text);
  static float ToFloat(std::string_view column, std::string_view text);
  static bool ToBool(std::string_view column, std::string_view text);

  // The number's default text form: the shortest text that reads back as the same float ("1.3", "25", "1E+20").
  static std::string FloatText(float value);
  static std::string BoolText(bool value);
};

}  // namespace gh
