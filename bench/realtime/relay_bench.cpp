#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <deque>

#include "figure.h"
#include "platform/realtime/transport/udp_transport.h"
#include "platform/realtime/views/network.h"
#include "server/relay/relay_service.h"

namespace {

using platform::Json;
namespace realtime = platform::realtime;

constexpr int kRooms = 50, kPlayersPerRoom = 10, kPlayers = kRooms * kPlayersPerRoom;
constexpr double kMeasuredSeconds = 3, kStreamInterval = 1 / realtime::Network::kStreamsPerSecond;

double WallSeconds() { return platform::SystemClock().Seconds(); }

double CpuSeconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double OtherThreadsCpuSeconds() {
  return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
}

/// Streams as much as a running character does. Only the first of each room reads and times what arrives,
/// so that the figure is the relay's and not that of one thread playing 500 parts.
class Runner {
 public:
  Runner(int port, int index) : transport_(realtime::UdpDialer("127.0.0.1", port)()), index_(index) {}

  bool Hosts() const { return index_ % kPlayersPerRoom == 0; }
  bool InRoom() const { return inRoom_; }

  void Join() {
    const std::string room = std::to_string(index_ / kPlayersPerRoom);
    const Json none = Json::Object{};
    Send({realtime::Op::Hello, {realtime::kProtocolVersion, 0}});
    Send(Hosts() ? realtime::Message{realtime::Op::CreateRoom,
                                     {room, "", none, "", true, true, 0, none, Json::Array{}, ""}}
                 : realtime::Message{realtime::Op::JoinRoom, {room, "", none, ""}});
  }

  void Stream() {
    const Json pose = Json::Array(7, 1.5);
    const Json animation =
        Json::Array{3, "forward_velocity", 1.5, "slide_velocity", 1.5, "rotate_direction", 1.5};
    Send({realtime::Op::Stream, {index_, WallSeconds(), Json::Array{pose, animation, Json::Array{0.1}}}});
  }

  void Poll(std::vector<double>& delays) {
    while (const auto event = transport_->Poll()) {
      if (event->kind == realtime::TransportEvent::Kind::Connected) Join();
      const auto message = Hosts() || !inRoom_ ? Unpack(event->packet, realtime::Side::Client) : std::nullopt;
      if (!message) continue;
      inRoom_ |= message->op == realtime::Op::RoomJoined;
      if (message->op == realtime::Op::Stream) delays.push_back(WallSeconds() - message->fields[1].Number());
    }
  }

 private:
  void Send(const realtime::Message& message) {
    transport_->Send(realtime::kServerPeer, Pack(message), DeliveryOf(message.op));
    transport_->Flush();
  }

  std::unique_ptr<realtime::Transport> transport_;
  int index_;
  bool inRoom_ = false;
};

/// The delays are from sender to receiver on loopback, so they overstate what the relay adds.
void RelayCarries500Players(benchmark::State& state) {
  const auto relay = server::RelayService::Start("127.0.0.1", 0);
  std::vector<double> delays;
  std::deque<Runner> runners;
  for (const double deadline = WallSeconds() + 30; runners.size() < kPlayers;) {
    Runner& runner = runners.emplace_back(relay->Port(), static_cast<int>(runners.size()));
    while (!runner.InRoom() && WallSeconds() < deadline) runner.Poll(delays);
    if (!runner.InRoom()) return state.SkipWithError("a player could not join");
  }
  for (Runner& runner : runners) runner.Poll(delays);

  const double start = WallSeconds(), cpuBefore = OtherThreadsCpuSeconds();
  int sent = 0;
  for ([[maybe_unused]] auto _ : state) {
    for (double elapsed = 0; elapsed < kMeasuredSeconds; elapsed = WallSeconds() - start) {
      for (; sent < elapsed / kStreamInterval * kPlayers; ++sent) {
        Runner& runner = runners[sent * 7 % kPlayers];  // Spreads each room's players over the interval.
        runner.Stream();
        runner.Poll(delays);
      }
      for (int room = 0; room < kRooms; ++room) runners[room * kPlayersPerRoom].Poll(delays);
      usleep(500);
    }
  }

  std::sort(delays.begin(), delays.end());
  if (delays.empty()) return state.SkipWithError("nothing arrived");
  bench::Report(state, {"Relay, 500 players: median delay", "ms"}, delays[delays.size() / 2] * 1000);
  bench::Report(state, {.name = "Relay, 500 players: 99th percentile", .unit = "ms", .under = 20},
                delays[delays.size() * 99 / 100] * 1000);
  bench::Report(state, {"Relay, 500 players: packets that arrive", "%"},
                100.0 * static_cast<double>(delays.size()) / sent / (1 - 1.0 / kPlayersPerRoom));
  bench::Report(state, {.name = "Relay, 500 players: share of a core", .unit = "%", .under = 100},
                (OtherThreadsCpuSeconds() - cpuBefore) / kMeasuredSeconds * 100);
}
BENCHMARK(RelayCarries500Players)
    ->Iterations(1)
    ->Repetitions(3)
    ->DisplayAggregatesOnly()
    ->Unit(benchmark::kSecond);

}  // namespace
