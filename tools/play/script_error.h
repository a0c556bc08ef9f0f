#pragma once

#include <stdexcept>
#include <string>

namespace play {

/// What went wrong on one line of a script, as a player would say it.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& what) : std::runtime_error(what), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_;
};

}  // namespace play
