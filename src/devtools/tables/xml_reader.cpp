/*
 * Turns the XML text of a spreadsheet into nested maps and answers look-ups on them. Read parses
 * the text, walks worksheets, rows and cells, and fills local tables that replace the members at
 * the very end; Initialize feeds it a file's text. The three members describe the same worksheets
 * and change together: one holds the values, the other two the file order of headers and row keys,
 * which sorted maps lose.
 */
#include "devtools/tables/xml_reader.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <iterator>

#include "platform/base/files.h"

namespace Utility::Editor {
namespace {

std::string CellText(const pugi::xml_node& cell) { return cell.first_child().text().get(); }

}  // namespace

void XMLReader::Initialize(const std::string& path) {
  const std::optional<std::string> text = platform::ReadFile(path);
  if (!text) {
    // Parsing a workbook without worksheets empties the tables, so an unreadable file leaves no
    // values of an earlier one behind.
    Read("<Workbook/>");
    throw TableReadError(fmt::format("{} cannot be read", path));
  }
  Read(*text);
}

void XMLReader::Read(const std::string& text) {
  storageDictionary_.clear();
  headers_.clear();
  rowKeys_.clear();
  // Filled aside and moved in at the end: the members are already cleared, so a throw at any row
  // leaves them empty, not half filled.
  Storage storage;
  std::map<std::string, std::vector<std::string>> headers;
  std::map<std::string, std::vector<std::string>> rowKeys;

  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed)
    throw TableReadError(fmt::format("not XML at byte {}: {}", parsed.offset, parsed.description()));

  for (const pugi::xml_node& sheet : document.document_element().children("Worksheet")) {
    const std::string name = sheet.first_attribute().value();
    if (!storage.try_emplace(name).second) throw TableReadError(fmt::format("two worksheets \"{}\"", name));
    Columns& columns = storage[name];
    std::vector<std::string>& columnNames = headers[name];

    bool headerRow = true;
    int rowNumber = 0;
    for (const pugi::xml_node& row : sheet.child("Table").children("Row")) {
      ++rowNumber;
      std::vector<pugi::xml_node> cells;
      for (const pugi::xml_node& cell : row.children("Cell")) {
        // Cells are taken by their place in the row, so one that says where it stands would shift the rest.
        if (cell.attribute("ss:Index"))
          throw TableReadError(
              fmt::format("row {} of \"{}\" leaves out cells: write every cell", rowNumber, name));
        cells.push_back(cell);
      }
      if (headerRow) {
        // Column 0 holds the row keys, so its header is skipped and header i - 1 belongs to cell
        // i.
        for (std::size_t i = 1; i < cells.size(); ++i) columnNames.push_back(CellText(cells[i]));
        headerRow = false;
        continue;
      }
      if (cells.empty()) throw TableReadError(fmt::format("row {} of \"{}\" has no key", rowNumber, name));
      // Keeps columnNames[i - 1] below in range: with 2 headers a row may have at most 3 cells.
      // Fewer are accepted, and the columns left over get no value from that row.
      if (cells.size() > columnNames.size() + 1)
        throw TableReadError(fmt::format("row {} of \"{}\" has more cells than headers", rowNumber, name));
      const std::string key = CellText(cells[0]);
      if (std::ranges::find(rowKeys[name], key) == rowKeys[name].end()) rowKeys[name].push_back(key);
      for (std::size_t i = 1; i < cells.size(); ++i) {
        if (!cells[i].first_child())
          throw TableReadError(
              fmt::format("cell {} of row {} of \"{}\" holds no data", i + 1, rowNumber, name));
        // Repeated keys add up: rows a,1 then b,3 then a,4 under one header give a the texts 1 and
        // 4, and b the text 3.
        columns[columnNames[i - 1]][key].push_back(CellText(cells[i]));
      }
    }
  }
  storageDictionary_ = std::move(storage);
  headers_ = std::move(headers);
  rowKeys_ = std::move(rowKeys);
}

// The pointer leads into the tables, so the next Read or Initialize makes it invalid.
const std::vector<std::string>* XMLReader::Get(const std::vector<std::string>& key) const {
  if (key.size() != 3) return nullptr;
  const auto sheet = storageDictionary_.find(key[0]);
  if (sheet == storageDictionary_.end()) return nullptr;
  const auto column = sheet->second.find(key[1]);
  if (column == sheet->second.end()) return nullptr;
  const auto values = column->second.find(key[2]);
  return values == column->second.end() ? nullptr : &values->second;
}

std::optional<std::vector<std::string>> XMLReader::GetParametrsList(const std::string& tableKey) const {
  const auto sheet = storageDictionary_.find(tableKey);
  if (sheet == storageDictionary_.end()) return {};
  std::vector<std::string> filled;
  for (const std::string& header : headers_.at(tableKey)) {
    // A header without a value in any row has no entry among the sheet's columns and is left out;
    // a repeated header is listed once.
    if (sheet->second.contains(header) && std::ranges::find(filled, header) == filled.end())
      filled.push_back(header);
  }
  return filled;
}

std::optional<std::vector<std::string>> XMLReader::GetKeysList(const std::string& tableKey) const {
  const std::optional<std::vector<std::string>> columns = GetParametrsList(tableKey);
  if (!columns) return {};
  std::vector<std::string> keys;
  // Needed before the at calls: a worksheet with only its header row has no entry in rowKeys_, and
  // there is no front column.
  if (columns->empty()) return keys;
  const auto& first = storageDictionary_.at(tableKey).at(columns->front());
  std::ranges::copy_if(rowKeys_.at(tableKey), std::back_inserter(keys),
                       [&](const std::string& key) { return first.contains(key); });
  return keys;
}

}  // namespace Utility::Editor
