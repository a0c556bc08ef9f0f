#pragma once

#include "platform/scene/component.h"
#include "platform/ui/ui_rect.h"

namespace Utility {

/// Copies a size onto its own rectangle: another object's place and size, or the summed heights of its own
/// active children.
class SizeFilterPro : public platform::Component {
 public:
  /// When it copies: once when made, once when it starts, every frame, or only when told.
  enum class UpdateType { Awake, Start, Loop, Called };
  enum class Type { FromAnotherObject, FromChildsHeight };

  static void Describe(platform::Type<SizeFilterPro>& type);

  void Generate();
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  platform::Ref<platform::UiRect> anotherObject;
  UpdateType updateType = UpdateType::Start;
  Type type = Type::FromAnotherObject;

 private:
  platform::Ref<platform::UiRect> _rect;
};

}  // namespace Utility
