#pragma once

#include "platform/ui/widget.h"

namespace platform {

/// A widget that shows something in a colour.
class Graphic : public Widget {
 public:
  static void Describe(Type<Graphic>& type);

  Color color;
};

}  // namespace platform
