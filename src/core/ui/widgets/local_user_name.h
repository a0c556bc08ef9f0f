#pragma once

#include "platform/scene/component.h"

/// Shows the player's name in the text of its object.
class LocalUserName : public platform::Component {
 public:
  static void Describe(platform::Type<LocalUserName>& type);
  void OnUpdate() override;
};
