/*
 * Fills a material from asset data: text starting with '#' replaces everything with a plain
 * colour, and other data goes to ReadOverBase.
 */
#include "platform/render/material.h"

#include "platform/render/read_over_base.h"

namespace platform {

VELTO_ASSET(Material);

void Material::Describe(Type<Material>& type) {
  type.Field("color", &Material::color)
      .Field("emission", &Material::emission)
      .Field("grid", &Material::grid)
      .Field("gridStrength", &Material::gridStrength);
}

// Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole name comes back.
std::string Material::Name() const { return resourceName.substr(resourceName.rfind('/') + 1); }

void Material::Read(const Reader& reader) {
  if (reader.Data().String().starts_with('#')) {
    *this = {.color = reader.As<Color>()};
  } else {
    ReadOverBase(reader, *this);
  }
}

}  // namespace platform
