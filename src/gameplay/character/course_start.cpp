/*
 * Loads a course together with the player scene, and moves its object to the spawn object at the
 * start and after each fall. PutOnStart finds the spawn and keeps it in start_, which OnUpdate
 * needs to judge a fall.
 */
#include "gameplay/character/course_start.h"

#include "gameplay/character/movement/character_manager.h"
#include "platform/scene/scenes.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace CharacterModule {
namespace {

constexpr const char* kPlayerScene = "hud/Play";
constexpr const char* kMenuScene = "Menu";

}  // namespace

VELTO_COMPONENT(CourseStart);

void CourseStart::Describe(platform::Type<CourseStart>& type) {
  type.Field("spawn", &CourseStart::spawn)
      .Field("fallDepth", &CourseStart::fallDepth)
      .Method("PutOnStart", &CourseStart::PutOnStart)
      .Method("Play", &CourseStart::Play)
      .Method("Leave", &CourseStart::Leave);
}

void CourseStart::Play(const std::string& course) {
  platform::Scenes::Load(course);
  platform::Scenes::Add(kPlayerScene);
}

void CourseStart::Leave() { platform::Scenes::Load(kMenuScene); }

void CourseStart::OnUpdate() {
  // With the start at height 10 and a fallDepth of 30, a fall ends below -20.
  if (start_ && Object().Position().y < start_->Position().y - fallDepth) PutOnStart();
}

void CourseStart::PutOnStart() {
  if (!start_) start_ = platform::FindObject(spawn);
  if (!start_) return platform::LogError("The course has no \"" + spawn + "\" to start from");
  Object().SetPosition(start_->Position());
  // Only the yaw is taken, so a tilted spawn still leaves the player upright.
  Object().SetEuler({0, start_->Euler().y, 0});
  if (CharacterManager* body = Object().Get<CharacterManager>()) {
    body->Reset();
    body->RefreshGroundWaiting();
  }
}

}  // namespace CharacterModule
