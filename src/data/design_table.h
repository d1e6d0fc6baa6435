// The pattern every design table follows. A table is a list of typed rows read from the tab-separated files beside its
// header, compiled into the program; its rows keep the sheet's order and are never changed once built.
//
// A table declares only its columns:
//
//   struct DB_TasksColumns {
//     std::string _ID, _Description;
//     static constexpr auto Columns() {
//       using C = DesignColumn<DB_TasksColumns>;
//       return std::array{C{"ID", &DB_TasksColumns::_ID}, C{"Description", &DB_TasksColumns::_Description}};
//     }
//   };
//   class DB_TasksRow final : public DesignRow<DB_TasksColumns> {
//    public:
//     using DesignRow::DesignRow;
//   };
//   class DB_Tasks final : public DesignTable<DB_Tasks, DB_TasksRow, DB_TasksSheet> {};
//
// DB_TasksSheet (the sheet's text and key names) and the rowIds enumeration DB_TasksRowIds are generated from
// src/data/tasks/*.tsv by the build; src/data/tasks/table.cmake asks for that.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "data/design_cell.h"
#include "data/design_sheet.h"

namespace gh {

// A row seen without its type: any cell by column name as text.
class IDesignRow {
 public:
  virtual ~IDesignRow() = default;
  virtual std::string ToString() const = 0;
  // The cell of the column of exactly that name (without the leading underscore), or the empty text.
  virtual std::string GetStringData(std::string_view columnName) const = 0;
};

// A table seen without its type.
class IDesignTable {
 public:
  virtual ~IDesignTable() = default;
  // The row of exactly that key, or null after logging that the key names no row.
  virtual const IDesignRow* GetGenRow(std::string_view key) const = 0;
};

// One column: its name as the sheet writes it and the typed field of the row that holds it.
template <class Fields>
struct DesignColumn {
  using Field = std::variant<int Fields::*, float Fields::*, std::string Fields::*, bool Fields::*>;
  std::string_view name;
  Field field;
};

template <class Fields>
class DesignRow : public IDesignRow, public Fields {
 public:
  static constexpr int kLength = static_cast<int>(Fields::Columns().size());

  // Built from the row key and the cells in column order, all as text. The key is not kept. Missing cells read as
  // empty; a cell that does not convert is logged and leaves its field at zero, and the other cells still load.
  DesignRow(std::string_view /*key*/, std::span<const std::string_view> cells) {
    constexpr auto columns = Fields::Columns();
    for (size_t i = 0; i < columns.size(); ++i) {
      std::string_view cell = i < cells.size() ? cells[i] : std::string_view();
      std::string_view column = columns[i].name;
      std::visit(
          [&](auto member) {
            auto& field = static_cast<Fields&>(*this).*member;
            using T = std::remove_reference_t<decltype(field)>;
            if constexpr (std::is_same_v<T, int>) {
              field = DesignCell::ToInt(column, cell);
            } else if constexpr (std::is_same_v<T, float>) {
              field = DesignCell::ToFloat(column, cell);
            } else if constexpr (std::is_same_v<T, bool>) {
              field = DesignCell::ToBool(column, cell);
            } else {
              field = std::string(DesignCell::Trim(cell));
            }
          },
          columns[i].field);
    }
  }

  // The form other code uses to make rows at run time: DB_TasksRow("ID_100", "100", "Mine 5 Bitcoins", ...).
  template <class... Cells>
  requires(sizeof...(Cells) == kLength && (std::is_convertible_v<const Cells&, std::string_view> && ...))
      DesignRow(std::string_view key, const Cells&... cells)
      : DesignRow(key, std::span<const std::string_view>(std::array<std::string_view, kLength>{cells...})) {}

  int Length() const { return kLength; }

  // The i-th cell as text: numbers in their default text form, texts as stored; the empty text outside the row.
  std::string GetStringDataByIndex(int i) const {
    if (i < 0 || i >= kLength) return {};
    return CellText(Fields::Columns()[static_cast<size_t>(i)]);
  }
  std::string operator[](int i) const { return GetStringDataByIndex(i); }

  std::string GetStringData(std::string_view columnName) const override {
    for (const auto& column : Fields::Columns()) {
      if (column.name == columnName) return CellText(column);
    }
    return {};
  }

  // "{ID : 9} {Era : 1} ... " with a blank after every cell.
  std::string ToString() const override {
    std::string text;
    for (const auto& column : Fields::Columns()) {
      text.append("{").append(column.name).append(" : ").append(CellText(column)).append("} ");
    }
    return text;
  }

 private:
  std::string CellText(const DesignColumn<Fields>& column) const {
    return std::visit(
        [&](auto member) -> std::string {
          const auto& field = static_cast<const Fields&>(*this).*member;
          using T = std::remove_cvref_t<decltype(field)>;
          if constexpr (std::is_same_v<T, int>) {
            return std::to_string(field);
          } else if constexpr (std::is_same_v<T, float>) {
            return DesignCell::FloatText(field);
          } else if constexpr (std::is_same_v<T, bool>) {
            return DesignCell::BoolText(field);
          } else {
            return field;
          }
        },
        column.field);
  }
};

// Self is the table class, Row its row class and Sheet where its rows come from: the generated Ids enumeration, whose
// member i names row i, the member names kIdNames in value order, the table's kName and the sheet's Text().
template <class Self, class Row, class Sheet>
class DesignTable : public IDesignTable {
 public:
  using rowIds = typename Sheet::Ids;
  using Ids = rowIds;

  // The one shared table, built on first use and unchanged for the rest of the run.
  static const Self& Instance() {
    static const Self table;
    return table;
  }

  // The keys in sheet order ("ID_1", ...) and the rows in the same order.
  std::vector<std::string> rowNames;
  std::vector<Row> Rows;

  // Tables are shared by reference and never copied.
  DesignTable(const DesignTable&) = delete;
  DesignTable& operator=(const DesignTable&) = delete;

  const Row& GetRow(Ids id) const { return Rows[static_cast<size_t>(id)]; }
  const IDesignRow& GetGenRow(Ids id) const { return GetRow(id); }

  // Keys are case-sensitive: "id_1" names no row.
  const Row* GetRow(std::string_view key) const {
    auto found = idIndex_.find(key);
    if (found == idIndex_.end() || found->second >= Rows.size()) {
      DesignSheet::LogUnknownKey(key);
      return nullptr;
    }
    return &Rows[found->second];
  }
  const IDesignRow* GetGenRow(std::string_view key) const override { return GetRow(key); }

 protected:
  DesignTable() {
    DesignSheet sheet(Sheet::kName, Sheet::Text(), ColumnNames());
    rowNames.reserve(sheet.RowCount());
    Rows.reserve(sheet.RowCount());
    for (size_t i = 0; i < sheet.RowCount(); ++i) rowNames.emplace_back(sheet.Key(i));
    for (size_t i = 0; i < sheet.RowCount(); ++i) Rows.emplace_back(sheet.Key(i), sheet.Cells(i));
    idIndex_.reserve(Sheet::kIdNames.size());
    for (size_t i = 0; i < Sheet::kIdNames.size(); ++i) idIndex_.emplace(Sheet::kIdNames[i], i);
  }

 private:
  static constexpr std::array<std::string_view, Row::kLength> ColumnNames() {
    std::array<std::string_view, Row::kLength> names{};
    auto columns = Row::Columns();
    for (size_t i = 0; i < names.size(); ++i) names[i] = columns[i].name;
    return names;
  }

  std::unordered_map<std::string_view, size_t> idIndex_;
};

}  // namespace gh
