// velto-play FILE: plays the game from a script, as a player would. A test tool.
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "platform/input/screen.h"
#include "script.h"
#include "script_error.h"
#include "stage.h"
#include "verbs.h"

namespace {

// Binary mode hands the script's bytes over unchanged. A file that cannot be opened throws a plain
// runtime_error, which main reports without a line number because no line has been read yet.
std::string ReadAll(const std::string& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  std::string file;
  // Filled in before the options are registered, because capture_default_str copies the values of
  // that moment into the help text.
  play::StageOptions options{.routes = VELTO_ROUTES, .pictures = std::filesystem::current_path()};
  CLI::App program("Plays the game from a script, with the game's own assets.\n\n" + play::VerbHelp(),
                   "velto-play");
  program.add_option("FILE", file, "The script")->required();
  program.add_option("--seed", options.world.seed, "The same seed plays the same way")->capture_default_str();
  program.add_flag("--live", options.world.live, "Real time, sockets and a velto-server");
  program
      .add_option_function<std::string>(
          "--size",
          [&](const std::string& text) {
            const std::optional<platform::Vec2i> size = platform::Screen::ParseSize(text);
            // A ValidationError thrown here surfaces inside CLI11_PARSE, which prints it and
            // returns from main before a stage exists.
            if (!size) throw CLI::ValidationError("--size", "expected a size such as 1280x720");
            options.size = *size;
          },
          "Of every player's screen")
      ->type_name("WxH");
  program.add_option("--routes", options.routes, "Where the maps' routes are kept")->capture_default_str();
  program.add_option("--pictures", options.pictures, "Where pictures go")->capture_default_str();
  CLI11_PARSE(program, argc, argv);
  // Made absolute first: a bare name such as "run.txt" has an empty parent path, while its
  // absolute form yields the working folder.
  options.files = std::filesystem::absolute(file).parent_path();

  std::vector<play::Command> commands;
  try {
    // The whole script is parsed before the stage is built, so a mistake on the last line is
    // reported before anything is played.
    commands = play::ParseScript(ReadAll(file));
  } catch (const play::ScriptError& error) {
    fmt::print(stderr, "{}:{}: {}\n", file, error.Line(), error.what());
    return 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "velto-play: {}\n", error.what());
    return 1;
  }

  play::Stage stage(options);
  for (const play::Command& command : commands) {
    try {
      stage.Perform(command);
    } catch (const std::exception& error) {
      // A ScriptError knows its own line. Other exceptions get the line of the command being
      // performed. The first failure ends the run.
      const auto* scripted = dynamic_cast<const play::ScriptError*>(&error);
      fmt::print(stderr, "{}:{}: {}\nOn the screen then:\n{}\n", file,
                 scripted ? scripted->Line() : command.line, error.what(), stage.ScreenTexts());
      return 1;
    }
  }
  fmt::print("{}: {} lines played\n", file, commands.size());
  return 0;
}
