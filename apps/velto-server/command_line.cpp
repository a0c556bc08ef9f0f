/*
 * Fills the server's options with CLI11, starting from defaults, so that a flag left out keeps its
 * value.
 */
#include "command_line.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

#include "platform/base/build_info.h"
#include "platform/base/files.h"

server::ServerOptions ReadCommandLine(int argc, char** argv) {
  server::ServerOptions options{.dataFolder = platform::UserDataFolder("velto-server")};

  CLI::App program("Velto's backend, content store, log host and room relay.", "velto-server");
  // Set before the options are added, since each copies these defaults when it is created; the
  // help then shows the values.
  program.option_defaults()->always_capture_default();
  program.set_version_flag("--version", platform::BuildVersion());
  program.add_option("--bind", options.bind, "The address to listen on");
  program.add_option("--port", options.port, "HTTP on TCP, rooms on UDP; 0 takes a free port")
      ->check(CLI::Range(0, 65535));
  program.add_option("--data-dir", options.dataFolder, "Holds the database, the overrides and uploaded logs");
  int perAddress = 0;
  program.add_option("--connections-per-address", perAddress,
                     "Raises what one address may hold of the listener and the relay, as for a load test");

  try {
    program.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 throws for --help and --version too; exit prints the text and returns 0 for those.
    std::exit(program.exit(error));
  }
  // Zero or less keeps the separate defaults; 50 sets all three limits to 50.
  if (perAddress > 0) {
    options.web.connectionsPerAddress = perAddress;
    options.relay.connectionsPerAddress = perAddress;
    options.relay.roomsPerAddress = perAddress;
  }
  return options;
}
