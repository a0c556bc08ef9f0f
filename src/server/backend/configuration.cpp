/*
 * Turns JSON files into board rules and settings. The board list and the default settings are read
 * once, by the constructor, while the two override readers go back to the disk on each call. They
 * all read through one helper, which tells a missing file from a bad one.
 */
#include "server/backend/configuration.h"

#include <stdexcept>

#include "platform/base/files.h"
#include "platform/base/text.h"

namespace server {
namespace {

/// Null when there is no such file.
platform::Json ReadObjectFile(const std::string& path) {
  if (!platform::FileExists(path)) return {};
  const auto text = platform::ReadFile(path);
  if (!text) throw std::runtime_error(path + ": cannot be read");
  // Reported for text that parses but is not an object, unless the parser sets a reason of its
  // own.
  std::string error = "not a JSON object";
  auto json = platform::Json::Parse(platform::WithoutByteOrderMark(*text), &error);
  if (!json || !json->IsObject()) throw std::runtime_error(path + ": " + error);
  return std::move(*json);
}

}  // namespace

Configuration::Configuration(const std::string& configFolder, std::string dataFolder)
    : dataFolder_(std::move(dataFolder)) {
  const platform::Json boards = ReadObjectFile(configFolder + "/SocialDataBase.json");
  for (const platform::Json& board : boards["items"].Items()) {
    const std::int64_t direction = board["direction"].Integer();
    // An entry with another direction gets no rules, so its key counts as an unknown board.
    if (direction != 0 && direction != 1) continue;
    // If a key is listed twice, the first entry stands.
    boards_.emplace(board["key"].String(), BoardRules{direction == 1, board["timeFormate"].Bool()});
  }

  const platform::Json settings = ReadObjectFile(configFolder + "/RemoteSettings/ParametersAsset.json");
  for (const platform::Json& setting : settings["Parameters"].Items()) {
    defaultSettings_.Set(setting["Key"].String(), setting["Value"]);
  }
}

platform::Json Configuration::RemoteSettings() const {
  // Works on a copy, so an override that is later taken out of the file gives the default back.
  platform::Json settings = defaultSettings_;
  const platform::Json overrides = ReadObjectFile(dataFolder_ + "/settings.json");
  for (const auto& [key, value] : overrides.Members()) {
    if (value.IsNull()) {
      settings.Erase(key);
    } else {
      // Values are handed on as text: a string goes as it is, while the number 5 becomes "5".
      settings.Set(key, value.IsString() ? value.String() : value.Dump());
    }
  }
  return settings;
}

std::map<std::string, platform::Json> Configuration::CatalogueOverrides() const {
  constexpr std::string_view kExtension = ".json";
  const std::string folder = dataFolder_ + "/catalogues/";
  std::map<std::string, platform::Json> overrides;
  for (const std::string& file : platform::ListFiles(folder)) {
    if (!file.ends_with(kExtension)) continue;
    // "shop.json" is stored under "shop".
    overrides[file.substr(0, file.size() - kExtension.size())] = ReadObjectFile(folder + file);
  }
  return overrides;
}

}  // namespace server
