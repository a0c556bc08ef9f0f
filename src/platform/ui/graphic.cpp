/*
 * Registers a graphic's colour, with setters for the whole colour or for its alpha alone, which
 * leaves the other channels untouched.
 */
#include "platform/ui/graphic.h"

#include "platform/scene/types/type.h"

namespace platform {

void Graphic::Describe(Type<Graphic>& type) {
  type.Field("color", &Graphic::color)
      .Method(
          "SetColor", +[](Graphic& graphic, Color color) { graphic.color = color; })
      .Method(
          "SetAlpha", +[](Graphic& graphic, float alpha) { graphic.color.a = alpha; });
}

}  // namespace platform
