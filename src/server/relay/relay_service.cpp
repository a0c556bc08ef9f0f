#include "server/relay/relay_service.h"

#include "platform/realtime/relay/relay.h"
#include "platform/realtime/transport/udp_transport.h"

namespace server {
namespace {

// A datagram ends either wait. The short one is for resends and room lists, the long one for stopping.
constexpr double kBusyWaitSeconds = 0.01;
constexpr double kIdleWaitSeconds = 0.1;

void RunRelay(const std::stop_token& stop, std::unique_ptr<platform::realtime::UdpListener> listener) {
  auto& socket = *listener;
  platform::realtime::Relay relay(std::move(listener), platform::SystemClock());
  while (!stop.stop_requested()) {
    relay.Step();
    socket.Wait(relay.ConnectionCount() > 0 ? kBusyWaitSeconds : kIdleWaitSeconds);
  }
}

}  // namespace

std::unique_ptr<RelayService> RelayService::Start(const std::string& address, int port) {
  auto listener = platform::realtime::ListenUdp(address, port);
  if (!listener) return nullptr;
  auto service = std::make_unique<RelayService>();
  service->port_ = listener->Port();
  service->thread_ = std::jthread(RunRelay, std::move(listener));
  return service;
}

}  // namespace server
