#pragma once

#include "platform/ui/text.h"

namespace Utility::Extensions::UIExtensions {

/// Shows a count that means nothing at zero, such as the players on a map: hidden unless above 0.
void GenerateValue(platform::Text* text, float value);

}  // namespace Utility::Extensions::UIExtensions
