#pragma once

#include "platform/base/color.h"
#include "platform/scene/assets/resources.h"

namespace platform {

inline constexpr std::string_view kThemeResource = "Theme";

/// Replaces each "@name" and "@name:alpha" by the theme's value, and spreads each "style" into its object.
void ApplyTheme(Document& document);

/// The theme's colour of that name; throws when it has none.
Color ThemeColor(std::string_view name);

}  // namespace platform
