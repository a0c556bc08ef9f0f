#pragma once

#include <string>
#include <vector>

namespace platform {

struct StackFrame {
  std::string owner;  ///< The class or namespace; empty for a global function.
  std::string function;
};

/// The calls that led to the caller, innermost first, as far as the program exports their names. Slow.
std::vector<StackFrame> CallStack();

}  // namespace platform
