#pragma once

#include <optional>
#include <string>

#include "platform/base/color.h"

namespace platform {

class Reader;

/// How a surface looks.
struct Material {
  std::string name;            ///< The last piece of its resource name; empty for one written in place.
  Color color;                 ///< An alpha below 1 lets what is behind show through.
  float emission = 0;          ///< From 0, shaded by sun and sky, to 1, its own colour from every side.
  float grid = 0;              ///< The side of a grid square in world units; 0 for no grid.
  float gridStrength = 0.16f;  ///< From -1 to 1: how much the lines darken, or below 0 lighten.

  /// None when there is no such resource.
  static std::optional<Material> Load(const std::string& resource);

  /// Assets give a colour, a resource name, or an object of the fields above over an optional "base".
  void Read(const Reader& reader);
};

}  // namespace platform
