#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/math.h"

/// The screen as a player finds it, for scripts and tests.
namespace platform {

/// The texts that can be read, without markup, from back to front.
std::vector<std::string> VisibleTexts();

/// The text, without markup, that the object of that name or path shows, when it is on the screen.
std::optional<std::string> TextOfObject(std::string_view nameOrPath);

/// Where the object of that name or path is on the screen; none when it is not shown.
std::optional<Rect> ShownRect(std::string_view nameOrPath);

/// A pixel at which a touch reaches the control that shows this text, or else the object of that name or
/// path. None when it is missing, hidden, disabled or covered; `problem` then says which.
std::optional<Vec2> FindTapPoint(std::string_view labelOrObject, std::string* problem = nullptr);

/// A pixel of each control that a touch would reach now: shown, enabled and not covered.
std::vector<Vec2> ControlPoints();

}  // namespace platform
