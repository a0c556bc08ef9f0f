#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Utility::Editor {

/// A spreadsheet file that cannot be read as a table.
class TableReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads a spreadsheet file into look-up tables: worksheet, then column header, then row key, then the texts
/// of that column in every row with that key, in row order.
class XMLReader {
 public:
  using Columns = std::map<std::string, std::map<std::string, std::vector<std::string>>>;
  using Storage = std::map<std::string, Columns>;

  /// Replaces the tables with those of the file. Throws `TableReadError`, leaving the tables empty.
  void Initialize(const std::string& path);
  /// The same from the file's text.
  void Read(const std::string& text);

  /// For worksheet, column header and row key; none when any of them is missing.
  const std::vector<std::string>* Get(const std::vector<std::string>& key) const;
  /// The column headers of a worksheet, in file order; none when there is no such worksheet.
  std::optional<std::vector<std::string>> GetParametrsList(const std::string& tableKey) const;
  /// The row keys with a value in the worksheet's first column; none when there is no such worksheet.
  std::optional<std::vector<std::string>> GetKeysList(const std::string& tableKey) const;

 private:
  Storage storageDictionary_;
  std::map<std::string, std::vector<std::string>> headers_;
  std::map<std::string, std::vector<std::string>> rowKeys_;  ///< Of each worksheet, in row order.
};

}  // namespace Utility::Editor
