#pragma once

namespace platform {
template <class T>
class Type;
}

namespace MatchMaking {

/// The asset "MatchMakingParametersAsset".
struct mm_Parameters {
  static void Describe(platform::Type<mm_Parameters>& type);

  int LevelSpread = 2;     ///< Kept for the tuning of later searches; nothing reads it yet.
  int SoloPlayMaxLvl = 3;  ///< A player whose rank is not above it always gets a room alone.
};

}  // namespace MatchMaking
