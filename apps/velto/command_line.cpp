/*
 * Reads the game's options with CLI11 over the defaults in CommandLine; a flag left out keeps its
 * default, and a bad size ends the program like any other mistake.
 */
#include "command_line.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

#include "platform/base/build_info.h"
#include "platform/base/files.h"
#include "platform/input/screen.h"

CommandLine ReadCommandLine(int argc, char** argv) {
  CommandLine options{.dataFolder = platform::UserDataFolder("velto")};
  // Runs inside parse. ValidationError is a ParseError, so the throw lands in the catch below,
  // which prints the message and exits with its code.
  const auto setSize = [&](const std::string& text) {
    const std::optional<platform::Vec2i> size = platform::Screen::ParseSize(text);
    if (!size) throw CLI::ValidationError("--size", "expected a size such as 1280x720");
    options.size = *size;
  };

  CLI::App program("Chain jumps, ride slopes, set a time.", "velto");
  program.set_version_flag("--version", platform::BuildVersion());
  program.add_option("--server", options.server, "HOST:PORT, or an https:// address")->capture_default_str();
  program.add_option("--data-dir", options.dataFolder, "Holds your progress and settings")
      ->capture_default_str();
  program.add_option_function<std::string>("--size", setSize, "Of the window")->type_name("WxH");
  try {
    program.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    std::exit(program.exit(error));
  }
  return options;
}
