// Build step: turns one design table's tab-separated files into C++. Writes a header with the table's rowIds
// enumeration (one member per row key, valued by the row's index) and a source holding the sheet's text.
// A file that breaks the format stops the build with "file:line: what is wrong", so a writer finds a slip at once.
//
//   glimmerhoard-embed-table CLASS HEADER SOURCE FILE...
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Failure {
  std::string message;
};

[[noreturn]] void Fail(const std::string& file, size_t line, const std::string& what) {
  throw Failure{file + ":" + std::to_string(line) + ": " + what};
}

bool ValidUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 4;
    if (extra > 3 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) return false;
    for (size_t k = 1; k <= extra; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += extra + 1;
  }
  return true;
}

bool ValidKey(const std::string& key) {
  if (key.empty() || std::isdigit(static_cast<unsigned char>(key[0]))) return false;
  return std::all_of(key.begin(), key.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> cells;
  std::string cell;
  for (char c : line) {
    if (c == '\t') {
      cells.push_back(cell);
      cell.clear();
    } else {
      cell += c;
    }
  }
  cells.push_back(cell);
  return cells;
}

std::string Literal(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\\' || c == '"') {
      out += '\\';
      out += c;
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out + "\"";
}

void WriteIfChanged(const std::string& path, const std::string& content) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream old;
  old << in.rdbuf();
  if (in && old.str() == content) return;
  std::ofstream out(path, std::ios::binary);
  out << content;
  if (!out) throw Failure{path + ": cannot write"};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::cerr << "usage: glimmerhoard-embed-table CLASS HEADER SOURCE FILE...\n";
    return 2;
  }
  std::string className = argv[1];
  std::vector<std::string> files(argv + 4, argv + argc);
  std::sort(files.begin(), files.end());  // tables are read in file-name order
  try {
    std::string header;
    std::vector<std::string> lines;  // the header line, then the rows, still escaped
    std::vector<std::string> keys;
    std::set<std::string> seen;
    for (const std::string& file : files) {
      std::ifstream in(file, std::ios::binary);
      if (!in) Fail(file, 0, "cannot read");
      std::string line;
      size_t number = 0;
      bool headerRead = false;
      while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        if (line.empty() || line[0] == '#') continue;
        if (!ValidUtf8(line)) Fail(file, number, "not UTF-8");
        std::vector<std::string> cells = Split(line);
        if (!headerRead) {
          headerRead = true;
          if (cells[0] != "key") Fail(file, number, "the first line must name the columns, starting with key");
          if (header.empty()) {
            header = line;
            lines.push_back(line);
          } else if (line != header) {
            Fail(file, number, "the columns differ from those of " + files.front());
          }
          continue;
        }
        size_t columns = Split(header).size();
        if (cells.size() != columns) {
          Fail(file, number, std::to_string(cells.size()) + " cells where the header names " + std::to_string(columns));
        }
        const std::string& key = cells[0];
        if (!ValidKey(key)) Fail(file, number, "the key \"" + key + "\" is not a name (letters, digits and _)");
        if (!seen.insert(key).second) Fail(file, number, "the key " + key + " is used twice");
        for (size_t c = 0; c < cells.size(); ++c) {
          const std::string& cell = cells[c];
          for (size_t i = 0; i < cell.size(); ++i) {
            if (cell[i] != '\\') continue;
            char next = i + 1 < cell.size() ? cell[i + 1] : '\0';
            if (next != 't' && next != 'n' && next != '\\') {
              Fail(file, number, "column " + std::to_string(c + 1) + ": a backslash must be \\t, \\n or \\\\");
            }
            ++i;
          }
        }
        keys.push_back(key);
        lines.push_back(line);
      }
      if (!headerRead) Fail(file, 0, "no header line");
    }

    std::string h = "// Generated from the table's .tsv files by the build. Do not edit.\n#pragma once\n\n";
    h += "#include <array>\n#include <string_view>\n\nnamespace gh {\n\n";
    h += "enum class " + className + "RowIds : int {\n";
    for (size_t i = 0; i < keys.size(); ++i) h += "  " + keys[i] + " = " + std::to_string(i) + ",\n";
    h += "};\n\n";
    h += "// What the table reads its rows from.\n";
    h += "struct " + className + "Sheet {\n";
    h += "  using Ids = " + className + "RowIds;\n";
    h += "  static constexpr std::string_view kName = \"" + className + "\";\n";
    h += "  static constexpr std::array<std::string_view, " + std::to_string(keys.size()) + "> kIdNames{\n";
    for (const std::string& key : keys) h += "      \"" + key + "\",\n";
    h += "  };\n";
    h += "  // The header line and one line per row, cells still escaped.\n";
    h += "  static std::string_view Text();\n";
    h += "};\n\n}  // namespace gh\n";

    std::string fileName = argv[2];
    fileName = fileName.substr(fileName.find_last_of('/') + 1);
    std::string s = "// Generated from the table's .tsv files by the build. Do not edit.\n";
    s += "#include \"" + fileName + "\"\n\nnamespace gh {\n\n";
    s += "std::string_view " + className + "Sheet::Text() {\n  static constexpr char text[] =\n";
    for (const std::string& line : lines) s += "      " + Literal(line + "\n") + "\n";
    s += "      \"\";\n  return {text, sizeof text - 1};\n}\n\n}  // namespace gh\n";

    WriteIfChanged(argv[2], h);
    WriteIfChanged(argv[3], s);
  } catch (const Failure& failure) {
    std::cerr << failure.message << "\n";
    return 1;
  }
  return 0;
}
