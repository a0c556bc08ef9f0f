#pragma once

#include <string>
#include <vector>

#include "platform/base/math.h"

namespace platform {

class Reader;

/// A motion: for some properties of some objects, keys that are spread evenly over its length.
struct AnimationClip {
  struct Track {
    std::string object;    ///< Below the animated object, or "." for that object.
    std::string property;  ///< "position", "rotation", "scale" or "Component.field".
    std::vector<Vec4> keys;
  };

  /// The track's value on a smooth curve through its keys, at a share of the clip's length.
  Vec4 Sample(const Track& track, float progress) const;
  void Read(const Reader& reader);

  std::string resourceName;
  float length = 1;
  bool loop = false;  ///< The last key leads back to the first; otherwise the clip rests on it.
  std::vector<Track> tracks;
};

}  // namespace platform
