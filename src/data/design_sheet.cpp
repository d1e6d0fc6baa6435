/*
 * Cuts the embedded text into keys and a flat list of cells in a single pass, copying only cells
 * that contain a backslash. The other cells and the keys are views into the text passed in, which
 * must therefore outlive the sheet.
 */
#include "data/design_sheet.h"

#include "engine/base/log.h"

namespace gh {

namespace {

// Splits off the text up to the next separator and moves past it.
std::string_view NextPart(std::string_view& text, char separator) {
  // Without a separator the whole remainder is the part and the text becomes empty, which is what
  // ends the row loop.
  size_t end = text.find(separator);
  std::string_view part = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return part;
}

}  // namespace

DesignSheet::DesignSheet(std::string_view tableName, std::string_view text, std::span<const std::string_view> columns)
    : columnCount_(columns.size()) {
  std::string_view header = NextPart(text, '\n');
  std::string_view first = NextPart(header, '\t');
  bool headerMatches = first == "key";
  for (std::string_view column : columns) headerMatches = headerMatches && NextPart(header, '\t') == column;
  // Anything left in the header here means the sheet has more columns than the table.
  if (!headerMatches || !header.empty()) {
    std::string line(tableName);
    line.append(": the sheet's columns are not the table's");
    WriteLog(LogLevel::Error, line);
  }

  while (!text.empty()) {
    std::string_view line = NextPart(text, '\n');
    if (line.empty()) continue;
    keys_.push_back(NextPart(line, '\t'));
    // Exactly columnCount_ cells are stored per row, because Cells finds a row by multiplication;
    // surplus cells are dropped.
    for (size_t i = 0; i < columnCount_; ++i) {
      std::string_view cell = NextPart(line, '\t');  // a short line reads as empty cells
      if (cell.find('\\') != std::string_view::npos) cell = unescaped_.emplace_back(Unescape(cell));
      cells_.push_back(cell);
    }
  }
}

std::string DesignSheet::Unescape(std::string_view cell) {
  std::string text;
  text.reserve(cell.size());
  for (size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] != '\\' || i + 1 == cell.size()) {
      text += cell[i];
      continue;
    }
    char next = cell[++i];
    if (next == 't') {
      text += '\t';
    } else if (next == 'n') {
      text += '\n';
    } else if (next == '\\') {
      text += '\\';
    } else {
      // An unknown escape keeps both its characters, and a lone backslash at the end is kept too.
      text += '\\';
      text += next;
    }
  }
  return text;
}

void DesignSheet::LogUnknownKey(std::string_view key) {
  std::string line(key);
  line.append(" is not a member of the rowIds enumeration.");
  WriteLog(LogLevel::Error, line);
}

}  // namespace gh
