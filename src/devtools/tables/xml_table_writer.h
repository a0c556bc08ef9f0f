#pragma once

#include <string>

#include "core/data/catalog/xml_table_info.h"

namespace Utility::Editor {

/// The whole text of a spreadsheet file that shows `table`, one worksheet per list. Every cell is a text
/// cell, and every text, name and link is escaped.
std::string ToXml(const XMLTableInfo& table);

}  // namespace Utility::Editor
