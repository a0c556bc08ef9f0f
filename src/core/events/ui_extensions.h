#pragma once

#include "platform/ui/text.h"

namespace Utility::Extensions::UIExtensions {

/// Shows a count that means nothing at zero, such as the players on a map: hidden unless above 0.
void GenerateValue(platform::Text* text, float value);
/// The same for a count in a pill with an icon, its parent: at zero the whole pill goes, not only the number.
void GenerateValueInPill(platform::Text* text, float value);

}  // namespace Utility::Extensions::UIExtensions
