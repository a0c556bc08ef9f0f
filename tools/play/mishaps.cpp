/*
 * Checks the words of a script line and then changes the test server or a player's data folder,
 * throwing ScriptError with the command's line when something does not fit. For the server verbs
 * the arguments start at words[1], since words[0] is the part after "server"; for the two file
 * verbs they start at words[0]. Price and catalogue lines both end in SetCatalogue, and a price
 * line first reads back the override that lies in the server's folder.
 */
#include "mishaps.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/base/build_info.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/json.h"
#include "script_error.h"

namespace play {

void SetServerSetting(support::TestServer& server, const Command& command) {
  if (command.words.size() != 3) throw ScriptError(command.line, "usage: server setting KEY VALUE");
  const std::string& value = command.words[2];
  // The value is not parsed as JSON here: apart from the word null, which becomes an empty Json,
  // it is passed on as the text of the script.
  server.SetSetting(command.words[1], value == "null" ? platform::Json() : platform::Json(value));
}

void SetServerPrice(support::TestServer& server, const Command& command) {
  if (command.words.size() != 3) throw ScriptError(command.line, "usage: server price PRODUCT COST");
  const std::optional<int> cost = platform::ParseInt(command.words[2]);
  if (!cost) throw ScriptError(command.line, command.words[2] + " is not a price");
  const std::string shipped = platform::SourceFolder() + "/assets/config/MarketplaceItems.json";
  const std::optional<std::string> text = platform::ReadFile(shipped);
  // A file that cannot be read and one that cannot be parsed both end as nullopt, so the check
  // below covers both.
  std::optional<platform::Json> catalogue = text ? platform::Json::Parse(*text) : std::nullopt;
  if (!catalogue) throw ScriptError(command.line, "the market's catalogue cannot be read");
  // The override replaces a product's listed fields whole, so it starts from the shipped product. Prices
  // add up: the products that earlier lines priced keep their prices.
  platform::Json products = platform::Json::Array{};
  const std::optional<std::string> earlier =
      platform::ReadFile(server.Folder() / "catalogues/MarketplaceItems.json");
  // Without an override from before, or with one that does not parse, the list simply starts
  // empty.
  if (const std::optional<platform::Json> priced = earlier ? platform::Json::Parse(*earlier) : std::nullopt) {
    for (const platform::Json& product : (*priced)["marketItems"].Items()) {
      // The product being priced now is left out here and added anew below, so it is not listed
      // twice. After "A 5", "B 7" and "A 9", the last line keeps B at 7 and adds A at 9.
      if (product["id"].IsString() && product["id"].String() != command.words[1])
        products.EditItems().push_back(product);
    }
  }
  for (const platform::Json& product : (*catalogue)["marketItems"].Items()) {
    if (!product["id"].IsString() || product["id"].String() != command.words[1]) continue;
    // Copied because the shipped catalogue is read as const. All fields but the cost stay as
    // shipped.
    platform::Json changed = product;
    changed.Set("cost", *cost);
    products.EditItems().push_back(std::move(changed));
  }
  if (products.Items().empty()) throw ScriptError(command.line, "there is no product " + command.words[1]);
  platform::Json override = platform::Json::Object{};
  override.Set("marketItems", products);
  server.SetCatalogue("MarketplaceItems", override);
}

void SetServerCatalogue(support::TestServer& server, const Command& command,
                        const std::filesystem::path& files) {
  if (command.words.size() != 3) throw ScriptError(command.line, "usage: server catalogue NAME FILE");
  // Joined by the rules of std::filesystem: a relative FILE is looked up in the given folder, an
  // absolute one replaces it.
  const std::string path = files / command.words[2];
  const std::optional<std::string> text = platform::ReadFile(path);
  if (!text) throw ScriptError(command.line, "cannot read " + path);
  std::string error;
  const std::optional<platform::Json> content = platform::Json::Parse(*text, &error);
  // Valid JSON of another kind, such as an array, is refused as well.
  if (!content || !content->IsObject())
    throw ScriptError(command.line, path + " is not a JSON object: " + error);
  server.SetCatalogue(command.words[1], *content);
}

void SlowServer(support::TestServer& server, const Command& command) {
  if (command.words.size() < 2) throw ScriptError(command.line, "usage: server slow SECONDS [PATH]");
  const std::optional<double> seconds = platform::ParseDouble(command.words[1]);
  // Zero is accepted, so a later line can take the delay away again.
  if (!seconds || *seconds < 0) throw ScriptError(command.line, command.words[1] + " is not a time");
  server.Http().delay = *seconds;
  // Assigned with or without PATH, so the path of an earlier line does not linger.
  server.Http().delayPath = command.words.size() > 2 ? command.words[2] : "";
}

void DegradeRooms(support::TestServer& server, const Command& command) {
  if (command.words.size() != 3) throw ScriptError(command.line, "usage: server rooms DELAY LOSS");
  const std::optional<double> delay = platform::ParseDouble(command.words[1]);
  const std::optional<double> loss = platform::ParseDouble(command.words[2]);
  if (!delay || *delay < 0) throw ScriptError(command.line, command.words[1] + " is not a time");
  // The share runs from 0, which loses nothing, up to but not including 1: 0.25 is a quarter of
  // the packets, and 1 is refused.
  if (!loss || *loss < 0 || *loss >= 1)
    throw ScriptError(command.line, command.words[2] + " is not a share below 1");
  // Reached once both numbers have passed, so a bad line leaves the earlier conditions as they
  // were.
  server.SetConditions({.delay = *delay, .loss = *loss});
}

void DamageFile(const support::TestPlayer& player, const Command& command) {
  if (command.words.size() != 1) throw ScriptError(command.line, "usage: damage FILE");
  const std::string& name = command.words[0];
  // A bare name is required. A slash would lead into another folder, and the leading dot rules out
  // "." and ".." along with hidden files.
  if (name.empty() || name.find('/') != std::string::npos || name.starts_with("."))
    throw ScriptError(command.line, "\"" + name + "\" is not a file of the data folder");
  const std::string path = player.Folder() / name;
  // Checked first because opening the stream below would create a missing file, and a misspelt
  // name would then go unnoticed.
  if (!platform::FileExists(path)) throw ScriptError(command.line, "the data folder holds no " + name);
  // The old content is cut away. What replaces it starts like a JSON object but breaks off inside
  // a string, after a control byte and a byte that cannot occur in UTF-8.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << "{\"Saved\x01\xff";
}

void CopyAccount(const std::deque<support::TestPlayer>& players, const support::TestPlayer& to,
                 const Command& command) {
  if (command.words.size() != 1) throw ScriptError(command.line, "usage: copy-account NAME");
  const auto from = std::ranges::find(players, command.words[0], &support::TestPlayer::Name);
  if (from == players.end()) throw ScriptError(command.line, "there is no player " + command.words[0]);
  const std::string account = from->Folder() / "account.key";
  // The key file serves as the sign that the player has signed in, and it is the one file copied.
  if (!platform::FileExists(account))
    throw ScriptError(command.line, command.words[0] + " has not signed in");
  // Without overwrite_existing the copy would fail when the receiving player already has an
  // account of their own.
  std::filesystem::copy_file(account, to.Folder() / "account.key",
                             std::filesystem::copy_options::overwrite_existing);
}

}  // namespace play
