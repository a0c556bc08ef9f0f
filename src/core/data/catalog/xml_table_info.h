#pragma once

#include <string>
#include <vector>

namespace Utility::Editor {

/// A catalogue as a spreadsheet.
struct XMLTableInfo {
  /// A cell.
  struct XMLValue {
    std::string display;
    std::string href;
  };

  /// A row.
  struct XMLBlock {
    std::string id;
    std::vector<XMLValue> values;
  };

  /// A sheet.
  struct XMLList {
    std::string name;
    std::vector<std::string> parameters;  ///< The headers of the columns after the ids.
    std::vector<XMLBlock> blocks;
  };

  std::string name;
  std::vector<XMLList> lists;
};

/// A catalogue that the table tools can work on.
class IXMLScriptable {
 public:
  virtual ~IXMLScriptable() = default;
  virtual void Import() = 0;
  virtual XMLTableInfo Export(const std::string& path) const = 0;
};

}  // namespace Utility::Editor
