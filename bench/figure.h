#pragma once

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

namespace bench {

/// One row of the table. Its value must stay below `under` and reach `atLeast`.
struct Figure {
  std::string name;
  std::string unit;
  std::optional<double> under;
  std::optional<double> atLeast;

  /// A figure travels through the benchmark library as the name of a counter.
  std::string ToKey() const;
  static Figure FromKey(const std::string& key);
};

/// Gives one repetition's value. The table shows the median of the repetitions.
inline void Report(benchmark::State& state, const Figure& figure, double value) {
  state.counters[figure.ToKey()] = value;
}

}  // namespace bench
