// The preferences file and its twin, as a game finds them in its data folder after any damage.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fuzz_target.h"
#include "platform/base/clock.h"
#include "platform/base/json.h"
#include "platform/scene/app.h"
#include "platform/scene/preferences.h"
#include "platform/scene/types/type.h"

namespace fuzz::preferences {

using platform::Json;
using platform::Preferences;

struct Purse {
  int coins = 0;
  std::string name;

  static void Describe(platform::Type<Purse>& type) {
    type.Field("coins", &Purse::coins).Field("name", &Purse::name);
  }
};

/// The first record is the file, the second its twin; the keys "a" to "d" are read as every kind.
void Open(std::string_view input) {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("velto-fuzz-preferences-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::vector<std::string_view> records = Records(input);
  const char* names[] = {"preferences.json", "preferences.json.copy"};
  for (std::size_t i = 0; i < records.size() && i < 2; ++i)
    std::ofstream(folder / names[i], std::ios::binary) << records[i];

  platform::VirtualClock clock;
  {
    platform::App app({.dataFolder = folder, .clock = &clock, .assetRoots = {}});
    for (const char* key : {"a", "b", "c", "d"}) {
      Preferences::Has(key);
      Preferences::GetInt(key);
      Preferences::GetFloat(key);
      Preferences::GetString(key);
      Preferences::GetRecord<Purse>(key);
    }
    Preferences::Set("written", 1);
    app.Step();
  }
  // Whatever was found, what the game wrote is there next time.
  platform::App again({.dataFolder = folder, .clock = &clock, .assetRoots = {}});
  if (Preferences::GetInt("written") != 1) std::abort();
}

std::vector<std::string> Seeds() {
  const std::string file =
      Json(Json::Object{{"a", 3}, {"b", 0.5}, {"c", "text"}, {"d", R"({"coins":5,"name":"Ann"})"}}).Dump();
  return {JoinRecords({file, file}), JoinRecords({file.substr(0, 20), file}), JoinRecords({file}),
          JoinRecords({R"({"d": "{\"coins\": \"many\"}"})", file})};
}

}  // namespace fuzz::preferences

VELTO_FUZZ_TARGET(preferences, fuzz::preferences::Open, fuzz::preferences::Seeds)
