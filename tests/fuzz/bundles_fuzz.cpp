// A content store's versions file and bundles, and what a damaged disk leaves in the bundle cache, as the
// game's loader takes them. Nothing that is not a whole bundle is kept, and what is read packs back the same.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fuzz_target.h"
#include "gameplay/bundles/bundle_loader.h"
#include "gameplay/bundles/bundle_loading_manager.h"
#include "platform/base/build_info.h"
#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/content/bundle.h"
#include "platform/http/memory_http.h"
#include "platform/http/server_address.h"
#include "platform/scene/app.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/preferences.h"

namespace fuzz::bundles {

using platform::Bundle;

/// The bundle of the shipped list, and paths into it and beside it.
constexpr std::string_view kBundle = "scenery/far";
constexpr std::array kPaths = {"scenery/far/Isles", "scenery/far/Isle", "scenery/far/Missing",
                               "scenery/Isles", "scenery/far"};

void Abort(bool failed) {
  if (failed) std::abort();
}

/// Every file that the game put into the cache is a whole bundle; a damaged one that it found may stay.
void CheckCache(const std::string& folder, const std::optional<std::string>& found) {
  for (const std::string& file : platform::ListFiles(folder + "/bundles")) {
    const std::string bytes = platform::ReadFile(folder + "/bundles/" + file).value();
    Abort(file.ends_with(".bundle") && !Bundle::Read(bytes) && bytes != found);
  }
}

/// A bundle made of pairs of records, name and bytes, so that what it holds can be hostile while its hash
/// is right. None when it is not a bundle that could be packed.
std::optional<std::string> Packed(std::string_view files) {
  const std::vector<std::string_view> parts = Records(files);
  Bundle bundle;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
    bundle.entries.push_back({std::string(parts[i]), std::string(parts[i + 1])});
  try {
    return bundle.Pack();
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

/// Records: the versions file, the bundle the store serves, a copy of it found in the cache, the device's
/// versions record, and files that make a well-formed bundle to serve instead. A record that is missing is
/// not there at all.
void Load(std::string_view input) {
  static const std::string folder =
      std::filesystem::temp_directory_path() / ("velto-fuzz-bundles-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  const std::vector<std::string_view> records = Records(input);
  const std::optional<std::string> made = records.size() > 4 ? Packed(records[4]) : std::nullopt;
  const auto record = [&](std::size_t i) -> std::optional<std::string> {
    if (i == 1 && made) return made;
    return i < records.size() ? std::optional<std::string>(records[i]) : std::nullopt;
  };
  if (const auto served = record(1)) {
    if (const auto read = Bundle::Read(*served)) Abort(read->Pack() != *served);
  }
  if (const auto cached = record(2))
    Abort(!platform::WriteFileSafely(folder + "/bundles/" + std::string(kBundle) + "/1.bundle", *cached));

  platform::VirtualClock clock;
  platform::App app({.dataFolder = folder, .clock = &clock});
  if (const auto stored = record(3)) platform::Preferences::Set("LB_Versions", *stored);
  platform::Slot<platform::ServerAddress>().url = "http://store";
  platform::Service<platform::HttpTransport>() =
      std::make_shared<platform::MemoryHttp>(clock, [&](const platform::HttpRequest& request) {
        const std::string_view path = request.Path();
        const auto body = path.ends_with("LB_Versions.txt")         ? record(0)
                          : path == "/Tarnwick/android/scenery/far" ? record(1)
                                                                    : std::nullopt;
        return body ? platform::HttpResponse{200, *body} : platform::HttpResponse{404, "no such file"};
      });
  platform::SceneObject::Create("Loader").Add<ResourcesLoader::BundleLoader>();
  for (const char* path : kPaths) {
    ResourcesLoader::RequestResource::Load(path, [](platform::Template object, const std::string&) {
      if (object) object.Instantiate();
    });
  }
  for (int frame = 0; frame < 20; ++frame) {
    clock.Advance(1.0 / 60);
    app.Step();
  }
  CheckCache(folder, record(2));
}

std::vector<std::string> Seeds() {
  const std::string versions =
      R"({"bundles":[{"id":"scenery/far","versions":[{"platform":0,"version":2,"size":9}]}]})";
  const std::string shipped =
      platform::ReadFile(platform::BuildFolder() + "/assets/content/android/scenery/far").value_or("");
  const std::string small =
      Bundle{Bundle::Kind::Assets, {{"Isles.json", R"({"children": [{"name": "A", "children": []}]})"}}}
          .Pack();
  const std::string record =
      R"({"bundles":[{"id":"scenery/far","versions":[{"platform":0,"version":1,"size":0}]}]})";
  const std::string isle =
      platform::ReadFile(platform::SourceFolder() + "/assets/bundles/scenery/far/Isle.json").value_or("");
  const std::string isles =
      platform::ReadFile(platform::SourceFolder() + "/assets/bundles/scenery/far/Isles.json").value_or("");
  const std::string files = JoinRecords({"Isle.json", isle, "Isles.json", isles});
  return {JoinRecords({versions, shipped}),     JoinRecords({versions, small}),
          JoinRecords({"{", shipped, shipped}), JoinRecords({versions, small.substr(0, 40), small, record}),
          JoinRecords({"", "", small, "[]"}),   JoinRecords({versions, "", "", record, files})};
}

}  // namespace fuzz::bundles

VELTO_FUZZ_TARGET(bundles, fuzz::bundles::Load, fuzz::bundles::Seeds)
