#include "server/relay/relay_service.h"

#include <pthread.h>

#include "platform/realtime/relay/relay.h"
#include "platform/realtime/transport/udp_transport.h"

namespace server {
namespace {

// A datagram ends either wait. The short one is for resends and room lists, the long one for stopping.
constexpr double kBusyWaitSeconds = 0.01;
constexpr double kIdleWaitSeconds = 0.1;

void RunRelay(const std::stop_token& stop, std::unique_ptr<platform::realtime::UdpListener> listener,
              const platform::realtime::RelayLimits& limits) {
  auto& socket = *listener;
  platform::realtime::Relay relay(std::move(listener), platform::SystemClock(), limits);
  while (!stop.stop_requested()) {
    relay.Step();
    socket.Wait(relay.ConnectionCount() > 0 ? kBusyWaitSeconds : kIdleWaitSeconds);
  }
}

}  // namespace

std::unique_ptr<RelayService> RelayService::Start(const std::string& address, int port,
                                                  const platform::realtime::RelayLimits& limits) {
  auto listener = platform::realtime::ListenUdp(address, port);
  if (!listener) return nullptr;
  auto service = std::make_unique<RelayService>();
  service->port_ = listener->Port();
  service->thread_ = std::jthread(RunRelay, std::move(listener), limits);
  if (pthread_getcpuclockid(service->thread_.native_handle(), &service->cpuClock_) != 0)
    service->cpuClock_ = CLOCK_THREAD_CPUTIME_ID;
  return service;
}

double RelayService::CpuSeconds() const {
  timespec used{};
  clock_gettime(cpuClock_, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

}  // namespace server
