// velto-bake ASSETS OUTPUT: bakes the lighting of every map in ASSETS/maps that has light probes into
// OUTPUT/lighting/LightMapData_MAP, which a map's ChangeLightmap applies; see docs/DRAWING.md.

#include <cstdio>
#include <filesystem>
#include <set>

#include "map_baker.h"
#include "platform/base/files.h"
#include "platform/render/image_formats.h"
#include "platform/scene/types/type.h"

namespace {

namespace fs = std::filesystem;

void Write(const std::string& path, std::string_view bytes) {
  std::string error;
  if (!platform::WriteFileSafely(path, bytes, &error)) throw std::runtime_error(path + ": " + error);
}

// Brings the output folder in line with the maps: bakes those whose fingerprint has changed, skips
// the rest, and removes what belongs to no map.
void BakeAll(const std::string& assets, const std::string& output) {
  std::set<std::string> baked;
  for (const fs::path file : platform::ListFiles(assets + "/maps")) {
    // Only JSON files directly in the maps folder count as maps, not those in folders below it.
    if (file.extension() != ".json" || file.has_parent_path()) continue;
    const std::string map = file.stem();
    const bake::MapLighting lighting = bake::DescribeMap(assets, map);
    if (!lighting.wanted) continue;
    const std::string folder = "LightMapData_" + map, place = output + "/" + folder;
    // Noted before the fingerprint check, or the sweep at the end would delete folders that are up
    // to date.
    baked.insert(folder);
    if (platform::ReadFile(place + "/fingerprint") == lighting.fingerprint) continue;

    std::printf("Baking the light of %s\n", map.c_str());
    const bake::BakedMap result = bake::BakeMap(assets, map, folder);
    fs::create_directories(place);
    for (std::size_t page = 0; page < result.lightmaps.size(); ++page) {
      Write(place + "/" + std::to_string(page) + ".png", platform::EncodePng(result.lightmaps[page]));
    }
    Write(place + "/mapconfig.txt", platform::ToJson(result.scenario).Dump());
    // Written last: when a bake breaks off earlier, the new fingerprint is missing and the next
    // run bakes the map again.
    Write(place + "/fingerprint", lighting.fingerprint);
  }
  if (!fs::exists(output)) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(output)) {
    // Deletes everything not noted above, whoever put it there, so the output folder must hold
    // nothing but baked lighting.
    if (!baked.contains(entry.path().filename().string())) fs::remove_all(entry.path());
  }
}

}  // namespace

// Any exception ends up here as a message and exit code 1, and maps finished before it stay
// written.
int main(int argc, char** argv) try {
  if (argc != 3) throw std::runtime_error("usage: velto-bake ASSETS OUTPUT");
  BakeAll(argv[1], argv[2]);
  return 0;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "%s\n", failure.what());
  return 1;
}
