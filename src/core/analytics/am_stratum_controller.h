#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace AppQuellicStratum {

/// Lets a wire queue an analytics event.
class am_StratumController : public platform::Component {
 public:
  static void Describe(platform::Type<am_StratumController>& type);

  /// "label", "label/key" or "label/key/value".
  static void Event(std::string_view text);
};

}  // namespace AppQuellicStratum
