// Reads a design table's sheet as the build embeds it: a header line naming the columns, starting with "key", then one
// line per row with the cells separated by tabs. Inside a cell "\t", "\n" and "\\" stand for a tab, a line break and a
// backslash. The build has already dropped comment and empty lines and checked the cell counts and keys.
#pragma once

#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gh {

class DesignSheet {
 public:
  // Logs an error when the header does not name exactly these columns, so that a sheet edited out of step with its
  // table is noticed at once; the rows are still read by position.
  DesignSheet(std::string_view tableName, std::string_view text, std::span<const std::string_view> columns);

  size_t RowCount() const { return keys_.size(); }
  std::string_view Key(size_t row) const { return keys_[row]; }
  // The row's cells after its key, unescaped, in column order; as many as the table has columns.
  std::span<const std::string_view> Cells(size_t row) const {
    return std::span<const std::string_view>(cells_).subspan(row * columnCount_, columnCount_);
  }

  static std::string Unescape(std::string_view cell);
  static void LogUnknownKey(std::string_view key);

 private:
  size_t columnCount_;
  std::vector<std::string_view> keys_;
  std::vector<std::string_view> cells_;
  std::deque<std::string> unescaped_;  // storage of the cells that held escapes; a deque keeps the views valid
};

}  // namespace gh
