#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace Lighting {

/// Runs wired events once at the start or on every frame, those of the platform that the game runs on.
class PatformDependedRenderer : public platform::Component {
 public:
  enum class RenderMode { start, update };

  struct RenderingInfo {
    static void Describe(platform::Type<RenderingInfo>& type);

    platform::Event<> ios;  ///< For the other kind of phone: not run by this game.
    platform::Event<> android;
    RenderMode renderMode = RenderMode::start;
  };

  static void Describe(platform::Type<PatformDependedRenderer>& type);

  void OnStart() override { Run(RenderMode::start); }
  void OnUpdate() override { Run(RenderMode::update); }

  std::vector<RenderingInfo> events;

 private:
  void Run(RenderMode mode) const;
};

}  // namespace Lighting
