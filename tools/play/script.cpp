#include "script.h"

#include <sstream>

#include "script_error.h"

namespace play {
namespace {

/// Words are split at spaces, except inside double quotes, where \" and \\ stand for themselves.
std::vector<std::string> SplitWords(const std::string& line, int number) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false, quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '\\' && i + 1 < line.size()) {
        word += line[++i];
      } else if (c == '"') {
        quoted = false;
      } else {
        word += c;
      }
    } else if (c == '"') {
      quoted = inWord = true;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quoted) throw ScriptError(number, "a quote is left open");
  if (inWord) words.push_back(std::move(word));
  return words;
}

}  // namespace

std::vector<Command> ParseScript(const std::string& text) {
  std::vector<Command> commands;
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    std::vector<std::string> words = SplitWords(line, number);
    Command& command = commands.emplace_back(Command{number, std::move(words.front()), {}});
    command.words.assign(std::make_move_iterator(words.begin() + 1), std::make_move_iterator(words.end()));
  }
  return commands;
}

}  // namespace play
