/*
 * Measures a server process from outside in two ways: how long leaderboard pages take under many
 * clients, and how much processor time and memory it uses when left alone. The page benchmark
 * fills the database before the server starts on the same folder, then lets threads draw page
 * numbers from a shared counter and sorts their times. The idle benchmark reads the process's
 * clock before and after a sleep, and its memory from /proc.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <httplib.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "figure.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "server/backend/configuration.h"
#include "server/backend/database.h"
#include "server/web/web_service.h"
#include "support/api_calls.h"
#include "support/server_process.h"
#include "support/temp_folder.h"

namespace {

constexpr int kScores = 100'000, kClients = 64, kPagesPerClient = 100;

// Adds the players first, because the scores are selected from the players table. The database
// object is gone on return, before the caller starts the server on the same folder.
void FillBoard(const std::string& dataFolder, const std::string& board) {
  server::Database database(dataFolder + "/backend.sqlite");
  database.Change(
      "WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < ?) "
      "INSERT INTO players (identity, name) SELECT n, 'Player ' || n FROM numbers",
      kScores);
  // Scores lie from 9000 to 98,999 in scattered order: id 12 gets 9000 + 95,028 % 90,000 = 14,028.
  // Ids 90,000 apart tie.
  database.Change(
      "INSERT INTO scores (player, board, value) SELECT id, ?, 9000 + id * 7919 % 90000 FROM players", board);
}

/// Milliseconds that one page took; none when it did not come.
std::optional<double> TimePage(int port, const std::string& board, int page) {
  const platform::Json data = platform::Json::Object{{"board", board}, {"page", page}};
  const platform::HttpRequest call = support::ApiCall("GetLeaderboard", "reader", {{"data", data.Dump()}});
  // The clock starts before the client is made, so a page's time includes opening its connection.
  const double start = platform::SystemClock().Seconds();
  httplib::Client client("127.0.0.1", port);
  client.set_tcp_nodelay(true);  // As the game's client does; else a small body can wait for an ack.
  const auto reply = client.Post(call.url, call.body, std::string(call.Header("Content-Type")));
  // A reply without a player's name counts as no page, so an error or an empty page cannot pass as
  // a quick one.
  if (!reply || !platform::Contains(reply->body, "Player ")) return {};
  return (platform::SystemClock().Seconds() - start) * 1000;
}

/// Each client asks for its next page, from anywhere on the board, as soon as it has the last.
void BoardPage(benchmark::State& state) {
  const support::TempFolder data;
  const server::Configuration configuration(server::WebFolders().config, data.Path());
  if (configuration.BoardRulesByKey().empty()) return state.SkipWithError("no board is defined");
  const std::string board = configuration.BoardRulesByKey().begin()->first;
  FillBoard(data.Path(), board);
  const support::ServerProcess server(data.Path(), 0, kClients);
  TimePage(server.Port(), board, 1);

  std::vector<std::optional<double>> times(kClients * kPagesPerClient);
  for ([[maybe_unused]] auto _ : state) {
    std::atomic<int> next = 0;
    // The threads are joined when this vector goes out of scope, so the times are complete before
    // they are sorted.
    std::vector<std::jthread> clients(kClients);
    for (std::jthread& client : clients) {
      client = std::jthread([&] {
        // Each increment hands out a different index, so no two threads write the same slot, and
        // quicker clients take more pages.
        for (int i; (i = next++) < std::ssize(times);) {
          times[i] = TimePage(server.Port(), board, 1 + i * 37 % (kScores / server::Boards::kPageSize));
        }
      });
    }
  }
  // An empty optional sorts before a number, so a look at the front finds a page that failed. Of
  // 6,400 times, the 99th percentile is at index 6,336.
  std::sort(times.begin(), times.end());
  if (!times.front()) return state.SkipWithError("a page did not come");
  bench::Report(state, {"Board page, 64 clients: median", "ms"}, *times[times.size() / 2]);
  bench::Report(state, {.name = "Board page, 64 clients: 99th percentile", .unit = "ms", .under = 20},
                *times[times.size() * 99 / 100]);
}
BENCHMARK(BoardPage)->Iterations(1)->Repetitions(5)->DisplayAggregatesOnly()->Unit(benchmark::kMillisecond);

double ProcessFigure(pid_t process, const char* file, int column) {
  return std::stod(
      platform::Split(*platform::ReadFile(fmt::format("/proc/{}/{}", process, file)), ' ').at(column));
}

/// Nanoseconds of processor time that a process has used, all its threads together, by its own accounting.
double BusyNanoseconds(pid_t process) {
  clockid_t clock{};
  timespec used{};
  if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0)
    throw std::runtime_error("cannot read the server's processor time");
  return static_cast<double>(used.tv_sec) * 1e9 + static_cast<double>(used.tv_nsec);
}

/// A server that nobody uses, over a minute once it has started.
void IdleServer(benchmark::State& state) {
  constexpr int kSeconds = 60, kResidentPages = 1;
  const support::TempFolder data;
  const support::ServerProcess server(data.Path());

  sleep(1);  // Its threads are still starting.
  const double before = BusyNanoseconds(server.Id());
  const double start = platform::SystemClock().Seconds();
  for ([[maybe_unused]] auto _ : state) sleep(kSeconds);
  const double busy = BusyNanoseconds(server.Id()) - before;
  const double seconds = platform::SystemClock().Seconds() - start;
  // The limit of 300 million ns is half a percent of 60 s, the same bound as the share below,
  // which divides by the time that really passed.
  bench::Report(
      state, {.name = "Idle server: processor time over 60 s", .unit = "ns", .under = kSeconds * 5e6}, busy);
  bench::Report(state, {.name = "Idle server: share of a core over 60 s", .unit = "%", .under = 0.5},
                busy / (seconds * 1e9) * 100);
  // The resident figure is in pages: 5,120 pages of 4,096 bytes are 20 MiB.
  bench::Report(state, {.name = "Idle server: memory", .unit = "MiB", .under = 25},
                ProcessFigure(server.Id(), "statm", kResidentPages) * getpagesize() / (1 << 20));
}
BENCHMARK(IdleServer)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
