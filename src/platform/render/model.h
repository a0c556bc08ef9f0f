#pragma once

#include <memory>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace platform {

/// A mesh written by hand as a list of placed primitives, with the materials that its slots start with.
struct Model {
  std::shared_ptr<const Mesh> mesh;
  std::vector<Material> materials;

  void Read(const Reader& reader);
};

}  // namespace platform
