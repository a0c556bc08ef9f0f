// The content command as a developer runs it: the shipped program, against a real server on loopback.

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "platform/base/build_info.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "support/server_process.h"
#include "support/temp_folder.h"

namespace {

// A code of -1 means that the program did not end by a normal exit, for example because a signal
// stopped it.
struct CommandRun {
  int code = -1;
  std::string out, err;
};

class ContentCommandTest : public ::testing::Test {
 protected:
  /// Runs velto-content with arguments that hold no quote.
  CommandRun Content(const std::string& arguments) {
    // std::system gives back only a status, so both output streams go to files in the test's
    // folder and are read afterwards. The paths are in single quotes for the shell; the arguments
    // are passed on as they are, so callers quote their own paths and addresses.
    const std::string command = "'" + platform::BuildFolder() + "/velto-content' " + arguments + " >'" +
                                (folder / "out") + "' 2>'" + (folder / "err") + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, platform::ReadFile(folder / "out").value_or(""),
            platform::ReadFile(folder / "err").value_or("")};
  }
  // A failed ASSERT leaves only this helper; the test is marked as failed but goes on.
  void Write(const std::string& name, const std::string& text) {
    ASSERT_TRUE(platform::WriteFileSafely(folder / name, text));
  }

  // Each test runs on its own fixture object and so gets its own folder.
  support::TempFolder folder;
};

TEST_F(ContentCommandTest, UploadsATextInPiecesAndFetchesItBackWhole) {
  // Lives to the end of the test, so what one command stores is there for the next.
  const support::ServerProcess server(folder / "server");
  const std::string saver = "'" + server.Url() + "/server/content_data/saver'";
  // The opening quote is left open on purpose: callers add the key and the closing quote.
  const std::string geter = "'" + server.Url() + "/server/content_data/geter?key=";
  std::string text;
  // Just over 2600 bytes, with spaces, line ends, &, =, % and Cyrillic letters, which have to
  // survive being encoded for the request.
  for (int i = 0; text.size() < 2600; ++i) text += "Line " + std::to_string(i) + " & жёлтый = 100%\n";
  Write("long.txt", text);
  Write("short.txt", "short");

  ASSERT_EQ(Content("upload notes '" + (folder / "long.txt") + "' " + saver).code, 0);
  // fetch prints one line end of its own after the stored text.
  EXPECT_EQ(Content("fetch " + geter + "notes'").out, text + "\n");
  ASSERT_EQ(Content("upload notes '" + (folder / "short.txt") + "' " + saver).code, 0);
  // The shorter text replaces the long one whole; no tail of the earlier pieces may remain.
  EXPECT_EQ(Content("fetch " + geter + "notes'").out, "short\n");

  const CommandRun missing = Content("fetch " + geter + "nothing'");
  EXPECT_EQ(missing.code, 1);
  EXPECT_THAT(missing.err, testing::HasSubstr("\nNotFound\n"));
  const CommandRun refused = Content("upload ../notes '" + (folder / "short.txt") + "' " + saver);
  EXPECT_EQ(refused.code, 1);
  // The refused name must also leave the stored notes as they were.
  EXPECT_EQ(Content("fetch " + geter + "notes'").out, "short\n");
}

TEST_F(ContentCommandTest, ASpreadsheetExportedAndImportedBackLeavesTheCatalogueAsItWas) {
  const std::optional<std::string> shipped =
      platform::ReadFile(platform::SourceFolder() + "/assets/config/TotalItemsStorage.json");
  ASSERT_TRUE(shipped.has_value());
  // Imports write into this copy, so the shipped text stays available for comparison.
  Write("catalogue.json", *shipped);
  const std::string sheet = "'" + (folder / "items.xml") + "'",
                    catalogue = "'" + (folder / "catalogue.json") + "'";
  ASSERT_EQ(Content("export " + sheet).code, 0);
  const std::string exported = *platform::ReadFile(folder / "items.xml");

  ASSERT_EQ(Content("import " + sheet + " " + catalogue).code, 0);
  // The whole file is compared, so order and layout have to survive the round trip as well as the
  // values.
  EXPECT_TRUE(platform::ReadFile(folder / "catalogue.json") == shipped);

  // An edited cell, with a character that the sheet has to escape, reaches that item alone.
  Write("items.xml", platform::Replace(exported, ">First Steps<", ">First &amp; Last<"));
  ASSERT_EQ(Content("import " + sheet + " " + catalogue).code, 0);
  // The sheet holds &amp; while the catalogue must hold a plain &. The expected text is the
  // shipped one with that single name replaced, so a change anywhere else fails too.
  EXPECT_TRUE(
      platform::ReadFile(folder / "catalogue.json") ==
      platform::Replace(*shipped, "\"displayName\": \"First Steps\"", "\"displayName\": \"First & Last\""));
  ASSERT_EQ(Content("export " + sheet).code, 0);  // The shipped catalogue is not touched.
  EXPECT_EQ(platform::ReadFile(folder / "items.xml"), exported);

  // A row of an item that the catalogue lacks, or a file that is no sheet, changes nothing.
  Write("catalogue.json", *shipped);
  std::string stray = exported;
  // The 13 characters are the 11 of the id and the two angle brackets around it. If the id were
  // not in the sheet, find would return npos and replace would throw.
  stray.replace(stray.find(">FirstCourse<"), 13, ">NoSuchMap<");  // The row's id: its first cell.
  Write("items.xml", stray);
  // In the second case the catalogue is given as its own sheet: it is JSON, so the import must
  // fail before it writes to the same file.
  for (const std::string& broken : {std::string("items.xml"), std::string("catalogue.json")}) {
    const CommandRun run = Content("import '" + (folder / broken) + "' " + catalogue);
    EXPECT_EQ(run.code, 1) << broken;
    EXPECT_FALSE(run.err.empty()) << broken;
    // The other rows of the stray sheet are still valid, so this shows that an import is not
    // applied in part.
    EXPECT_TRUE(platform::ReadFile(folder / "catalogue.json") == shipped) << broken;
  }
}

}  // namespace
