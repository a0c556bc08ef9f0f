/*
 * Tests how VersionController reads version texts and when its loading step ends without the
 * player. EndsAtOnce plays a start in order: answers, clock, message canvas, remote settings and
 * at last the controller, which needs the others in place.
 */
#include "core/app/version_controller.h"

#include "core/net/backend_stub.h"
#include "core/ui/messages/message_manager.h"
#include "support/recorder.h"

namespace UI::Messages {
namespace {

TEST(VersionNumber, ReadsTheFirstTwoPartsAsADecimal) {
  EXPECT_EQ(VersionController::VersionNumber("1.25"), 1.25f);
  // A third part is ignored, so "1.25.3" equals "1.25".
  EXPECT_EQ(VersionController::VersionNumber("1.25.3"), 1.25f);
  EXPECT_EQ(VersionController::VersionNumber("2"), 2.f);
  EXPECT_EQ(VersionController::VersionNumber("beta"), std::nullopt);
}

class VersionCheck : public core::BackendTest {
 protected:
  /// Whether the step ended at once, with these remote settings from the server.
  bool EndsAtOnce(const std::string& settings) {
    answers["GetSettings"] = [settings](const platform::Json&) { return Text(settings); };
    StartClock();
    Spawn(R"({"template": "boot/MessageCanvas"})");
    Spawn(R"json({"components": {"rms_Behavior": {}}})json");
    // These steps let the settings arrive before the controller is spawned.
    Step(4);
    Spawn(R"json({"components": {"VersionController": {"onLoadingFinsih": "Recorder.Note(done)"}}})json");
    Step(2);
    // The exact match also fails if the step ends twice, which would give "done done ".
    return support::Recorder::Take() == "done ";
  }
};

TEST_F(VersionCheck, TheSameVersionOrNoneGoesOn) {
  EXPECT_TRUE(EndsAtOnce(R"({"GlobalArray": {"gpVersion": "1.0"}})"));
  EXPECT_EQ(MessageManager::MessageObject(), nullptr);
}

TEST_F(VersionCheck, AMissingKeyGoesOn) { EXPECT_TRUE(EndsAtOnce(R"({"GlobalArray": {}})")); }

TEST_F(VersionCheck, ANewerVersionWaitsForThePlayer) {
  EXPECT_FALSE(EndsAtOnce(R"({"GlobalArray": {"gpVersion": "1.3"}})"));
  EXPECT_NE(MessageManager::MessageObject(), nullptr);
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("Version does not match"));
}

TEST_F(VersionCheck, WithoutTheServerNothingIsAsked) {
  // Without a GetTime answer the server counts as not reached, so even version 9 raises no
  // question.
  answers.erase("GetTime");
  EXPECT_TRUE(EndsAtOnce(R"({"GlobalArray": {"gpVersion": "9"}})"));
  TakeErrors();
}

}  // namespace
}  // namespace UI::Messages
