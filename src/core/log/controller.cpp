/*
 * Steps two small state machines in each frame: the held gesture that asks for a capture, and the
 * notice that fades in, stays and fades out. They meet only in `MsgState`, which a successful
 * capture sets to `Up`. The notice is stepped before the gesture, so it starts to show one frame
 * after the capture.
 */
#include "core/log/controller.h"

#include <algorithm>

#include "core/log/debugger.h"
#include "core/log/logcat_capture.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/scene/app.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace CustomDebugger {

void Controller::Describe(platform::Type<Controller>& type) {
  type.Field("SmallMessageCanvas", &Controller::SmallMessageCanvas)
      .Field("MsgStayTimer", &Controller::MsgStayTimer)
      .Field("PointersDownTimer", &Controller::PointersDownTimer);
}

void Controller::OnCreate() {
  // A duplicate leaves before its points are set and before it is kept across scenes.
  for (Controller* other : platform::FindAll<Controller>()) {
    if (other != this) return Object().Destroy();  // The one from an earlier scene goes on.
  }
  // On a screen of 1920 x 1080 the points are (1920, 0), (960, 0) and (0, 1080).
  const platform::Vec2i screen = platform::Screen::Size();
  const int middle = screen.x / 2;  // In whole pixels.
  TouchPointers = {{{static_cast<float>(screen.x), 0}},
                   {{static_cast<float>(middle), 0}},
                   {{0, static_cast<float>(screen.y)}}};
  Object().KeepAcrossScenes();
}

void Controller::OnStart() {
#ifdef NDEBUG
  Debugger::SetEnable(false);
#else
  Debugger::SetEnable(true);  // A development build.
#endif
  // The countdown starts from the configured time, not from the member's own default.
  msgStayTimer_ = MsgStayTimer;
}

void Controller::OnUpdate() {
  StepNotice();
  if (LogcatCapture::SwitchOn() != LogcatCapture::LogWorking())
    LogcatCapture::LoggingState(LogcatCapture::SwitchOn());
  StepGesture();
}

void Controller::StepGesture() {
  const std::vector<platform::Touch>& touches = platform::Input::Touches();
  const bool anyDown =
      std::ranges::any_of(touches, [](const platform::Touch& touch) { return !touch.Over(); });
  // Only lifting all fingers rearms the gesture after an attempt.
  if (!anyDown) {
    pointersDownTimer_ = 0;
    sendInitiated_ = false;
    return;
  }
  // A quarter of the screen's height: at 1080 pixels a finger counts within 270 of a point.
  const int reachPixels = platform::Screen::Size().y / 4;
  const auto reach = static_cast<float>(reachPixels);
  std::size_t near = 0;
  for (const platform::Touch& touch : touches) {
    if (touch.Over()) continue;
    for (const PointerClass& point : TouchPointers) {
      if (glm::distance(touch.position, point.PointPosition) <= reach) ++near;
    }
  }
  // This pauses the hold without clearing it, so a finger that slips off and returns continues the
  // time already gathered.
  if (near < TouchPointers.size()) return;
  pointersDownTimer_ += platform::Time::Delta();
  if (pointersDownTimer_ >= PointersDownTimer && !sendInitiated_) {
    Debugger::Log("<CustomDebugger.Controller> [Update] Logcat Capturing and Sending.");
    if (LogcatCapture::Capture()) MsgState = SmallMsgStates::Up;  // The notice tells of a capture only.
    pointersDownTimer_ = 0;
    // Set after a failed capture as well, so one hold makes one attempt.
    sendInitiated_ = true;
  }
}

void Controller::StepNotice() {
  platform::UiGroup* notice = SmallMessageCanvas;
  if (!notice) return;
  const float step = platform::Time::Delta();
  switch (MsgState) {
    case SmallMsgStates::Up:
      // Opacity changes by the seconds elapsed, so a full fade takes about one second; the clamp
      // keeps a long frame from overshooting.
      notice->opacity = std::min(notice->opacity + step, 1.0f);
      if (notice->opacity >= 1) MsgState = SmallMsgStates::Stay;
      break;
    case SmallMsgStates::Stay:
      msgStayTimer_ -= step;
      if (msgStayTimer_ <= 0) {
        MsgState = SmallMsgStates::Down;
        msgStayTimer_ = MsgStayTimer;
      }
      break;
    case SmallMsgStates::Down:
      notice->opacity = std::max(notice->opacity - step, 0.0f);
      if (notice->opacity <= 0) MsgState = SmallMsgStates::Wait;
      break;
    case SmallMsgStates::Wait:
      if (notice->opacity > 0) notice->opacity = 0;
      break;
  }
}

VELTO_COMPONENT(Controller);

}  // namespace CustomDebugger
