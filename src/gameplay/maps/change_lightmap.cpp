/*
 * Applies a baked lighting scenario to the scene: sky, light probes, lightmap textures and the
 * place of each renderer within them. Load works from lightingScenariosData in memory and matches
 * its renderer records to scene renderers by a text key. One instance at a time is held in a
 * shared slot, and that one clears the lighting when it is destroyed. The remaining methods write
 * a scenario's JSON under the resources folder and read it back into the same field.
 */
#include "gameplay/maps/change_lightmap.h"

#include <filesystem>
#include <unordered_map>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/render/baked_lighting.h"
#include "platform/render/environment.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace Lighting {
namespace {

using platform::BakedLighting;
using platform::MeshRenderer;

struct FirstAwake {
  platform::Ref<ChangeLightmap> instance;
};

// Adds a record for every name, even when its texture is missing, so that record i stays lightmap
// i. Skipping one would shift the later records away from the lightmapIndex that renderers use.
std::vector<BakedLighting::Lightmap> Lightmaps(const platform::LightingScenarioData& data) {
  std::vector<BakedLighting::Lightmap> records;
  for (std::size_t i = 0; i < data.lightmaps.size(); ++i) {
    BakedLighting::Lightmap& record = records.emplace_back();
    record.color = platform::LoadLightmapTexture(data.lightmaps[i]);
    if (!record.color)
      platform::LogWarning("ChangeLightmap: the lightmap " + data.lightmaps[i] + " is missing");
    // Direction maps are used only with a non-zero mode, and their list may be shorter than the
    // colour list; the extra records then have no direction.
    if (data.lightmapsMode != 0 && i < data.lightmapsDir.size())
      record.direction = platform::LoadLightmapTexture(data.lightmapsDir[i]);
    // An empty name means that this lightmap has no shadow mask, so no load is attempted.
    if (i < data.lightmapsShadow.size() && !data.lightmapsShadow[i].empty())
      record.shadowMask = platform::LoadLightmapTexture(data.lightmapsShadow[i]);
  }
  return records;
}

}  // namespace

VELTO_COMPONENT(ChangeLightmap);

void ChangeLightmap::Describe(platform::Type<ChangeLightmap>& type) {
  using Self = ChangeLightmap;
  type.Field("SkyBox", &Self::SkyBox)
      .Field("jsonFileName", &Self::jsonFileName)
      .Field("m_resourceFolder", &Self::m_resourceFolder)
      .Field("absoluteName", &Self::absoluteName)
      .Field("lightingScenariosData", &Self::lightingScenariosData)
      .Field("loadOnAwake", &Self::loadOnAwake)
      .Field("verbose", &Self::verbose)
      .Method(
          "Load", +[](Self& self) { self.Load(); })
      .Method(
          "Load", +[](Self& self, const std::string& folderName) { self.Load(folderName); });
}

ChangeLightmap* ChangeLightmap::Instance() { return platform::Slot<FirstAwake>().instance.Get(); }

void ChangeLightmap::OnCreate() {
  platform::Ref<ChangeLightmap>& instance = platform::Slot<FirstAwake>().instance;
  // While the first instance lives, a later one removes its own object and leaves the slot as it
  // is. Once the first is gone, the next to wake takes the slot.
  if (instance && instance.Get() != this) {
    Object().Destroy();
  } else {
    instance = this;
  }
  if (loadOnAwake) Load();
}

void ChangeLightmap::OnDestroy() {
  // A duplicate that is being removed must not wipe the lighting, which belongs to the instance in
  // the slot.
  if (Instance() != this) return;
  BakedLighting::Current().SetLightmaps({});
  BakedLighting::Current().SetProbes({});
}

void ChangeLightmap::Load() {
  BakedLighting& lighting = BakedLighting::Current();
  if (SkyBox) {
    if (platform::Environment* environment = platform::Environment::OfScene())
      environment->atmosphere = *SkyBox;
  }
  const std::vector<BakedLighting::Lightmap> lightmaps = Lightmaps(lightingScenariosData);

  std::vector<platform::SphericalHarmonics> probes;
  for (const platform::StoredHarmonics& stored : lightingScenariosData.lightProbes) {
    platform::SphericalHarmonics& probe = probes.emplace_back();
    // Stops at the shorter of the two lists, so a stored probe with too few coefficients leaves
    // the rest at their defaults and one with too many is cut.
    for (std::size_t k = 0; k < probe.coefficients.size() && k < stored.coefficients.size(); ++k)
      probe.coefficients[k] = stored.coefficients[k];
  }
  // A refused set of probes is only reported; the lightmaps are still applied.
  if (!lighting.SetProbes(std::move(probes)))
    platform::LogWarning("Warning, error when trying to load lightprobes for scenario " + resourceFolder());

  std::unordered_map<std::string, MeshRenderer*> renderers;
  // Indexes the renderers by key once, so that each record below is a single lookup. If two
  // renderers share a key, emplace keeps the first and the other gets no lightmap from here.
  for (MeshRenderer* renderer : platform::FindAll<MeshRenderer>(true))
    renderers.emplace(platform::RendererKeyText(renderer->LightmapKey()), renderer);
  for (const RendererInfo& info : lightingScenariosData.rendererInfos) {
    const auto found = renderers.find(info.renderer);
    // A record may name a renderer that the scene does not have; it is skipped without a message.
    if (found == renderers.end()) continue;
    MeshRenderer& renderer = *found->second;
    if (renderer.StaticBatch() == 0) {
      renderer.SetLightmap(info.lightmapIndex, info.lightmapOffsetScale);
    } else {
      // A renderer in a static batch keeps its own scale and offset, and only the lightmap index
      // is taken from the record.
      renderer.SetLightmap(info.lightmapIndex, renderer.LightmapScaleOffset());
      if (verbose) {
        platform::LogDebug("Object " + renderer.Object().name +
                           " is part of static batch, skipping lightmap offset and scale.");
      }
    }
  }
  lighting.SetLightmaps(lightmaps);
}

void ChangeLightmap::Load(const std::string& folderName) {
  m_resourceFolder = folderName;
  Load();
}

// The result ends in a slash because callers append the file name directly. With the data folder
// "data" and the directory "LightMapData_1" it is "data/Resources/LightMapData_1/".
std::string ChangeLightmap::GetResourcesDirectory(const std::string& dir) const {
  return platform::App::Current().Options().dataFolder + "/Resources/" + dir + "/";
}

bool ChangeLightmap::CheckResourcesDirectoryExists(const std::string& dir) const {
  return std::filesystem::is_directory(GetResourcesDirectory(dir));
}

void ChangeLightmap::CreateResourcesDirectory(const std::string& dir) const {
  if (!CheckResourcesDirectoryExists(m_resourceFolder))
    std::filesystem::create_directories(GetResourcesDirectory(dir));
}

// The path must end with a separator, since the file name is joined as it stands. absoluteName is
// updated even when the write fails.
void ChangeLightmap::WriteJsonFile(const std::string& path, const std::string& json) {
  absoluteName = path + jsonFileName;
  std::string error;
  if (!platform::WriteFileSafely(absoluteName, json, &error)) platform::LogError("ChangeLightmap: " + error);
}

// A file that cannot be read gives empty text, so the caller cannot tell it from an empty file.
std::string ChangeLightmap::GetJsonFile(const std::string& f) const {
  return platform::ReadFile(f).value_or("");
}

// Replaces lightingScenariosData but changes nothing in the scene until Load is called.
ChangeLightmap::LightingScenarioData ChangeLightmap::LoadJsonData() {
  absoluteName = GetResourcesDirectory(m_resourceFolder) + jsonFileName;
  std::string problem;
  std::optional<LightingScenarioData> read =
      platform::ParseRecord<LightingScenarioData>(GetJsonFile(absoluteName), &problem);
  if (!read) platform::LogError("ChangeLightmap: " + absoluteName + ": " + problem);
  // After a failed read the field holds a default scenario, and the one held before is lost.
  lightingScenariosData = read.value_or(LightingScenarioData{});
  return lightingScenariosData;
}

}  // namespace Lighting
