/*
 * Sets its own rectangle from other rectangles at the moment `updateType` selects. Each lifecycle
 * method checks for its own value, and with `Called` only an outside call to Generate does the
 * work.
 */
#include "core/ui/fitters/size_filter_pro.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"

namespace Utility {

VELTO_COMPONENT(SizeFilterPro);

void SizeFilterPro::Describe(platform::Type<SizeFilterPro>& type) {
  type.Field("anotherObject", &SizeFilterPro::anotherObject)
      .Field("updateType", &SizeFilterPro::updateType)
      .Field("type", &SizeFilterPro::type)
      .Method("Generate", &SizeFilterPro::Generate);
}

void SizeFilterPro::OnCreate() {
  if (updateType == UpdateType::Awake) Generate();
}

void SizeFilterPro::OnStart() {
  if (updateType == UpdateType::Start) Generate();
}

void SizeFilterPro::OnUpdate() {
  if (updateType == UpdateType::Loop) Generate();
}

void SizeFilterPro::Generate() {
  if (!_rect) _rect = &platform::UiRect::Of(Object());
  platform::UiRect& own = *_rect;
  if (type == Type::FromAnotherObject) {
    if (!anotherObject) return;
    own.position = anotherObject->position;
    own.size = anotherObject->size;
    return;
  }
  float height = 0;
  // Children that are switched off add nothing, and gaps between children are not counted: active
  // heights of 40 and 60 give a size of (0, 100).
  for (platform::SceneObject* child : Object().Children()) {
    if (child->Active()) height += platform::UiRect::Of(*child).Size().y;
  }
  own.size = {0, height};
}

}  // namespace Utility
