#include "platform/voxel/voxel_model.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "platform/scene/types/type.h"

namespace platform::voxel {
namespace {

/// A box of one kind of block; an empty kind clears the box.
struct BoxSource {
  static void Describe(Type<BoxSource>& type) {
    type.Field("type", &BoxSource::type).Field("from", &BoxSource::from).Field("size", &BoxSource::size);
  }

  std::string type;
  Vec3i from{0};
  Vec3i size{1};
};

/// One layer of the model drawn as text: rows run along +z, characters along +x.
struct LayerSource {
  static void Describe(Type<LayerSource>& type) {
    type.Field("y", &LayerSource::y)
        .Field("at", &LayerSource::at)
        .Field("repeat", &LayerSource::repeat)
        .Field("rows", &LayerSource::rows);
  }

  int y = 0;
  Vec2i at{0};      ///< The cell of the first character of the first row.
  Vec2i repeat{1};  ///< Copies of the plan side by side on x and z.
  std::vector<std::string> rows;
};

struct ModelSource {
  static void Describe(Type<ModelSource>& type) {
    type.Field("key", &ModelSource::key)
        .Field("boxes", &ModelSource::boxes)
        .Field("layers", &ModelSource::layers);
  }

  std::map<std::string, std::string> key;  ///< A character of the plans to a kind of block.
  std::vector<BoxSource> boxes;
  std::vector<LayerSource> layers;
};

}  // namespace

VELTO_ASSET(VoxelModel);

void VoxelModel::Read(const Reader& reader) {
  const ModelSource source = reader.As<ModelSource>();
  name = std::filesystem::path(reader.Source().file).stem().string();

  // Later boxes and plans overwrite earlier ones; what is left is built from the bottom up.
  std::map<std::tuple<int, int, int>, std::string> cells;
  for (const BoxSource& box : source.boxes) {
    if (glm::any(glm::lessThan(box.size, Vec3i(0)))) reader["boxes"].Fail("a box has a negative size");
    for (int y = 0; y < box.size.y; ++y) {
      for (int z = 0; z < box.size.z; ++z) {
        for (int x = 0; x < box.size.x; ++x)
          cells[{box.from.y + y, box.from.z + z, box.from.x + x}] = box.type;
      }
    }
  }
  for (const LayerSource& layer : source.layers) {
    for (int copyZ = 0; copyZ < layer.repeat.y; ++copyZ) {
      for (int copyX = 0; copyX < layer.repeat.x; ++copyX) {
        for (int row = 0; row < std::ssize(layer.rows); ++row) {
          const std::string& text = layer.rows[row];
          for (int column = 0; column < std::ssize(text); ++column) {
            const std::string symbol(1, text[column]);
            if (symbol == "." || symbol == " ") continue;
            const auto kind = source.key.find(symbol);
            if (kind == source.key.end()) reader["layers"].Fail("no kind of block for \"" + symbol + "\"");
            const int width = static_cast<int>(text.size());
            const int depth = static_cast<int>(layer.rows.size());
            cells[{layer.y, layer.at.y + copyZ * depth + row, layer.at.x + copyX * width + column}] =
                kind->second;
          }
        }
      }
    }
  }
  blocks.clear();
  for (const auto& [place, type] : cells) {
    if (type.empty()) continue;
    const auto [y, z, x] = place;
    blocks.push_back({{x, y, z}, type});
  }
}

}  // namespace platform::voxel
