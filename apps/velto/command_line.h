#pragma once

#include <string>

#include "platform/base/math.h"

struct CommandLine {
  std::string server = "127.0.0.1:47800";
  std::string dataFolder;
  platform::Vec2i size{1280, 720};
};

/// Ends the program after --help, --version or a mistake.
CommandLine ReadCommandLine(int argc, char** argv);
