#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// Random numbers that are the same for a seed on every machine. Not for secrets.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Bits();
  int Int(int low, int high);          ///< From [low, high); `low` when that is empty.
  float Float(float low, float high);  ///< From [low, high].

  /// One of a list that is not empty.
  template <class T>
  const T& Pick(const std::vector<T>& items) {
    return items.at(Int(0, static_cast<int>(items.size())));
  }

 private:
  std::uint64_t state_;
};

}  // namespace platform
