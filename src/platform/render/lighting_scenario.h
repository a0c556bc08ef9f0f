#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/baked_lighting.h"

namespace platform {

class Reader;
template <class T>
class Type;

/// One renderer's part of a scenario.
struct RendererInfo {
  std::string renderer;  ///< The renderer's `LightmapKey`, in hexadecimal.
  int lightmapIndex = -1;
  Vec4 lightmapOffsetScale{1, 1, 0, 0};  ///< Scale, then offset, of its chart in that lightmap.

  static void Describe(Type<RendererInfo>& type);
};

/// A probe's light as a scenario stores it.
struct StoredHarmonics {
  std::vector<float> coefficients = std::vector<float>(27);

  static void Describe(Type<StoredHarmonics>& type);
};

/// Baked lighting kept apart from a scene, as the baker writes it: which lightmap and where in it each
/// renderer finds its shade, and the light of every probe. Textures are named by their files.
struct LightingScenarioData {
  std::vector<RendererInfo> rendererInfos;
  std::vector<std::string> lightmaps;
  std::vector<std::string> lightmapsDir;
  std::vector<std::string> lightmapsShadow;
  int lightmapsMode = 0;  ///< 0 without directional maps.
  std::vector<StoredHarmonics> lightProbes;

  static void Describe(Type<LightingScenarioData>& type);
  /// Assets give the fields, or the name of a file of the asset folders that holds them.
  void Read(const Reader& reader);
};

/// How a scenario writes a renderer's `LightmapKey`.
std::string RendererKeyText(std::uint64_t key);

/// A lightmap's picture, decoded once; null when the file is missing or not a picture.
std::shared_ptr<const Texture> LoadLightmapTexture(const std::string& fileName);

}  // namespace platform
