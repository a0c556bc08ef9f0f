#include "server/relay/relay_service.h"

#include <pthread.h>
#include <sys/resource.h>

#include <chrono>

#include "platform/realtime/relay/relay.h"
#include "platform/realtime/transport/udp_transport.h"

namespace server {
namespace {

// With players on, the relay steps this often rather than for each datagram: a step costs a walk over every
// peer, and what a member is sent within one step shares a datagram, which costs far less than one each.
constexpr double kStepSeconds = 0.016;
// A datagram ends this wait, which is for an empty relay.
constexpr double kIdleWaitSeconds = 0.1;

double Seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

}  // namespace

std::unique_ptr<RelayService> RelayService::Start(const std::string& address, int port,
                                                  const platform::realtime::RelayLimits& limits) {
  auto listener = platform::realtime::ListenUdp(address, port);
  if (!listener) return nullptr;
  auto service = std::make_unique<RelayService>();
  service->port_ = listener->Port();
  service->thread_ = std::jthread([counters = service->counters_, listener = std::move(listener),
                                   limits](const std::stop_token& stop) mutable {
    pthread_setname_np(pthread_self(), "velto-relay");  // So that a profile or `top -H` tells it apart.
    auto& socket = *listener;
    platform::realtime::Relay relay(std::move(listener), platform::SystemClock(), limits);
    while (!stop.stop_requested()) {
      const auto next = std::chrono::steady_clock::now() + std::chrono::duration<double>(kStepSeconds);
      relay.Step();
      rusage used{};
      getrusage(RUSAGE_THREAD, &used);
      counters->userSeconds = Seconds(used.ru_utime);
      counters->kernelSeconds = Seconds(used.ru_stime);
      counters->datagramsSent = socket.DatagramsSent();
      counters->datagramsReceived = socket.DatagramsReceived();
      if (relay.ConnectionCount() > 0) {
        std::this_thread::sleep_until(next);
      } else {
        socket.Wait(kIdleWaitSeconds);
      }
    }
  });
  return service;
}

RelayService::Usage RelayService::Used() const {
  return {counters_->userSeconds, counters_->kernelSeconds, counters_->datagramsSent,
          counters_->datagramsReceived};
}

}  // namespace server
