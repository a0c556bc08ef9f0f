#include "server/relay/relay_service.h"

#include <pthread.h>

#include <chrono>

#include "platform/realtime/relay/relay.h"
#include "platform/realtime/transport/udp_transport.h"

namespace server {
namespace {

// With players on, the relay steps this often rather than for each datagram: a step costs a walk over every
// peer, and what a member is sent within one step shares a datagram, which costs far less than one each.
constexpr double kStepSeconds = 0.008;
// A datagram ends this wait, which is for an empty relay.
constexpr double kIdleWaitSeconds = 0.1;

void RunRelay(const std::stop_token& stop, std::unique_ptr<platform::realtime::UdpListener> listener,
              const platform::realtime::RelayLimits& limits) {
  pthread_setname_np(pthread_self(), "velto-relay");  // So that a profile or `top -H` tells it apart.
  auto& socket = *listener;
  platform::realtime::Relay relay(std::move(listener), platform::SystemClock(), limits);
  while (!stop.stop_requested()) {
    const auto next = std::chrono::steady_clock::now() + std::chrono::duration<double>(kStepSeconds);
    relay.Step();
    if (relay.ConnectionCount() > 0) {
      std::this_thread::sleep_until(next);
    } else {
      socket.Wait(kIdleWaitSeconds);
    }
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
