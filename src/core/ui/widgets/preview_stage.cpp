#include "core/ui/widgets/preview_stage.h"

#include "platform/scene/app.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"

VELTO_COMPONENT(PreviewStage);

namespace {

// Each stage gets a place of its own, so that two open at once do not film each other.
struct StagePlaces {
  int next = 0;
};

}  // namespace

void PreviewStage::Describe(platform::Type<PreviewStage>& type) {
  type.Field("stage", &PreviewStage::stage)
      .Field("image", &PreviewStage::image)
      .Field("turned", &PreviewStage::turned);
}

void PreviewStage::OnCreate() {
  if (!stage) return;
  const int place = platform::Slot<StagePlaces>().next++ % 64;
  platform::SceneObject& made = stage.Instantiate({40.0f * static_cast<float>(place), -1000, 0}, {});
  made_ = &made;
  if (image) image->camera = made.GetBelow<platform::Camera>();
  if (turned) turned->target = made.Find("Turntable");
}

void PreviewStage::OnDestroy() {
  if (made_) made_->Destroy();
}
