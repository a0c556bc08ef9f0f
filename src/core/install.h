#pragma once

namespace core {

/// Fills the hooks of the current app through which earlier libraries call this one.
void Install();

}  // namespace core
