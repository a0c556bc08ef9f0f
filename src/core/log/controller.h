#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/ui/ui_group.h"

namespace CustomDebugger {

/// A hidden way for a tester to send the device's log: three fingers held for a while on the bottom-right
/// corner, the middle of the bottom edge and the top-left corner. It captures and uploads only while the
/// remote switch is on, and a notice fades in and out either way. It also follows the switch with the
/// recording. One instance lives across scene loads.
class Controller : public platform::Component {
 public:
  enum class SmallMsgStates { Up, Stay, Down, Wait };

  struct PointerClass {
    platform::Vec2 PointPosition;  ///< In pixels from the bottom left.
  };

  static void Describe(platform::Type<Controller>& type);

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  platform::Ref<platform::UiGroup> SmallMessageCanvas;
  float MsgStayTimer = 1.5f;
  SmallMsgStates MsgState = SmallMsgStates::Wait;
  std::vector<PointerClass> TouchPointers;
  float PointersDownTimer = 3;

 private:
  void StepNotice();
  void StepGesture();

  float msgStayTimer_ = 3;
  float pointersDownTimer_ = 0;
  bool sendInitiated_ = false;
};

}  // namespace CustomDebugger
