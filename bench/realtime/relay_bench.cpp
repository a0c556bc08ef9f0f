#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <thread>

#include "figure.h"
#include "platform/realtime/transport/udp_transport.h"
#include "server/relay/relay_service.h"

namespace {

using platform::Json;
namespace realtime = platform::realtime;

constexpr int kRooms = 200, kPlayersPerRoom = 10, kPlayers = kRooms * kPlayersPerRoom;
constexpr int kPlayingThreads = 4;  // So that the players' side keeps up, and the figure is the relay's.
constexpr double kPosesPerSecond = 20, kMeasuredSeconds = 5;

// One address holds every player here, so the shares that guard a public relay are raised.
constexpr realtime::RelayLimits kLoadTestLimits{.connectionsPerAddress = kPlayers, .roomsPerAddress = kRooms};

double WallSeconds() { return platform::SystemClock().Seconds(); }

/// Streams its pose as a running character does. Only the first of each room reads and times what arrives,
/// so that the figure is the relay's and not that of a thread playing 500 parts.
class Runner {
 public:
  Runner(int port, int index)
      : dialer_(realtime::UdpDialer("127.0.0.1", port)), transport_(dialer_()), index_(index) {}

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

  /// As a game does each second, so that the relay does not take a player who waits for the others for gone.
  void AskTime() { Send({realtime::Op::AskTime, {WallSeconds()}}); }

  void Stream() {
    const Json pose = Json::Array(7, 1.5);
    const Json animation =
        Json::Array{3, "forward_velocity", 1.5, "slide_velocity", 1.5, "rotate_direction", 1.5};
    Send({realtime::Op::Stream, {index_, WallSeconds(), Json::Array{pose, animation, Json::Array{0.1}}}});
  }

  void Poll(std::vector<double>& delays) {
    while (const auto event = transport_->Poll()) {
      if (event->kind == realtime::TransportEvent::Kind::Connected) Join();
      if (event->kind == realtime::TransportEvent::Kind::Disconnected) {
        // As a game tries again: two thousand dialling at once can outlast a dial's patience.
        transport_ = dialer_();
        inRoom_ = false;
        return;
      }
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

  realtime::Dialer dialer_;
  std::unique_ptr<realtime::Transport> transport_;
  int index_;
  bool inRoom_ = false;
};

/// A share of the rooms, played on a thread of its own.
class Players {
 public:
  Players(int port, int firstRoom, int rooms) : rooms_(rooms) {
    for (int i = 0; i < rooms * kPlayersPerRoom; ++i)
      runners_.emplace_back(port, firstRoom * kPlayersPerRoom + i);
  }

  /// Joins every player of the share, and keeps them all answering until every share has joined.
  bool Join(double deadline, std::atomic<int>& joined) {
    bool in = false;
    for (double nextAsk = 0; WallSeconds() < deadline; usleep(1000)) {
      const bool ask = WallSeconds() >= nextAsk;
      if (ask) nextAsk = WallSeconds() + 1;
      bool all = true;
      for (Runner& runner : runners_) {
        runner.Poll(delays_);
        if (ask && runner.InRoom()) runner.AskTime();
        all = all && runner.InRoom();
      }
      if (all && !in) {
        in = true;
        ++joined;
      }
      if (joined == kPlayingThreads) return true;
    }
    return false;
  }

  /// Each player streams `kPosesPerSecond` times a second, spread over the interval, until `end`.
  void Play(double start, double end) {
    const double interval = 1 / kPosesPerSecond;
    const auto count = static_cast<double>(runners_.size());
    for (double now = WallSeconds(); now < end; now = WallSeconds()) {
      for (; sent_ < (now - start) / interval * count; ++sent_) {
        Runner& runner =
            runners_[sent_ * 7 % runners_.size()];  // Spreads a room's players over the interval.
        runner.Stream();
        runner.Poll(delays_);
      }
      for (int room = 0; room < rooms_; ++room) runners_[room * kPlayersPerRoom].Poll(delays_);
      usleep(200);
    }
  }

  std::vector<double>& Delays() { return delays_; }
  std::int64_t Sent() const { return sent_; }

 private:
  int rooms_;
  std::deque<Runner> runners_;
  std::vector<double> delays_;
  std::int64_t sent_ = 0;
};

/// The delays are from sender to receiver on loopback, so they overstate what the relay adds.
void RelayCarries2000Players(benchmark::State& state) {
  const auto relay = server::RelayService::Start("127.0.0.1", 0, kLoadTestLimits);
  std::deque<Players> shares;
  for (int i = 0; i < kPlayingThreads; ++i)
    shares.emplace_back(relay->Port(), i * kRooms / kPlayingThreads, kRooms / kPlayingThreads);
  std::atomic<int> joined = 0;
  {
    std::vector<std::jthread> joining;
    const double deadline = WallSeconds() + 60;
    for (Players& players : shares) joining.emplace_back([&] { players.Join(deadline, joined); });
  }
  if (joined != kPlayingThreads) {
    // Every repetition must run its one iteration, or the library cannot take the median of the others.
    for ([[maybe_unused]] auto _ : state) {
    }
    return state.SkipWithError("a player could not join");
  }

  const double start = WallSeconds();
  const server::RelayService::Usage before = relay->Used();
  for ([[maybe_unused]] auto _ : state) {
    std::vector<std::jthread> playing;
    for (Players& players : shares)
      playing.emplace_back([&] { players.Play(start, start + kMeasuredSeconds); });
  }
  const server::RelayService::Usage after = relay->Used();
  const double user = after.userSeconds - before.userSeconds;
  const double kernel = after.kernelSeconds - before.kernelSeconds;
  const auto sentDatagrams = static_cast<double>(after.datagramsSent - before.datagramsSent);
  const auto datagrams =
      sentDatagrams + static_cast<double>(after.datagramsReceived - before.datagramsReceived);

  std::vector<double> delays;
  std::int64_t sent = 0;
  for (Players& players : shares) {
    delays.insert(delays.end(), players.Delays().begin(), players.Delays().end());
    sent += players.Sent();
  }
  std::sort(delays.begin(), delays.end());
  if (delays.empty()) return state.SkipWithError("nothing arrived");
  bench::Report(state, {"Relay, 2,000 players: median delay", "ms"}, delays[delays.size() / 2] * 1000);
  bench::Report(state, {.name = "Relay, 2,000 players: 99th percentile", .unit = "ms", .under = 20},
                delays[delays.size() * 99 / 100] * 1000);
  bench::Report(
      state, {.name = "Relay, 2,000 players: poses that arrive", .unit = "%", .atLeast = 99},
      100.0 * static_cast<double>(delays.size()) / static_cast<double>(sent) / (1 - 1.0 / kPlayersPerRoom));
  bench::Report(state, {.name = "Relay, 2,000 players: share of a core", .unit = "%", .under = 100},
                (user + kernel) / kMeasuredSeconds * 100);
  // Where the share goes: the relay's own work, and the kernel's, which is mostly sending datagrams.
  bench::Report(state, {"Relay, 2,000 players: share of a core in the kernel", "%"},
                kernel / kMeasuredSeconds * 100);
  bench::Report(state, {"Relay, 2,000 players: datagrams sent a second", "k"},
                sentDatagrams / kMeasuredSeconds / 1000);
  if (datagrams > 0) {
    bench::Report(state, {"Relay, 2,000 players: time for a datagram in or out", "us"},
                  (user + kernel) / datagrams * 1e6);
    bench::Report(state, {"Relay, 2,000 players: time for a datagram, kernel", "us"},
                  kernel / datagrams * 1e6);
  }
}
BENCHMARK(RelayCarries2000Players)
    ->Iterations(1)
    ->Repetitions(3)
    ->DisplayAggregatesOnly()
    ->Unit(benchmark::kSecond);

}  // namespace
