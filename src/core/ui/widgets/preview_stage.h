#pragma once

#include "core/ui/widgets/camera_image.h"
#include "core/ui/widgets/item_rotater.h"
#include "platform/scene/assets/template.h"

/// A 3D stage for a screen: while the screen lives, a copy of `stage` stands far below the world, at a place
/// of its own, and `image` shows what the stage's camera sees. Screens cannot hold 3D objects, since their
/// layout places every child. A rotator of the screen can turn the stage's object named "Turntable".
class PreviewStage : public platform::Component {
 public:
  static void Describe(platform::Type<PreviewStage>& type);

  void OnCreate() override;
  void OnDestroy() override;
  platform::SceneObject* Stage() const { return made_; }

  platform::Template stage;
  platform::Ref<CameraImage> image;
  platform::Ref<Utility::ItemRotater> turned;

 private:
  platform::Ref<platform::SceneObject> made_;
};
