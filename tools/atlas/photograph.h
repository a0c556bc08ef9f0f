#pragma once

#include <string>

#include "platform/render/picture_plan.h"
#include "platform/scene/app.h"

namespace atlas {

/// An icon that is a picture of a scene, a template or a model. Of these it keeps only what is drawn, and the
/// voxel models that a scene builds, so it needs none of the game's code.
class Photograph {
 public:
  /// `resource` is the icon's description. Throws when that or what it shows is broken.
  Photograph(const std::string& assetRoot, const std::string& resource);

  const platform::PicturePlan& Plan() const { return plan_; }
  std::uint64_t Fingerprint() const;

 private:
  platform::App app_;
  platform::PicturePlan plan_;
};

}  // namespace atlas
