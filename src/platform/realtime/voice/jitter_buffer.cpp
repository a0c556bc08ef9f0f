/*
 * Stores frames by number and gives out one per call, beginning only when enough have gathered. A
 * missing number yields an empty frame, so playback keeps its pace.
 */
#include "platform/realtime/voice/jitter_buffer.h"

namespace platform::realtime {

void JitterBuffer::Put(std::uint16_t number, std::string frame) {
  if (next_) {
    // The signed 16-bit difference survives the wrap: number 2 against an expected 65534 is 4
    // ahead.
    const auto ahead = static_cast<std::int16_t>(static_cast<std::uint16_t>(number - *next_));
    if (ahead > kFarAhead || ahead < -kFarAhead) {
      Clear();
    } else if (ahead < 0) {
      // Before playback starts, an earlier frame can still move the beginning back.
      if (played_) return;  // Its turn has passed.
      next_ = number;
    }
  }
  if (!next_) next_ = number;
  frames_.insert_or_assign(number, std::move(frame));
}

std::optional<std::string> JitterBuffer::Next() {
  if (filling_ && static_cast<int>(frames_.size()) < depth_) return std::nullopt;
  if (frames_.empty()) {
    filling_ = true;
    return std::nullopt;
  }
  filling_ = false;
  played_ = true;
  std::string frame;
  if (const auto found = frames_.find(*next_); found != frames_.end()) {
    frame = std::move(found->second);
    frames_.erase(found);
  }
  ++*next_;
  return frame;
}

void JitterBuffer::Clear() {
  frames_.clear();
  next_.reset();
  filling_ = true;
  played_ = false;
}

}  // namespace platform::realtime
