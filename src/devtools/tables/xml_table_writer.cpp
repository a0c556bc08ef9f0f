/*
 * Builds the spreadsheet text by appending to one string from top to bottom: a fixed prologue, a
 * worksheet per list, the closing tag. ToXml hands the string to AppendList, which writes the
 * table frame and passes each header, id and value to AppendCell. Texts are escaped where they
 * enter the markup, so callers pass them raw. XMLReader depends on the layout kept here: the
 * worksheet's name as its first attribute, the header row first, the key in the first cell.
 */
#include "devtools/tables/xml_table_writer.h"

#include <fmt/core.h>

#include <string_view>

#include "platform/base/log.h"

namespace Utility::Editor {
namespace {

// The Workbook start tag runs over several entries, so their order matters. The XML declaration
// names no encoding, which means UTF-8 to a parser, and the style s62 is the one AppendCell gives
// to links.
constexpr std::string_view kPrologueLines[] = {
    R"(<?xml version="1.0"?>)",
    R"(<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet")",
    R"( xmlns:o="urn:schemas-microsoft-com:office:office")",
    R"( xmlns:x="urn:schemas-microsoft-com:office:excel")",
    R"( xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet")",
    R"( xmlns:html="http://www.w3.org/TR/REC-html40">)",
    R"( <DocumentProperties xmlns="urn:schemas-microsoft-com:office:office">)",
    R"(  <Author>пользователь Microsoft Office</Author>)",
    R"(  <LastAuthor>пользователь Microsoft Office</LastAuthor>)",
    R"(  <Created>2019-05-10T13:50:27Z</Created>)",
    R"(  <Version>15.0</Version>)",
    R"( </DocumentProperties>)",
    R"( <OfficeDocumentSettings xmlns="urn:schemas-microsoft-com:office:office">)",
    R"(  <AllowPNG/>)",
    R"(  <PixelsPerInch>96</PixelsPerInch>)",
    R"( </OfficeDocumentSettings>)",
    R"( <ExcelWorkbook xmlns="urn:schemas-microsoft-com:office:excel">)",
    R"(  <WindowHeight>17600</WindowHeight>)",
    R"(  <WindowWidth>28800</WindowWidth>)",
    R"(  <WindowTopX>0</WindowTopX>)",
    R"(  <WindowTopY>460</WindowTopY>)",
    R"(  <ProtectStructure>False</ProtectStructure>)",
    R"(  <ProtectWindows>False</ProtectWindows>)",
    R"( </ExcelWorkbook>)",
    R"( <Styles>)",
    R"(  <Style ss:ID="Default" ss:Name="Normal">)",
    R"(   <Alignment ss:Vertical="Bottom"/>)",
    R"(   <Borders/>)",
    R"(   <Font ss:FontName="Calibri" x:Family="Swiss" ss:Size="12" ss:Color="#000000"/>)",
    R"(   <Interior/>)",
    R"(   <NumberFormat/>)",
    R"(   <Protection/>)",
    R"(  </Style>)",
    R"(  <Style ss:ID="s62" ss:Name="Гиперссылка">)",
    R"(   <Font ss:FontName="Calibri" x:Family="Swiss" ss:Size="12" ss:Color="#00ABEA")",
    R"(    ss:Underline="Single"/>)",
    R"(  </Style>)",
    R"( </Styles>)",
};

/// Safe both between tags and inside a quoted attribute.
std::string Escape(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  // A single pass over the input, so the ampersands it adds are not escaped again. The bytes of
  // multi-byte UTF-8 characters match no case and pass unchanged.
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

void AppendCell(std::string& out, std::string_view display, std::string_view href) {
  out += "    <Cell";
  if (!href.empty()) {
    out += fmt::format(R"( ss:StyleID="s62" ss:HRef="{}")", Escape(href));
    platform::LogDebug(fmt::format("Link: {}", href));
  }
  out += fmt::format(R"(><Data ss:Type="String">{}</Data></Cell>)", Escape(display));
  out += '\n';
}

void AppendList(std::string& out, const XMLTableInfo::XMLList& list) {
  out += fmt::format(" <Worksheet ss:Name=\"{}\">\n", Escape(list.name));
  // Both counts include what is added to the list: 3 parameters and 10 blocks give 4 columns, with
  // the id column, and 11 rows, with the header row.
  out += fmt::format("<Table ss:ExpandedColumnCount=\"{}\" ss:ExpandedRowCount=\"{}\" x:FullColumns=\"1\"\n",
                     list.parameters.size() + 1, list.blocks.size() + 1);
  out += "   x:FullRows=\"1\" ss:DefaultColumnWidth=\"65\" ss:DefaultRowHeight=\"16\">\n";
  out += "   <Row>\n";
  AppendCell(out, "id", "");
  for (const std::string& parameter : list.parameters) AppendCell(out, parameter, "");
  out += "   </Row>\n";
  for (const XMLTableInfo::XMLBlock& block : list.blocks) {
    out += "   <Row>\n";
    AppendCell(out, block.id, "");
    // Cells carry no index, so a value belongs to the parameter at the same position in the list.
    for (const XMLTableInfo::XMLValue& value : block.values) AppendCell(out, value.display, value.href);
    out += "   </Row>\n";
  }
  out += "  </Table>\n </Worksheet>";
}

}  // namespace

std::string ToXml(const XMLTableInfo& table) {
  std::string out;
  for (std::size_t i = 0; i < std::size(kPrologueLines); ++i) {
    out += kPrologueLines[i];
    // Prologue lines are joined with CRLF; the last one ends in a bare line feed, as the worksheet
    // lines after it do.
    out += i + 1 < std::size(kPrologueLines) ? "\r\n" : "\n";
  }
  for (const XMLTableInfo::XMLList& list : table.lists) AppendList(out, list);
  out += "\n</Workbook>";
  return out;
}

}  // namespace Utility::Editor
