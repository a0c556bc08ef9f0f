#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/value.h"
#include "platform/render/sprite.h"

namespace UI::Messages {

using MessageDelegate = std::function<void()>;

/// A call by name on the components of a button, made when the button is built.
struct ButtonActionMessage {
  enum class Options { RequireReceiver, DontRequireReceiver };

  std::string methodName;
  platform::Value value;
  Options options = Options::RequireReceiver;
};

/// One button in the row of a pop-up.
struct MessageButton {
  std::optional<std::string> name;  ///< None hides the label.
  MessageDelegate messageDelegate;
  bool isCloseButton = false;  ///< Closes the pop-up, even a locked one, before the delegate runs.
  platform::Color color{0, 1, 1, 1};
  platform::Color textColor;
  platform::Sprite icon;
  std::vector<ButtonActionMessage> optionalActionMessages;
};

}  // namespace UI::Messages
