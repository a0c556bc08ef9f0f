#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace support {

struct Spawned {
  pid_t id = 0;
  int output = -1;  ///< The reading end of what it writes to its descriptor `into`.
};

/// Runs a program as a child that is killed when this process ends, with these variables added to its
/// environment, its descriptor `into` (standard output by default) going to a pipe, and its standard error
/// dropped when `quiet`. Throws when it cannot be started; a program that cannot run ends at once.
Spawned Spawn(const std::string& program, const std::vector<std::string>& arguments,
              const std::vector<std::pair<std::string, std::string>>& environment = {}, int into = 1,
              bool quiet = false);

}  // namespace support
