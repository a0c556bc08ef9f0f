#pragma once

#include <string>

#include "platform/scene/scene_object.h"

namespace play {

/// A figure wears an item when a drawn part of it is that item's model, or is dressed in that item's suit.
bool Wears(const platform::SceneObject& figure, const std::string& item);

}  // namespace play
