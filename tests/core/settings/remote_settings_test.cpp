/*
 * Feeds chosen `GetSettings` replies to the remote settings and checks what the getters return
 * afterwards. A readable reply replaces everything held, a bad one changes nothing and logs an
 * error, and without any good reply the defaults are read. Counting the requests shows when the
 * settings are asked for again.
 */
#include "core/net/backend_stub.h"
#include "core/settings/remote/rms_main.h"
#include "support/recorder.h"

namespace RemoteSettingsStr {
namespace {

using platform::HttpResponse;

class RemoteSettings : public core::BackendTest {
 protected:
  RemoteSettings() { StartClock(); }

  void Start(HttpResponse reply) {
    Answer(std::move(reply));
    Spawn(R"json({"components": {"rms_Behavior": {"onLoadingFinsih": "Recorder.Note(loaded)"}}})json");
    Step(4);
  }
  void Answer(HttpResponse reply) {
    answers["GetSettings"] = [reply](const platform::Json&) { return reply; };
  }
  int Requests() const {
    // The projection compares the names alone, so the bodies of the requests do not matter.
    return static_cast<int>(std::ranges::count(requests, "GetSettings", &Request::first));
  }

  using Request = std::pair<std::string, platform::Json>;
};

TEST_F(RemoteSettings, AReplyThatIsEmptyAnErrorOrUnreadableKeepsWhatIsHeld) {
  Start(Text(R"({"GlobalArray": {"mp_Version": "7"}})"));
  EXPECT_EQ(support::Recorder::Take(), "loaded ");
  EXPECT_EQ(rms_Main::GetInt("mp_Version"), 7);
  EXPECT_FALSE(rms_Main::Exist("gpVersion")) << "a reply replaces the defaults too";

  // Covers replies that are empty with and without the prefix of `Text`, an error text, JSON cut
  // short, JSON of the wrong kind and a failing status. Taking the errors each round makes every
  // reply log its own.
  for (const HttpResponse& reply : {Text(""), HttpResponse{200, ""}, Text("error code 2: no settings"),
                                    Text("{\"GlobalArray\": "), Text("[1]"), HttpResponse{500, ""}}) {
    Answer(reply);
    rms_Main::RequestData();
    Step(3);
    EXPECT_EQ(rms_Main::GetInt("mp_Version"), 7) << reply.body;
    EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty())) << reply.body;
  }
}

TEST_F(RemoteSettings, WithoutTheServerTheDefaultsAreReadEachByOneGetter) {
  Start({503, ""});
  EXPECT_EQ(support::Recorder::Take(), "loaded ");
  TakeErrors();
  EXPECT_EQ(rms_Main::GetInt("ads_DeathsForAd"), 9);
  EXPECT_FALSE(rms_Main::GetBool("logging_CustomDebugger"));
  // Reading converts the held value for good, so the order of these two lines matters: after
  // `GetFloat` the same key gives 0 as an int.
  EXPECT_EQ(rms_Main::GetFloat("gpVersion"), 1.0f);
  EXPECT_EQ(rms_Main::GetInt("gpVersion"), 0) << "it has become a float";
  EXPECT_FALSE(rms_Main::GetBool("ads_BannerDestroy")) << "0 is no bool";
  EXPECT_EQ(rms_Main::GetString("nothing"), "");
  EXPECT_EQ(rms_Main::GetInt("nothing"), 0);
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("<rms_Main> [GetInt] Key nothing doesn't exist."));
}

TEST_F(RemoteSettings, AChangedReplyIsAskedAgainSoonAndAnUnchangedOneAtThePeriod) {
  // The first reply differs from the defaults, so the second request follows within 5.5 seconds.
  // Its reply is the same, so the third waits for the 600 seconds set here: it is absent at 595.5
  // seconds and there by 610.5.
  Start(Text(R"({"GlobalArray": {"settings_ReRequestSettingsTimer": "600", "a": "1"}})"));
  EXPECT_EQ(Requests(), 1);
  Wait(5.5);
  EXPECT_EQ(Requests(), 2);
  Wait(590);
  EXPECT_EQ(Requests(), 2);
  Wait(15);
  EXPECT_EQ(Requests(), 3);
}

}  // namespace
}  // namespace RemoteSettingsStr
