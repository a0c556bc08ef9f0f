/*
 * Runs the voice devices against SDL's disk audio driver, first capturing a known tone from a file
 * and then playing it into another, and compares the samples.
 */
#include "platform/audio/voice_devices.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "support/temp_folder.h"

namespace platform {
namespace {

// The sound card's disk driver plays into one file and records from another, in real time.
TEST(VoiceDevices, TheSoundCardRecordsWhatItHearsAndPlaysWhatItIsGiven) {
  const support::TempFolder folder;
  std::vector<std::int16_t> tone(kVoiceSampleRate / 2);
  // A rising ramp that starts over every 100 samples: 0, 50, 100 up to 4950. The very first sample
  // is 0, which matters when the played tone is searched for below.
  for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = static_cast<std::int16_t>(i % 100 * 50);
  {
    std::ofstream in(folder / "in.raw", std::ios::binary);
    in.write(reinterpret_cast<const char*>(tone.data()), static_cast<std::streamsize>(tone.size() * 2));
  }
  // The driver and its files are taken from the environment when audio starts, so these must be
  // set before OpenVoiceDevices.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILEIN", (folder / "in.raw").c_str(), 1);
  setenv("SDL_DISKAUDIOFILE", (folder / "out.raw").c_str(), 1);
  const std::shared_ptr<VoiceDevices> devices = OpenVoiceDevices();
  ASSERT_NE(devices, nullptr);

  std::vector<std::int16_t> heard;
  {
    const std::unique_ptr<VoiceCapture> microphone = devices->OpenCapture();
    ASSERT_NE(microphone, nullptr);
    // Take returns what has arrived so far, so the pieces are gathered until there are 4800
    // samples or about a second has gone by.
    for (int tries = 0; tries < 100 && heard.size() < 4800; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      const std::vector<std::int16_t> taken = microphone->Take();
      heard.insert(heard.end(), taken.begin(), taken.end());
    }
  }
  ASSERT_GE(heard.size(), 4800);
  EXPECT_TRUE(std::equal(heard.begin(), heard.begin() + 4800, tone.begin()));

  {
    const std::unique_ptr<VoiceLine> line = devices->OpenLine();
    ASSERT_NE(line, nullptr);
    line->Play(std::span(tone).first(4800));
    // Playback runs in real time; the line must stay open long enough for the samples to reach the
    // file.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  std::ifstream out(folder / "out.raw", std::ios::binary);
  const std::string played((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
  ASSERT_GE(played.size(), 9600);
  std::vector<std::int16_t> samples(played.size() / 2);
  std::memcpy(samples.data(), played.data(), samples.size() * 2);
  // Whatever silence came before, the tone follows it whole.
  const auto start = std::ranges::find_if(samples, [](std::int16_t sample) { return sample != 0; });
  // The tone begins with a 0 that looks like silence, so the search stops at its second sample.
  // That leaves 4799 to compare, starting from the tone's index 1.
  ASSERT_GE(samples.end() - start, 4800 - 1);
  EXPECT_TRUE(std::equal(start, start + 4799, tone.begin() + 1));
}

}  // namespace
}  // namespace platform
