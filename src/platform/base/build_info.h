#pragma once

#include <string>

namespace platform {

std::string BuildVersion();
std::string SourceFolder();  ///< Holds assets/, the hand-written assets.
std::string BuildFolder();   ///< Holds assets/, the generated ones.

}  // namespace platform
