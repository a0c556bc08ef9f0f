/*
 * Runs two players in one simulated session, feeds a sine tone into Ann's microphone and measures
 * what Bob's device plays. Each launched player gets a MemoryVoice of its own, which the tests
 * keep by name in order to feed and read it. Sing() drives the sound and returns a Heard, whose
 * loudness tells sound from silence and whose pitch shows that the tone came through undistorted.
 * Both players must be in the room before the voice controls are tapped.
 */
#include <cmath>
#include <numbers>

#include "platform/audio/memory_voice.h"
#include "platform/input/input.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/world.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/screen_reader.h"
#include "race/voice/voice_chat_manager.h"
#include "session/session_world.h"

namespace MultiplierSystem::ChatSystem {
namespace {

constexpr double kTone = 440;

/// The pitch of a stretch of sound, from how often it crosses zero, and how loud it is.
struct Heard {
  explicit Heard(const std::vector<std::int16_t>& samples) {
    double energy = 0;
    int crossings = 0;
    // Starts at 1 because each sample is compared with the one before it. With no samples the loop
    // does not run, and the guards below avoid a division by zero.
    for (std::size_t i = 1; i < samples.size(); ++i) {
      energy += double(samples[i]) * samples[i];
      crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    }
    const double seconds = double(samples.size()) / platform::kVoiceSampleRate;
    // The root of the mean square: a sine with a peak of 8000 gives about 5657, well above the
    // 3000 the tests ask for.
    loudness = samples.empty() ? 0 : std::sqrt(energy / double(samples.size()));
    // A sine crosses zero twice in each cycle, so 880 crossings in one second make 440 Hz.
    pitch = seconds > 0 ? crossings / 2.0 / seconds : 0;
  }
  double loudness = 0;
  double pitch = 0;
};

class VoiceWorldTest : public session_test::SessionWorldTest {
 protected:
  VoiceWorldTest() {
    // The capture copies the hook that was there before this assignment replaces it, and the new
    // hook runs it first. The player's device is then put in place before the chat template is
    // instantiated, so that the chat starts with it.
    world.onLaunch = [this, room = world.onLaunch](support::TestPlayer& player) {
      room(player);
      devices[player.Name()] = std::make_shared<platform::MemoryVoice>();
      platform::Service<platform::VoiceDevices>() = devices[player.Name()];
      platform::Template::Load("race/RoomChat").Instantiate();
    };
  }

  void TwoInARoom() {
    for (const char* name : {"ann", "bob"}) {
      Arrive(name);
      ASSERT_TRUE(WaitInRoom(name));
      SpawnCharacter(name);
    }
    world.Wait(1);
  }

  // Makes the named player current first, so that the control is looked up and touched in that
  // player's game. The player stays current afterwards.
  void Tap(const std::string& name, std::string_view control) {
    world.Player(name);
    std::string problem;
    const std::optional<platform::Vec2> point = platform::FindTapPoint(control, &problem);
    ASSERT_TRUE(point) << problem;
    platform::Input::Push(platform::Touch{0, platform::TouchPhase::Began, *point});
    platform::Input::Push(platform::Touch{0, platform::TouchPhase::Ended, *point});
    world.Step(2);
  }

  /// Ann sings into her microphone for so long; what Bob's game played meanwhile.
  Heard Sing(double seconds) {
    // Throws away what Bob's device played earlier, so that the result covers this call alone.
    devices["bob"]->TakePlayed();
    // One step is a sixtieth of a second: Sing(0.2) feeds 12 steps, each with a sixtieth of the
    // sample rate.
    const int steps = static_cast<int>(seconds * 60);
    for (int step = 0; step < steps; ++step) {
      std::vector<std::int16_t> samples(platform::kVoiceSampleRate / 60);
      for (std::int16_t& sample : samples) {
        // The phase comes from sung_, which runs on across steps and calls. Starting again at zero
        // in each step could break the wave and add crossings that spoil the pitch.
        sample = static_cast<std::int16_t>(
            8000 * std::sin(2 * std::numbers::pi * kTone * sung_++ / platform::kVoiceSampleRate));
      }
      devices["ann"]->Feed(samples);
      world.Wait(1.0 / 60);
    }
    return Heard(devices["bob"]->TakePlayed());
  }

  std::map<std::string, std::shared_ptr<platform::MemoryVoice>> devices;
  long sung_ = 0;
};

TEST_F(VoiceWorldTest, AToneSungIntoOneMicrophoneIsHeardFromTheOthersUntilEitherSwitchesOff) {
  TwoInARoom();
  EXPECT_EQ(Sing(1).loudness, 0);

  for (const char* name : {"ann", "bob"}) {
    Tap(name, "MicroToggle");
    EXPECT_THAT(platform::VisibleTexts(), testing::Contains("Others will hear you. Are you sure?"));
    Tap(name, "Ok");
  }
  EXPECT_TRUE(devices["ann"]->MicrophoneOpen());
  // The result is dropped: this half second lets the sound start flowing, so that the next two
  // seconds measure a steady tone.
  Sing(0.5);
  const Heard heard = Sing(2);
  EXPECT_GT(heard.loudness, 3000);
  EXPECT_NEAR(heard.pitch, kTone, 10);

  // Bob switches off: he hears no more, and his microphone closes.
  Tap("bob", "MicroToggle");
  // Lets sound already on its way play out before silence is demanded.
  Sing(0.2);
  EXPECT_EQ(Sing(1).loudness, 0);
  EXPECT_FALSE(devices["bob"]->MicrophoneOpen());

  // On again, at once this time; then Ann switches off.
  Tap("bob", "MicroToggle");
  EXPECT_THAT(platform::VisibleTexts(),
              testing::Not(testing::Contains("Others will hear you. Are you sure?")));
  Sing(0.5);
  EXPECT_GT(Sing(1).loudness, 3000);
  Tap("ann", "MicroToggle");
  EXPECT_FALSE(devices["ann"]->MicrophoneOpen());
  Sing(0.2);
  EXPECT_EQ(Sing(1).loudness, 0);
}

TEST_F(VoiceWorldTest, CancellingTheWarningLeavesVoiceOffAndAMissingMicrophoneIsNoError) {
  TwoInARoom();
  world.Player("ann");
  // Without a microphone the toggle can still be switched on; the samples fed in then reach
  // nobody.
  devices["ann"]->hasMicrophone = false;
  Tap("ann", "MicroToggle");
  Tap("ann", "Cancel");
  EXPECT_FALSE(platform::Singleton<VoiceChatManager>()->microToggle->IsOn());
  Tap("ann", "MicroToggle");
  EXPECT_TRUE(platform::Singleton<VoiceChatManager>()->microToggle->IsOn());
  EXPECT_EQ(Sing(1).loudness, 0);
}

TEST_F(VoiceWorldTest, APlayerSilencedOnTheChatWindowIsNotHeardWhileTheOthersAre) {
  TwoInARoom();
  for (const char* name : {"ann", "bob"}) {
    Tap(name, "MicroToggle");
    Tap(name, "Ok");
  }
  Tap("bob", "ChatButton");
  world.Step(2);
  EXPECT_THAT(platform::VisibleTexts(), testing::Contains("VOICES IN THE ROOM"));
  Tap("bob", "VoiceHeard");
  // Gives the change 0.2 s to take effect. The open microphone checked below shows that silencing
  // works at Bob's end and leaves Ann's voice on.
  Sing(0.2);
  EXPECT_EQ(Sing(1).loudness, 0);
  EXPECT_TRUE(devices["ann"]->MicrophoneOpen()) << "Ann still speaks; only Bob does not hear her";

  Tap("bob", "VoiceHeard");
  Sing(0.5);
  EXPECT_GT(Sing(1).loudness, 3000);
}

}  // namespace
}  // namespace MultiplierSystem::ChatSystem
