#include "window/display.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "support/spawn.h"

namespace bench {
namespace {

pid_t screen = 0;

void StopScreen() {
  if (screen <= 0) return;
  kill(screen, SIGTERM);
  waitpid(screen, nullptr, 0);
  screen = 0;
}

/// The display's number, once the X server answers; empty when none could be started.
std::string StartScreen() {
  support::Spawned child;
  try {
    // Its one descriptor left open, 3, is where it writes its number once it is ready.
    child = support::Spawn("Xvfb",
                           {"-displayfd", "3", "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset"},
                           {}, 3, true);
  } catch (const std::runtime_error&) {
    return "";
  }
  screen = child.id;
  std::string line;
  for (char c = 0; read(child.output, &c, 1) == 1 && c != '\n';) line += c;
  close(child.output);
  if (line.empty()) {
    waitpid(screen, nullptr, 0);
    screen = 0;
    return "";
  }
  std::atexit(StopScreen);
  return ":" + line;
}

}  // namespace

const GameProcess::Environment& WindowEnvironment() {
  static const GameProcess::Environment environment = [] {
    GameProcess::Environment added;
    const auto unlessSet = [&added](const char* name, std::string value) {
      if (!std::getenv(name)) added.emplace_back(name, std::move(value));
    };
    unlessSet("LIBGL_ALWAYS_SOFTWARE", "1");
    unlessSet("SDL_AUDIODRIVER", "dummy");  // A player has a sound card: the game plays its sounds, unheard.
    const char* given = std::getenv("DISPLAY");
    const std::string display = given && *given ? given : StartScreen();
    if (display.empty()) {
      added.emplace_back("SDL_VIDEODRIVER", "offscreen");
      std::fprintf(stderr, "Windows open offscreen: no X display could be started.\n");
    } else {
      added.emplace_back("DISPLAY", display);
      added.emplace_back("SDL_VIDEODRIVER", "x11");
      std::fprintf(stderr, "Windows open on the X display %s, drawn in software.\n", display.c_str());
    }
    return added;
  }();
  return environment;
}

}  // namespace bench
