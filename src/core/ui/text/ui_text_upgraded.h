#pragma once

#include "core/events/typed_events.h"
#include "platform/scene/component.h"

/// Turns a number that a control reports into the texts of its wires, each with its own format.
class UITextUpgraded : public platform::Component {
 public:
  static void Describe(platform::Type<UITextUpgraded>& type);

  void FormatData(float value) { onFormat.Invoke({value}); }
  void FormatData(int value) { onFormat.Invoke({value}); }

  Utility::StringZaltEventFormatedGroup onFormat;
};
