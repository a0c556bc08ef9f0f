#pragma once

#include <string>

#include "platform/base/color.h"

namespace platform {

class Reader;
template <class T>
class Type;

/// How a surface looks.
struct Material {
  Color color;                ///< An alpha below 1 lets what is behind show through.
  float emission = 0;         ///< From 0, shaded by sun and sky, to 1, its own colour from every side.
  float grid = 0;             ///< The side of a grid square in world units; 0 for no grid.
  float gridStrength = 0.3f;  ///< From -1 to 1: how much the lines darken, or below 0 lighten.
  std::string resourceName;

  static void Describe(Type<Material>& type);
  std::string Name() const;  ///< The last piece of its resource name; empty for a plain colour.

  /// Assets give a colour, a resource name, or an object of the fields above over an optional "base".
  void Read(const Reader& reader);
};

}  // namespace platform
