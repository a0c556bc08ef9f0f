#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>

#include "assembly/game.h"
#include "command_line.h"
#include "platform/audio/sound_card.h"
#include "platform/audio/voice_devices.h"
#include "platform/base/files.h"
#include "platform/device/main_loop.h"
#include "platform/scene/scenes.h"

namespace {

/// With VELTO_MENU_MARK naming a file, the game writes to it the moment (on the system clock, in seconds)
/// at which the menu's first picture reached the display, so that a launch can be timed as a player sees it.
void MarkFirstMenuPicture(platform::MainLoop& loop) {
  const char* file = std::getenv("VELTO_MENU_MARK");
  if (!file || !*file) return;
  loop.onPicture = [path = std::string(file), marked = false]() mutable {
    if (marked || platform::Scenes::Current() != "Menu") return;
    marked = true;
    std::string error;
    if (!platform::WriteFileSafely(path, fmt::format("{:.6f}\n", platform::SystemClock().Seconds()), &error))
      fmt::print(stderr, "velto: {}\n", error);
  };
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine options = ReadCommandLine(argc, argv);
  try {
    const auto app =
        velto::AssembleGame({.app = {.dataFolder = options.dataFolder, .seed = std::random_device()()},
                             .connections = velto::ConnectionsTo(options.server),
                             .audio = platform::OpenSoundCard()});
    app->Log().echo = true;
    platform::Service<platform::VoiceDevices>() = platform::OpenVoiceDevices();
    platform::MainLoop loop(
        *app, [&] { return std::make_unique<platform::Window>("Velto", options.size); }, options.size);
    MarkFirstMenuPicture(loop);
    loop.Run();
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "velto: {}\n", failure.what());
    return 1;
  }
}
