#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace platform::realtime {

/// Puts one speaker's numbered frames back in order, a few frames behind them, so that a frame that comes
/// late still finds its place. Numbers wrap around.
class JitterBuffer {
 public:
  explicit JitterBuffer(int depth = 3) : depth_(depth) {}

  void Put(std::uint16_t number, std::string frame);
  /// The next frame to play, empty for a lost one; nothing while it fills up again after running dry.
  std::optional<std::string> Next();
  void Clear();

 private:
  static constexpr int kFarAhead = 100;  ///< Frames: further means the speaker started again.

  int depth_;
  std::optional<std::uint16_t> next_;
  std::map<std::uint16_t, std::string> frames_;
  bool filling_ = true;  ///< Until it holds `depth_` frames again.
  bool played_ = false;
};

}  // namespace platform::realtime
