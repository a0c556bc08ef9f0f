#pragma once

#include <array>
#include <string_view>

namespace platform {

/// What a picture may cost.
struct Quality {
  std::string_view name;
  float resolution = 1;  ///< Of the world, as a share of the screen's. The interface is always sharp.
  int samples = 0;       ///< The least anti-aliasing, in samples a pixel.
};

inline constexpr std::array<Quality, 4> kQualityLevels{
    {{"Low", 0.5f}, {"Medium", 0.75f}, {"High"}, {"Ultra", 1, 4}}};
inline constexpr int kDefaultQualityLevel = 2;

}  // namespace platform
