#pragma once

namespace race {

/// Fills the hooks of the current app through which earlier libraries call this one.
void Install();

}  // namespace race
