/*
 * Copies three columns of a worksheet into the catalogue items with the same ids and returns the
 * whole asset as text. The asset, the worksheet and its headers are checked before the first item
 * changes, then the rows are taken one by one. The edits are made on a parsed copy, so a throw at
 * any row leaves the caller with its old text and no half-done result.
 */
#include "devtools/tables/catalogue_import.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "platform/base/json.h"

namespace Utility::Editor {
namespace {

constexpr std::string_view kSheet = "Total";

// Pairs a worksheet header with the item member that it fills; the two can differ, as "IconPath"
// fills `iconName`.
struct Column {
  std::string_view header;
  std::string_view member;
};
constexpr std::array kColumns = {Column{"DisplayName", "displayName"}, Column{"Description", "description"},
                                 Column{"IconPath", "iconName"}};

// Compact, with a space after each comma and colon, as the asset is written by hand.
std::string Inline(const platform::Json& value) {
  std::string text;
  if (value.IsArray()) {
    text = "[";
    // A size above 1 means that something already follows the bracket, so a comma is due: two
    // numbers give "[1, 2]" and an empty array "[]".
    for (const platform::Json& item : value.Items()) text += (text.size() > 1 ? ", " : "") + Inline(item);
    return text + "]";
  }
  if (value.IsObject()) {
    text = "{";
    for (const auto& [key, member] : value.Members())
      text += (text.size() > 1 ? ", " : "") + platform::Json(key).Dump() + ": " + Inline(member);
    return text + "}";
  }
  return value.Dump();
}

std::string Layout(const platform::Json& asset) {
  std::string text = "{\n";
  bool first = true;
  for (const auto& [key, member] : asset.Members()) {
    text += std::string(first ? "" : ",\n") + "  " + platform::Json(key).Dump() + ": ";
    first = false;
    // The first element decides the layout: an array that starts with an object gets a line for
    // each element, while an empty array or one of plain values stays on its member's line.
    if (!member.IsArray() || member.Items().empty() || !member.Items().front().IsObject()) {
      text += Inline(member);
      continue;
    }
    text += "[\n";
    for (std::size_t i = 0; i < member.Items().size(); ++i)
      text += std::string(i ? ",\n" : "") + "    " + Inline(member.Items()[i]);
    text += "\n  ]";
  }
  return text + "\n}\n";
}

// The one value of a row's cell; an empty text for a cell left out.
std::string CellOf(const XMLReader& sheet, std::string_view header, const std::string& id) {
  const std::vector<std::string>* values = sheet.Get({std::string(kSheet), std::string(header), id});
  if (!values) return "";
  // Two rows with the same id give two values here, and neither is preferred over the other.
  if (values->size() > 1) throw TableReadError(fmt::format("the item \"{}\" has more than one row", id));
  return values->front();
}

}  // namespace

std::string ImportCatalogue(const XMLReader& sheet, std::string_view catalogueText) {
  std::string error;
  std::optional<platform::Json> asset = platform::Json::Parse(catalogueText, &error);
  // The order matters: the members are looked up only once the text has parsed as an object. When
  // parsing succeeded, `error` is empty and the message says that the items are lacking.
  if (!asset || !asset->IsObject() || !(*asset)["items"].IsArray())
    throw TableReadError("the catalogue is no catalogue: " + (error.empty() ? "it has no items" : error));
  const std::optional<std::vector<std::string>> headers = sheet.GetParametrsList(std::string(kSheet));
  if (!headers) throw TableReadError(fmt::format("the sheet has no worksheet \"{}\"", kSheet));
  for (const Column& column : kColumns) {
    if (std::ranges::find(*headers, column.header) == headers->end())
      throw TableReadError(fmt::format("the worksheet has no column \"{}\"", column.header));
  }

  platform::Json::Array& items = asset->Find("items")->EditItems();
  const std::vector<std::string> ids = *sheet.GetKeysList(std::string(kSheet));
  for (const std::string& id : ids) {
    const auto item = std::ranges::find_if(items, [&id](const platform::Json& each) {
      // The type is tested first, so an item without a text id is passed over.
      return each["id"].IsString() && each["id"].String() == id;
    });
    // The reverse is allowed: an item that has no row keeps its values.
    if (item == items.end())
      throw TableReadError(fmt::format("the row \"{}\" names no item of the catalogue", id));
    for (const Column& column : kColumns) {
      // Clearing the cell of a member that the item has sets it to an empty text; the member is
      // not removed.
      const std::string value = CellOf(sheet, column.header, id);
      // An empty cell stands for a member that the item leaves out.
      if (item->Find(column.member) || !value.empty()) item->Set(column.member, value);
    }
  }
  return Layout(*asset);
}

}  // namespace Utility::Editor
