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

void PrepareDisplay() {
  static const bool prepared = [] {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // A player has a sound card: the game plays its sounds, unheard.
    const char* given = std::getenv("DISPLAY");
    std::string display = given && *given ? given : StartScreen();
    if (display.empty()) {
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      std::fprintf(stderr, "Windows open offscreen: no X display could be started.\n");
    } else {
      setenv("DISPLAY", display.c_str(), 1);
      setenv("SDL_VIDEODRIVER", "x11", 1);
      std::fprintf(stderr, "Windows open on the X display %s, drawn in software.\n", display.c_str());
    }
    return true;
  }();
  (void)prepared;
}

}  // namespace bench
