/*
 * Writes tables as spreadsheet XML and reads them back. Hand-made sheets go through ToXml and are
 * checked either as text, for the exact layout, or through XMLReader, for the values found by
 * sheet, column and row key. Broken texts must throw and leave the reader without its earlier
 * content. The last test takes the game's own item catalogue through the same round trip.
 */
#include <gtest/gtest.h>

#include "core/data/catalog/total_items_storage.h"
#include "devtools/tables/xml_reader.h"
#include "devtools/tables/xml_table_writer.h"
#include "platform/base/text.h"
#include "support/app_test.h"

namespace Utility::Editor {
namespace {

using Strings = std::vector<std::string>;

// The names and cells hold characters that XML must escape. The first row's icon also has a link,
// while the second row's has none.
XMLTableInfo::XMLList Sheet(std::string name) {
  return {std::move(name),
          {"Name", "Price", "Icon"},
          {{"a&b", {{"Ёж <колючий>"}, {"5 > 3 \"quoted\""}, {"ёж", "/icons/a&b.png?x=\"1\""}}},
           {"c", {{"plain"}, {""}, {"none"}}}}};
}

// Cuts out one sheet, counted from 0. The search moves on by one each time so that it does not
// find the same sheet again, and 12 is the length of the closing tag, which is kept.
std::string Worksheet(const std::string& text, int index) {
  std::size_t at = 0;
  for (int i = 0; i <= index; ++i) at = text.find(" <Worksheet", at + 1);
  return text.substr(at, text.find("</Worksheet>", at) + 12 - at);
}

TEST(XmlTablesTest, WritesTheFixedPrologueAndSheetsBackToBack) {
  const std::string empty = ToXml({"Nothing", {}});
  EXPECT_TRUE(empty.starts_with("<?xml version=\"1.0\"?>\r\n<Workbook xmlns="));
  // The prologue's first line ends in "\r\n", but its end has bare "\n"; the written text has to
  // keep this mix.
  EXPECT_TRUE(empty.ends_with("  </Style>\r\n </Styles>\n\n</Workbook>"));
  EXPECT_EQ(platform::Split(empty, '\n').size(), 40U);

  const std::string two = ToXml({"Two", {Sheet("One"), Sheet("Two")}});
  EXPECT_TRUE(platform::Contains(two, " </Worksheet> <Worksheet ss:Name=\"Two\">\n"));
  // The four columns are the id and the three parameters, and the three rows are the header and
  // two blocks.
  EXPECT_TRUE(platform::Contains(
      Worksheet(two, 0),
      "<Table ss:ExpandedColumnCount=\"4\" ss:ExpandedRowCount=\"3\" x:FullColumns=\"1\"\n"
      "   x:FullRows=\"1\" ss:DefaultColumnWidth=\"65\" ss:DefaultRowHeight=\"16\">\n   <Row>\n"
      "    <Cell><Data ss:Type=\"String\">id</Data></Cell>\n"));
  EXPECT_TRUE(platform::Contains(two, "    <Cell><Data ss:Type=\"String\">plain</Data></Cell>\n"));
  EXPECT_TRUE(
      platform::Contains(two,
                         "    <Cell ss:StyleID=\"s62\" ss:HRef=\"/icons/a&amp;b.png?x=&quot;1&quot;\">"
                         "<Data ss:Type=\"String\">ёж</Data></Cell>\n"));
}

TEST(XmlTablesTest, ReadsBackWhatItWrites) {
  XMLReader reader;
  reader.Read(ToXml({"Two", {Sheet("Один & <два>"), Sheet("Two")}}));

  // The leading "id" column holds the row keys and is not listed as a parameter.
  EXPECT_EQ(reader.GetParametrsList("Один & <два>"), (Strings{"Name", "Price", "Icon"}));
  EXPECT_EQ(reader.GetKeysList("Two"), (Strings{"a&b", "c"}));
  EXPECT_EQ(*reader.Get({"Two", "Name", "a&b"}), Strings{"Ёж <колючий>"});
  EXPECT_EQ(*reader.Get({"Two", "Price", "a&b"}), Strings{"5 > 3 \"quoted\""});
  // An empty cell is a value, the empty string, while an unknown sheet, column or key gives a null
  // pointer.
  EXPECT_EQ(*reader.Get({"Two", "Price", "c"}), Strings{""});
  EXPECT_EQ(reader.Get({"Three", "Name", "c"}), nullptr);
  EXPECT_EQ(reader.Get({"Two", "Colour", "c"}), nullptr);
  EXPECT_EQ(reader.Get({"Two", "Name", "d"}), nullptr);
  EXPECT_EQ(reader.GetKeysList("Three"), std::nullopt);
}

TEST(XmlTablesTest, CollectsTheRowsOfARepeatedKeyAndFillsColumnsOnlyWithCells) {
  // The first row "k" has no cell for column B, so B collects only "y" for that key, while A
  // collects "1" and "3".
  XMLTableInfo table{"", {{"S", {"A", "B"}, {{"k", {{"1"}}}, {"j", {{"2"}, {"x"}}}, {"k", {{"3"}, {"y"}}}}}}};
  XMLReader reader;
  reader.Read(ToXml(table));
  EXPECT_EQ(*reader.Get({"S", "A", "k"}), (Strings{"1", "3"}));
  EXPECT_EQ(*reader.Get({"S", "B", "k"}), Strings{"y"});
  EXPECT_EQ(reader.GetKeysList("S"), (Strings{"k", "j"}));

  // Reading again replaces the earlier table. Column A has a heading but no cell below it, so it
  // is not listed.
  reader.Read(ToXml({"", {{"Empty", {"A"}, {}}}}));
  EXPECT_EQ(reader.GetParametrsList("Empty"), Strings{});
  EXPECT_EQ(reader.GetKeysList("Empty"), Strings{});
}

TEST(XmlTablesTest, RefusesFilesThatAreNoTablesAndKeepsNothingOfThem) {
  const std::string head = R"(<Workbook><Worksheet ss:Name="S"><Table><Row><Cell><Data>id</Data></Cell>)"
                           R"(<Cell><Data>A</Data></Cell></Row>)";
  // In order: more cells than headings, a cell without data, a row without cells, a cell that
  // skips a column, two sheets of one name, and a text that breaks off.
  const std::string cases[] = {
      head + "<Row><Cell><Data>k</Data></Cell><Cell><Data>1</Data></Cell><Cell><Data>2</Data></Cell></Row>",
      head + "<Row><Cell><Data>k</Data></Cell><Cell/></Row>",
      head + "<Row/>",
      head + R"(<Row><Cell><Data>k</Data></Cell><Cell ss:Index="3"><Data>1</Data></Cell></Row>)",
      head + R"(</Table></Worksheet><Worksheet ss:Name="S"></Worksheet></Workbook>)",
      "<Workbook><Worksheet>",
  };
  for (const std::string& text : cases) {
    XMLReader reader;
    // A good table is read first, so that the check below shows that a failed read drops it too.
    reader.Read(ToXml({"", {Sheet("Kept")}}));
    // The closing tags are added only where the case lacks them. The text that breaks off stays
    // unclosed.
    EXPECT_THROW(reader.Read(text + (text.ends_with("</Workbook>") || text.ends_with("<Worksheet>")
                                         ? ""
                                         : "</Table></Worksheet></Workbook>")),
                 TableReadError)
        << text;
    EXPECT_EQ(reader.GetKeysList("Kept"), std::nullopt) << text;
  }
  XMLReader reader;
  EXPECT_THROW(reader.Initialize("/nonexistent/table.xml"), TableReadError);
}

class CatalogueTableTest : public support::AppTest {};

TEST_F(CatalogueTableTest, TheShippedCatalogueReadsBackEqual) {
  const Customization::TotalItemsStorage& storage = Customization::TotalItemsStorage::Storage();
  const XMLTableInfo table = storage.Export("");
  XMLReader reader;
  reader.Read(ToXml(table));
  const XMLTableInfo::XMLList& sheet = table.lists.at(0);
  ASSERT_FALSE(sheet.blocks.empty());
  for (const XMLTableInfo::XMLBlock& block : sheet.blocks) {
    // Values and parameters share their index. The reader must return exactly one string per cell,
    // so an item id that occurs twice would fail here.
    for (std::size_t i = 0; i < block.values.size(); ++i) {
      EXPECT_EQ(*reader.Get({sheet.name, sheet.parameters[i], block.id}), Strings{block.values[i].display});
    }
  }
}

}  // namespace
}  // namespace Utility::Editor
