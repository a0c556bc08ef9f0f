// velto-monkey: plays several games at random against one server, as a test of what the game survives.
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "monkey.h"

int main(int argc, char** argv) {
  // The defaults shown in the help are the initial values of this struct, so they are changed
  // there.
  monkey::MonkeyOptions options;
  CLI::App program(
      "Plays games that share a server at random, with lost packets, restarts and outages, and reports a "
      "screen that cannot be left, progress lost over a restart and memory that keeps growing.",
      "velto-monkey");
  program.add_option("--seed", options.seed, "The same seed plays the same way")->capture_default_str();
  program.add_option("--hours", options.hours, "Of virtual time")->capture_default_str();
  program.add_option("--players", options.players, "Games, from 1 to 6")->capture_default_str();
  program.add_flag("--verbose", options.verbose, "Say what happens, and every error line");
  // The macro returns from main by itself after a parse error or a request for help, so no game
  // starts then.
  CLI11_PARSE(program, argc, argv);

  const std::vector<std::string> problems = monkey::Monkey(options).Run();
  // Monkey prints each problem as it finds it, so only the count is left to report.
  if (problems.empty()) return 0;
  fmt::print(stderr, "{} problems\n", problems.size());
  return 1;
}
