#include "platform/realtime/voice/jitter_buffer.h"

#include <gmock/gmock.h>

namespace platform::realtime {
namespace {

/// What comes out, a frame at a time until it runs dry: "-" for a lost frame.
std::string Drain(JitterBuffer& buffer) {
  std::string played;
  while (std::optional<std::string> frame = buffer.Next()) played += frame->empty() ? "-" : *frame;
  return played;
}

TEST(JitterBuffer, PlaysInOrderBridgesLossesAndDropsWhatCameTooLate) {
  struct Case {
    std::vector<std::pair<int, std::string>> arrivals;
    std::string played;
  };
  const std::vector<Case> cases{
      {{{0, "a"}, {1, "b"}, {2, "c"}}, "abc"},
      {{{1, "b"}, {0, "a"}, {2, "c"}}, "abc"},
      {{{0, "a"}, {2, "c"}, {3, "d"}}, "a-cd"},
      {{{65535, "y"}, {0, "z"}, {1, "a"}}, "yza"},
      {{{0, "a"}, {1, "b"}}, ""},                         // Still filling.
      {{{0, "a"}, {1, "b"}, {2, "c"}, {1000, "x"}}, ""},  // The speaker started again.
  };
  for (const Case& test : cases) {
    JitterBuffer buffer;
    for (const auto& [number, frame] : test.arrivals) buffer.Put(static_cast<std::uint16_t>(number), frame);
    EXPECT_EQ(Drain(buffer), test.played);
  }

  JitterBuffer buffer;
  for (const int number : {0, 1, 2}) buffer.Put(static_cast<std::uint16_t>(number), std::to_string(number));
  EXPECT_EQ(buffer.Next(), "0");
  buffer.Put(0, "late");
  buffer.Put(3, "3");
  EXPECT_EQ(Drain(buffer), "123");
  // After running dry it waits for a few frames again.
  buffer.Put(4, "4");
  EXPECT_EQ(buffer.Next(), std::nullopt);
}

}  // namespace
}  // namespace platform::realtime
