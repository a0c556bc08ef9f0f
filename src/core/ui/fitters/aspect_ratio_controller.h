#pragma once

#include "platform/scene/component.h"
#include "platform/ui/layout/aspect_fitter.h"

namespace Utility {

/// Sets the shape that the aspect fitter on its object keeps: from the number of children, of active
/// children, or from the screen.
class AspectRatioController : public platform::Component {
 public:
  enum class ControllType { FromChildCount, FromActiveChildCount, FronScreenRatio };
  enum class Axis { Horizontall, Vertical };

  static void Describe(platform::Type<AspectRatioController>& type);

  void UpdateController();
  void OnStart() override { UpdateController(); }
  void OnUpdate() override;

  ControllType controllType = ControllType::FromChildCount;
  Axis axis = Axis::Horizontall;
  bool forceUpdate = false;

 private:
  platform::Ref<platform::AspectFitter> _ratio;
};

}  // namespace Utility
