#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/render/gl/render_target.h"

namespace platform::gl {

/// GL's copies of textures, kept for as long as the textures live.
class TextureCache {
 public:
  /// Binds the premultiplied copy, uploading it when it is missing or out of date.
  void Bind(const std::shared_ptr<Texture>& texture);

  static constexpr int kTargetSamples =
      2;  ///< Smooth enough for a figure on a stage, at half the memory of four.

  /// Where a camera draws into `texture`. From then on that stands for it, whatever its pixels in memory.
  RenderTarget& TargetFor(const std::shared_ptr<Texture>& texture);
  bool IsTarget(const std::shared_ptr<Texture>& texture) const;

  void DropUnused();

 private:
  struct Entry {
    TextureName name;
    int version = -1;
    std::optional<RenderTarget> target;
  };

  std::map<std::weak_ptr<Texture>, Entry, std::owner_less<>> entries_;
};

}  // namespace platform::gl
