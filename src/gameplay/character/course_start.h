#pragma once

#include <string>

#include "platform/scene/component.h"

namespace CharacterModule {

/// How a run begins until courses are chosen from a list: the course is loaded alone, the local player and
/// the play screen are added to it, and the player is put on the course's start.
class CourseStart : public platform::Component {
 public:
  static void Describe(platform::Type<CourseStart>& type);
  /// Loads the course, then the scene that holds the player and the play screen.
  static void Play(const std::string& course);
  /// Back to the menu.
  static void Leave();

  void OnStart() override { PutOnStart(); }
  void OnUpdate() override;
  /// Until checkpoints exist, a fall ends at the start.
  void PutOnStart();

  std::string spawn = "Spawn";  ///< The object on the course where, and facing where, the player starts.
  float fallDepth = 30;         ///< How far below the start a fall ends.

 private:
  platform::Ref<platform::SceneObject> start_;
};

}  // namespace CharacterModule
