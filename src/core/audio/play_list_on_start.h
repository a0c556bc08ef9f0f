#pragma once

#include <string>

#include "platform/scene/component.h"

/// Puts on a scene's music when the scene starts; a playlist that is already on plays on.
class PlayListOnStart : public platform::Component {
 public:
  static void Describe(platform::Type<PlayListOnStart>& type);
  void OnStart() override;

  std::string playList;
};
