#pragma once

#include <cstdint>
#include <string>

#include "platform/base/color.h"

namespace platform {
template <class T>
class Type;
}

namespace platform::voxel {

/// How a kind of block is drawn, and so whether it can be stood on.
enum class RenderType {
  Solid,        ///< A cube that stops characters.
  CutoutCross,  ///< Two crossed pictures, as plants are: nothing stops at it.
  Water,        ///< A see-through cube that characters fall through.
};

/// A kind of block of a world.
struct BlockType {
  static void Describe(Type<BlockType>& type);

  std::string name;
  Color color{0.8f, 0.8f, 0.8f, 1};
  int resistance = 30;  ///< The points that damage takes away before the block breaks.
  RenderType renderType = RenderType::Solid;
};

/// One cell of a world.
struct Voxel {
  std::uint8_t type = 0;    ///< 0 for empty, else 1 + the index in the world's kinds of block.
  std::uint8_t damage = 0;  ///< From 0, whole, to `kDamageSteps`, about to break: what the indicator shows.

  static constexpr int kDamageSteps = 4;
  bool IsEmpty() const { return type == 0; }
};

}  // namespace platform::voxel
