/*
 * Runs either one special mode named by the first argument or the registered benchmarks. For the
 * benchmarks, the library hands finished runs to a reporter, which decodes figures from counter
 * keys, prints them beside their limits and counts misses. That count decides the exit code once
 * the library is done.
 */
#include <fmt/core.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "figure.h"
#include "gameplay/arena_run.h"
#include "gameplay/course_run.h"
#include "window/course_play.h"

namespace bench {
namespace {

/// Prints a row for each figure as its benchmark ends.
class TableReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override {
    fmt::print("{:<52}{:>10} {:<10}{}\n", "Figure", "Median", "", "Limit");
    return true;
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    // With repetitions, the single runs, the mean and the deviation are passed over and the median
    // is printed; a failed run gets its own row and counts as a miss.
    for (const Run& run : runs) {
      if (run.error_occurred) {
        fmt::print("{:<52}FAILED: {}\n", run.run_name.function_name, run.error_message);
        ++misses_;
      } else if (run.repetitions == 1 || run.aggregate_name == "median") {
        PrintRun(run);
      }
    }
    std::fflush(stdout);
  }

  int Misses() const { return misses_; }

 private:
  void PrintRun(const Run& run) {
    // A benchmark that reported no counters falls back to its own measured time, which has no
    // limit to miss.
    for (const auto& [key, counter] : run.counters) PrintRow(Figure::FromKey(key), counter.value);
    if (!run.counters.empty()) return;
    PrintRow({run.run_name.function_name, benchmark::GetTimeUnitString(run.time_unit)},
             run.GetAdjustedRealTime());
  }

  void PrintRow(const Figure& figure, double value) {
    std::string limit;
    if (figure.under) limit = fmt::format("under {}", *figure.under);
    if (figure.atLeast) limit = fmt::format("{} or more", *figure.atLeast);
    // An upper limit is exclusive and a lower one inclusive: 20 misses "under 20", while 60 meets
    // "60 or more".
    if ((figure.under && value >= *figure.under) || (figure.atLeast && value < *figure.atLeast)) {
      limit += "   MISSED";
      ++misses_;
    }
    fmt::print("{:<52}{:>10.2f} {:<10}{}\n", figure.name, value, figure.unit, limit);
  }

  int misses_ = 0;
};

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  std::signal(SIGPIPE,
              SIG_IGN);  // A peer that hangs up fails a write; the figure says so, not the bench's end.
  // The special modes are picked out before the library reads the arguments, since it would reject
  // their flags as unrecognized.
  if (argc >= 2 && std::string_view(argv[1]) == bench::kCourseRunFlag) return bench::RunCourse(argc, argv);
  if (argc == 4 && std::string_view(argv[1]) == bench::kCoursePlayFlag)
    return bench::PlayCourse(argv[2], argv[3]);
  if (argc == 4 && std::string_view(argv[1]) == bench::kArenaRunFlag)
    return bench::RunArena(argv[2], std::atoi(argv[3]));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  bench::TableReporter table;
  benchmark::RunSpecifiedBenchmarks(&table);
  benchmark::Shutdown();
  return table.Misses() == 0 ? 0 : 1;
}
