#pragma once

#include <cstdint>
#include <cstring>

namespace platform {

/// A quick 64-bit fingerprint of plain values, by which the renderer recognises what it has already built.
class Digest {
 public:
  /// `T` must have no padding.
  template <class T>
  Digest& Add(const T& value) {
    const auto* bytes = reinterpret_cast<const char*>(&value);
    for (std::size_t at = 0; at < sizeof(T); at += 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes + at, sizeof(T) - at < 8 ? sizeof(T) % 8 : 8);
      state_ = (state_ ^ word) * 0x9E3779B97F4A7C15;
      state_ ^= state_ >> 29;
    }
    return *this;
  }

  std::uint64_t Result() const { return state_; }

 private:
  std::uint64_t state_ = 0x243F6A8885A308D3;
};

}  // namespace platform
