// Moves content between the game's assets, spreadsheets and the backend's content service.

#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/data/catalog/total_items_storage.h"
#include "devtools/content/editor_network_main.h"
#include "devtools/tables/catalogue_import.h"
#include "devtools/tables/xml_reader.h"
#include "devtools/tables/xml_table_writer.h"
#include "platform/base/files.h"
#include "platform/http/web_http.h"
#include "platform/scene/app.h"

namespace {

using Utility::EditorNetworking::ContentTask;
using Utility::EditorNetworking::EditorNetworkMain;

constexpr std::string_view kUsage = R"(Usage:
  velto-content export FILE             writes the item catalogue as a spreadsheet
  velto-content import FILE CATALOGUE   takes the names, descriptions and icons of the spreadsheet FILE
                                        into the catalogue asset CATALOGUE
  velto-content fetch URL               prints the content text at URL
  velto-content upload KEY FILE URL     sends the text of FILE under KEY, in pieces
)";

// The storage is read while app is alive, since app lasts until the function returns. A failed
// write prints its reason and gives exit code 1.
int Export(const std::string& path) {
  const platform::App app;
  const auto& storage = Customization::TotalItemsStorage::Storage();
  std::string error;
  if (!platform::WriteFileSafely(path, Utility::Editor::ToXml(storage.Export(path)), &error)) {
    fmt::print(stderr, "{}\n", error);
    return 1;
  }
  return 0;
}

// The catalogue is read in full before the spreadsheet is opened, so an unreadable catalogue ends
// the import early. The merged text is built in memory, and a sheet that is refused leaves the
// catalogue file as it was.
int Import(const std::string& path, const std::string& cataloguePath) {
  const std::optional<std::string> catalogue = platform::ReadFile(cataloguePath);
  if (!catalogue) {
    fmt::print(stderr, "{} cannot be read\n", cataloguePath);
    return 1;
  }
  std::string text, error;
  try {
    Utility::Editor::XMLReader sheet;
    sheet.Initialize(path);
    text = Utility::Editor::ImportCatalogue(sheet, *catalogue);
  } catch (const Utility::Editor::TableReadError& refusal) {
    fmt::print(stderr, "{}: {}\n", path, refusal.what());
    return 1;
  }
  // An import that changes nothing skips the write and still counts as success.
  if (text != *catalogue && !platform::WriteFileSafely(cataloguePath, text, &error)) {
    fmt::print(stderr, "{}\n", error);
    return 1;
  }
  return 0;
}

/// Runs the task to its end; the exit code says whether it called back with success.
int Finish(const std::unique_ptr<ContentTask>& task, const bool& success) {
  while (!task->Poll()) usleep(1000);
  // The error text is only printed; the exit code rests on the flag that the task's callback sets.
  // A task that ends without calling back therefore gives 1, as success starts out false in both
  // callers.
  if (!task->Error().empty()) fmt::print(stderr, "{}\n", task->Error());
  return success ? 0 : 1;
}

// The callback holds a reference to success on this stack frame, so the task has to be polled to
// its end before returning, which Finish does.
int Fetch(const std::string& url) {
  const auto http = platform::MakeWebHttp();
  EditorNetworkMain content(*http, "");
  bool success = false;
  const auto task = content.SendRequest(
      "",
      [&success](bool ok, const std::string& text) {
        success = ok;
        // Text from a failed request goes to stderr, so redirected output holds content only when
        // the fetch succeeded.
        fmt::print(ok ? stdout : stderr, "{}\n", text);
      },
      url);
  return Finish(task, success);
}

// The file is read before any connection object is made, so a missing file sends nothing. Unlike
// Fetch, the callback drops the reply text and keeps only the outcome.
int Upload(const std::string& key, const std::string& path, const std::string& url) {
  const std::optional<std::string> text = platform::ReadFile(path);
  if (!text) {
    fmt::print(stderr, "{} cannot be read\n", path);
    return 1;
  }
  const auto http = platform::MakeWebHttp();
  EditorNetworkMain content(*http, "");
  bool success = false;
  const auto task = content.SendRequest(
      key, *text, [&success](bool ok, const std::string&) { success = ok; }, url);
  const int code = Finish(task, success);
  if (code != 0) fmt::print(stderr, "Not every piece was taken\n");
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  // The program's name is left out, so args[0] is the verb and size() counts it too: "import FILE
  // CATALOGUE" has size 3.
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "export") return Export(args[1]);
  if (args.size() == 3 && args[0] == "import") return Import(args[1], args[2]);
  if (args.size() == 2 && args[0] == "fetch") return Fetch(args[1]);
  if (args.size() == 4 && args[0] == "upload") return Upload(args[1], args[2], args[3]);
  // An unknown verb and a known one with the wrong number of arguments both end here, with 2 to
  // tell misuse from a failed task's 1.
  fmt::print(stderr, "{}", kUsage);
  return 2;
}
