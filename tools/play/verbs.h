#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace play {

class Stage;
struct Command;

/// One thing that a script can say: its words, what it does, and the stage's operation that does it.
struct Verb {
  std::string_view name;
  std::string_view usage;  ///< The words after the verb.
  std::string_view about;
  std::size_t least = 0, most = 0;  ///< How many words it takes.
  void (Stage::*perform)(const Command&);
};

/// Every verb, in the order in which the help lists them.
const std::vector<Verb>& Verbs();

/// The list of verbs for --help.
std::string VerbHelp();

}  // namespace play
