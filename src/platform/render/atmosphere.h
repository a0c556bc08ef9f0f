#pragma once

#include "platform/base/color.h"
#include "platform/base/math.h"

namespace platform {

class Reader;
template <class T>
class Type;

/// The sky, the fog and the light of a scene. It starts as a clear day.
struct Atmosphere {
  Color skyTop{0.22f, 0.51f, 0.94f};
  Color skyHorizon{0.80f, 0.91f, 1.0f};
  Color skyBottom{0.47f, 0.66f, 0.95f};

  Vec3 sunDirection{0.48f, 0.66f, -0.36f};  ///< Towards the sun; any length.
  Color sun{0.44f, 0.38f, 0.26f};           ///< Added to the ambient light on what faces it.
  Color ambientSky{0.68f, 0.73f, 0.83f};    ///< Falls on what faces up.
  Color ambientGround{0.46f, 0.47f, 0.62f};

  float fogStart = 40;     ///< Things fade into the sky behind them from this distance
  float fogEnd = 260;      ///< to this one, beyond which nothing is drawn.
  float mistTop = -10000;  ///< They also fade from this height downwards,
  float mistDepth = 30;    ///< and are gone this far below it.

  static void Describe(Type<Atmosphere>& type);
  /// Assets give a resource name, or an object of the fields above over an optional "base".
  void Read(const Reader& reader);
};

}  // namespace platform
