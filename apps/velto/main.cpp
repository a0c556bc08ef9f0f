#include <fmt/core.h>

#include <cstdio>
#include <random>

#include "assembly/game.h"
#include "command_line.h"
#include "platform/audio/sound_card.h"
#include "platform/audio/voice_devices.h"
#include "platform/device/main_loop.h"

int main(int argc, char** argv) {
  const CommandLine options = ReadCommandLine(argc, argv);
  try {
    platform::Window window("Velto", options.size);
    const auto app =
        velto::AssembleGame({.app = {.dataFolder = options.dataFolder, .seed = std::random_device()()},
                             .connections = velto::ConnectionsTo(options.server),
                             .audio = platform::OpenSoundCard()});
    app->Log().echo = true;
    platform::Service<platform::VoiceDevices>() = platform::OpenVoiceDevices();
    platform::MainLoop(*app, window).Run();
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "velto: {}\n", failure.what());
    return 1;
  }
}
