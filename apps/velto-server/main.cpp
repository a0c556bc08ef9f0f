#include <fmt/core.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>

#include "command_line.h"
#include "platform/base/clock.h"
#include "server/relay/relay_service.h"
#include "server/web/web_listener.h"
#include "server/web/web_service.h"

namespace {

/// Call before any thread starts: they inherit the mask, which leaves these signals to `sigwait`.
sigset_t HoldStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

void Serve(const server::ServerOptions& options) {
  const sigset_t stopSignals = HoldStopSignals();
  std::signal(SIGXFSZ, SIG_IGN);  // A file size limit then fails a write, as a full disk does.

  server::WebService service({.data = options.dataFolder}, platform::SystemClock(), options.storage);
  const server::WebListener listener(service, options.bind, options.port, options.web);
  const auto relay = server::RelayService::Start(options.bind, listener.Port(), options.relay);
  if (!relay)
    throw std::runtime_error(fmt::format("cannot listen on UDP {}:{}", options.bind, listener.Port()));

  fmt::print("Listening on {}:{}\n", options.bind, listener.Port());
  std::fflush(stdout);
  int received = 0;
  sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Serve(ReadCommandLine(argc, argv));
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "velto-server: {}\n", failure.what());
    return 1;
  }
}
