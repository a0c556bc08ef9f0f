/*
 * Reads baked lighting scenarios and loads the lightmap pictures they name. A scenario's fields
 * stand either in the asset itself or in a JSON file that the asset names, and both ways end in
 * the same reading of fields. Lightmaps are shared among their users by file name.
 */
#include "platform/render/lighting_scenario.h"

#include <fmt/format.h>

#include <map>

#include "platform/render/image_formats.h"
#include "platform/scene/assets/resources.h"
#include "platform/scene/types/type.h"

namespace platform {

void RendererInfo::Describe(Type<RendererInfo>& type) {
  type.Field("renderer", &RendererInfo::renderer)
      .Field("lightmapIndex", &RendererInfo::lightmapIndex)
      .Field("lightmapOffsetScale", &RendererInfo::lightmapOffsetScale);
}

void StoredHarmonics::Describe(Type<StoredHarmonics>& type) {
  type.Field("coefficients", &StoredHarmonics::coefficients);
}

void LightingScenarioData::Describe(Type<LightingScenarioData>& type) {
  type.Field("rendererInfos", &LightingScenarioData::rendererInfos)
      .Field("lightmaps", &LightingScenarioData::lightmaps)
      .Field("lightmapsDir", &LightingScenarioData::lightmapsDir)
      .Field("lightmapsShadow", &LightingScenarioData::lightmapsShadow)
      .Field("lightmapsMode", &LightingScenarioData::lightmapsMode)
      .Field("lightProbes", &LightingScenarioData::lightProbes);
}

void LightingScenarioData::Read(const Reader& reader) {
  if (!reader.Data().IsString()) {
    ReadFields(reader, {&TypeOf<LightingScenarioData>(), this});
    return;
  }
  const std::optional<std::string> text = Resources::ReadBytes(reader.Text());
  if (!text) reader.Fail("there is no file \"" + reader.Text() + "\"");
  std::string problem;
  const std::optional<Json> data = Json::Parse(*text, &problem);
  if (!data) reader.Fail(reader.Text() + ": " + problem);
  const ReadSource source{.file = reader.Text(), .asset = true};
  // Calls ReadFields rather than Read, so the file has to hold the fields themselves; a name in it
  // is not followed to a further file.
  ReadFields(Reader(*data, source), {&TypeOf<LightingScenarioData>(), this});
}

// Padded with zeros to 16 lower-case digits, so 255 becomes 00000000000000ff and equal keys have
// equal texts.
std::string RendererKeyText(std::uint64_t key) { return fmt::format("{:016x}", key); }

std::shared_ptr<const Texture> LoadLightmapTexture(const std::string& fileName) {
  struct Decoded {
    std::map<std::string, std::weak_ptr<const Texture>> pictures;
  };
  // The weak pointer lets a picture go with its last user; a later call decodes it again.
  std::weak_ptr<const Texture>& known = Slot<Decoded>().pictures[fileName];
  std::shared_ptr<const Texture> picture = known.lock();
  if (!picture) {
    std::optional<Texture> decoded = DecodePng(Resources::ReadBytes(fileName).value_or(""));
    // A failure is not remembered, so the next call for that file tries again.
    if (decoded) known = picture = std::make_shared<const Texture>(std::move(*decoded));
  }
  return picture;
}

}  // namespace platform
