#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

class Reader;

/// The number of a layer in the asset "Layers". Throws for an unknown name.
int LayerIndex(std::string_view name);

/// A set of the 32 layers.
struct LayerMask {
  std::uint32_t bits = 0;

  static LayerMask All() { return {~0u}; }
  static LayerMask Only(int layer) { return {1u << (layer & 31)}; }

  bool Contains(int layer) const { return (bits & Only(layer).bits) != 0; }
  LayerMask With(int layer) const { return {bits | Only(layer).bits}; }
  LayerMask Without(int layer) const { return {bits & ~Only(layer).bits}; }

  /// A list of names, where "*" adds every layer and "!Name" takes one away.
  void Read(const Reader& reader);
};

}  // namespace platform
