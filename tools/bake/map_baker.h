#pragma once

#include <string>
#include <vector>

#include "platform/render/lighting_scenario.h"

namespace bake {

/// A map's lighting, ready to be written: its scenario and the pictures that the scenario names.
struct BakedMap {
  platform::LightingScenarioData scenario;
  std::vector<platform::Texture> lightmaps;
};

/// Casts rays from every texel of every still, flat-faced solid of a map towards the sun and over the sky,
/// and from every probe in all directions. What moves neither casts shade nor gets a lightmap.
/// `folder` is where the scenario's files will be found among the assets.
BakedMap BakeMap(const std::string& assetRoot, const std::string& map, const std::string& folder);

/// Whether the map asks for baked lighting, and a fingerprint of all that its lighting comes from.
struct MapLighting {
  bool wanted = false;
  std::string fingerprint;
};
MapLighting DescribeMap(const std::string& assetRoot, const std::string& map);

}  // namespace bake
