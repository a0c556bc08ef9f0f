/*
 * Feeds the frame pacer made-up clock times, so that frame counts and show times can be checked
 * without a screen or any waiting. One pacer lives through each test's loop, because its answers
 * depend on the times it was given before. The last test hands addresses to a device and reads
 * back the ones it opened.
 */
#include "platform/device/device.h"

#include <gmock/gmock.h>

#include "platform/device/frame_pacer.h"
#include "platform/device/frame_rate_counter.h"

namespace platform {
namespace {

TEST(FramePacer, KeepsGameTimeAtAnyPictureRateWhileTheCounterCountsPictures) {
  for (const int pictureRate : {7, 20, 45, 60, 144}) {
    FramePacer pacer;
    FrameRateCounter counter;
    int frames = 0;
    for (int picture = 0; picture <= pictureRate * 10; ++picture) {
      // The clock runs from 100 to 110, ten seconds at 60 frames, hence 600 at any picture rate.
      // At 7 pictures a second a picture has to yield about 8.6 frames on average.
      const double now = 100 + static_cast<double>(picture) / pictureRate;
      frames += pacer.TakeDueFrames(now, 60);
      counter.CountPicture(now);
    }
    EXPECT_NEAR(frames, 600, 1) << pictureRate;
    EXPECT_EQ(counter.PerSecond(), pictureRate);
  }
}

TEST(FramePacer, RunsOneFrameForEachBeatOfAJitteryDisplayAndForgetsAStall) {
  FramePacer pacer;
  int uneven = 0;
  for (int beat = 0; beat < 600; ++beat) {
    // Even beats come 2 ms late and odd ones 2 ms early, so the gaps alternate between about 20.7
    // and 12.7 ms.
    uneven += pacer.TakeDueFrames(beat / 60.0 + (beat % 2 ? -0.002 : 0.002), 60) != 1;
  }
  EXPECT_LE(uneven, 1);
  // The clock leaps from about 10 to 500 seconds. Of some 29,400 frames that would be due, 15 are
  // handed out, a quarter of a second's worth.
  EXPECT_EQ(pacer.TakeDueFrames(500, 60), 15);
  EXPECT_EQ(pacer.TakeDueFrames(499.99, 60), 0);
}

TEST(FramePacer, ShowsPicturesOnAnEvenBeatHoweverLongEachTookToDraw) {
  FramePacer pacer;
  std::vector<double> shown;
  double due = 10;
  for (int beat = 0; beat < 300; ++beat, due = pacer.NextFrameAt(due)) {
    ASSERT_EQ(pacer.TakeDueFrames(due, 60), 1);
    // 7919 leaves 2 when divided by 13, so the times go 3, 4, 5 ms and on through 13 values in a
    // repeatable order.
    const double drawn = due + 0.003 + 0.006 * ((beat * 7919) % 13) / 12.0;  // from 3 to 9 ms
    const double at = pacer.ShowAt(drawn);
    EXPECT_GE(at, drawn);
    EXPECT_LE(at, due + 0.9 / 60);
    shown.push_back(at);
  }
  double longest = 0, shortest = 1;
  // The first 100 pictures are left out to let the pacer settle.
  for (std::size_t i = 100; i < shown.size(); ++i) {
    longest = std::max(longest, shown[i] - shown[i - 1]);
    shortest = std::min(shortest, shown[i] - shown[i - 1]);
  }
  EXPECT_LT(longest - shortest, 0.0015);

  // A picture that took longer than the rest is shown as soon as it is ready.
  ASSERT_EQ(pacer.TakeDueFrames(due, 60), 1);
  EXPECT_EQ(pacer.ShowAt(due + 0.014), due + 0.014);
}

TEST(Device, OpensOnlyWebAndStoreAddresses) {
  Device device;
  for (const char* address :
       {"file:///etc/passwd", "--help", "market://details?id=x", "https://example.org"}) {
    device.OpenAddress(address);
  }
  EXPECT_THAT(device.OpenedAddresses(), testing::ElementsAre("market://details?id=x", "https://example.org"));
}

}  // namespace
}  // namespace platform
