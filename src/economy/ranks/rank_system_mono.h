#pragma once

#include <string>

#include "core/events/typed_events.h"
#include "platform/scene/component.h"

namespace RankAndExperience {

/// Shows a rank: the player's own, or another player's that arrives as a text through a sync group.
class RankSystemMono : public platform::Component {
 public:
  static void Describe(platform::Type<RankSystemMono>& type);

  std::string Generate();  ///< The local player's experience, shown and given as a text.
  std::string GenerateRandom();
  /// A text that is not a number of 0 or more is not shown.
  void GenerateFromString(const std::string& sync);
  void UpdateEvents(float exp);

  void OnStart() override { Generate(); }

  Utility::SpriteZaltEvent onRankImageUpdate;
  Utility::StringZaltEventFormated onRankUpdate;
  Utility::StringZaltEventFormated onExpUpdate;

 private:
  void Note(std::string_view method, float exp);
};

}  // namespace RankAndExperience
