#pragma once

#include <string>
#include <vector>

namespace play {

/// One line of a play script: a verb and its words, with quotes taken off.
struct Command {
  int line = 0;
  std::string verb;
  std::vector<std::string> words;
};

/// Blank lines and those that start with '#' are left out. Throws `ScriptError` for a quote left open.
std::vector<Command> ParseScript(const std::string& text);

}  // namespace play
