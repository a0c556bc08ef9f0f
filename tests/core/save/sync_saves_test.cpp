/*
 * Tests how saves travel between the device and the backend. Activation fetches the stored record
 * through `GetUserInfo` and compares it with the local save, then adopts it, uploads the local one
 * or fails; later changes go up through `SendUserInfo`. The fixture answers the uploads itself and
 * collects their documents, so `uploads` together with the local storage shows which way the data
 * went. A change's priority decides whether it waits for a batch.
 */
#include "core/save/sync/sync_saves.h"

#include "core/events/event_keys.h"
#include "core/events/ges_main.h"
#include "core/net/backend_stub.h"
#include "core/net/social/social_api_main.h"
#include "platform/scene/types/type.h"
#include "support/recorder.h"
#include "support/temp_folder.h"

namespace Utility {
namespace {

using platform::HttpResponse;
using platform::Json;

// Must stay ahead of `BackendTest` in the base list: bases are built in that order, and the
// folder's path is needed for the second one.
struct DataFolder {
  support::TempFolder folder;
};

class SyncSavesTest : private DataFolder, public core::BackendTest {
 protected:
  SyncSavesTest() : BackendTest(folder.Path()) {
    // Keeps each uploaded document and acknowledges it. A test that sets its own answer for this
    // request no longer fills `uploads`.
    answers["SendUserInfo"] = [this](const Json& body) {
      uploads.push_back(body["data"].String());
      return Text("ok");
    };
    StartClock();
    sync = &platform::SceneObject::Create("Saves").Add<SyncSaves>();
    Step();
  }

  /// The backend's answer to `GetUserInfo`, and what the activation reported.
  std::optional<bool> Activate(HttpResponse reply) {
    answers["GetUserInfo"] = [reply](const Json&) { return reply; };
    // The callback writes to this local, so it has to run within the three steps below. An empty
    // result means that it did not, which differs from a reported false.
    std::optional<bool> result;
    sync->Activate([&result](bool activated) { result = activated; });
    Step(3);
    return result;
  }

  // The save is dumped to text first and stored as a string, so `Data` holds JSON inside JSON.
  static std::string Record(const TotalContainer& document) {
    return Json(Json::Object{{"Data", platform::ToJson(document).Dump()}, {"ResponseCode", 1}}).Dump();
  }
  static void Write(const std::string& id, SavePriority priority) {
    SavingStorage::Save({id, "1"}, priority, false);
  }

  SyncSaves* sync = nullptr;
  std::vector<std::string> uploads;
};

TEST_F(SyncSavesTest, TheBackendsAnswerDecidesBetweenAdoptingUploadingAndFailing) {
  Write("local", SavePriority::NoSync);
  // Sixty seconds behind the local save, so the local one wins and is uploaded.
  TotalContainer older{.lastChange = SavingStorage::Data().lastChange.AddSeconds(-60),
                       .saves = {{"old", "1"}}};
  // Carries the very date of the local save, which shows that an equal date is enough for
  // adoption. Its id repeats the wording of the backend's error reply, so searching the whole
  // reply for that wording would mistake this record for an empty account.
  TotalContainer newer{.lastChange = SavingStorage::Data().lastChange, .saves = {{"error code", "1"}}};

  EXPECT_EQ(Activate({500, "the server failed"}), false);
  EXPECT_FALSE(SyncSaves::Activated());
  EXPECT_EQ(Activate(Text("{\"Data\": ")), false) << "an unreadable record is no answer";
  EXPECT_EQ(Activate(Text(R"({"Data": "not a save", "ResponseCode": 1})")), false);
  EXPECT_FALSE(SyncSaves::Activated());
  EXPECT_TRUE(uploads.empty());

  EXPECT_EQ(Activate(Text(Record(older))), true);
  ASSERT_EQ(uploads.size(), 1u) << "the newer local save goes up";
  EXPECT_TRUE(SavingStorage::TryGetValue("local"));

  EXPECT_EQ(Activate(Text(Record(newer))), true);
  EXPECT_EQ(uploads.size(), 1u);
  EXPECT_TRUE(SavingStorage::TryGetValue("error code")) << "a record is adopted whatever its save holds";
  EXPECT_FALSE(SocialSystem::SocialApiMain::IsNewUser());

  // This error means that the account is empty. It counts as a successful activation of a new
  // user, and the local save becomes the second upload.
  EXPECT_EQ(Activate(Text("error code 1: nothing is stored")), true);
  EXPECT_TRUE(SocialSystem::SocialApiMain::IsNewUser());
  EXPECT_EQ(uploads.size(), 2u);
  TakeErrors();
}

TEST_F(SyncSavesTest, ASaveWithoutProgressNeverReplacesTheBackendsCopy) {
  {
    // While this object lives, saved records do not count as progress. The block ends its life
    // before the activation.
    const SavingStorage::GivenByTheGame given;
    Write("starting_suit", SavePriority::NotImportant);
  }
  // An hour older than the local save, so by date alone it would lose. It wins because it has
  // progress and the local save has none.
  const TotalContainer account{.lastChange = SavingStorage::Data().lastChange.AddSeconds(-3600),
                               .saves = {{"earned", "1"}},
                               .progress = true};
  EXPECT_EQ(Activate(Text(Record(account))), true);
  EXPECT_TRUE(uploads.empty());
  EXPECT_TRUE(SavingStorage::TryGetValue("earned")) << "the older copy with progress is taken";

  Write("earned_here", SavePriority::NotImportant);
  // Shorter than the batch delay of about five seconds, so the one upload comes from the
  // activation and not from the change.
  Wait(1);
  EXPECT_EQ(Activate(Text(Record(account))), true);
  EXPECT_EQ(uploads.size(), 1u) << "a newer save with progress still wins";
  EXPECT_TRUE(SavingStorage::TryGetValue("earned_here"));

  // A save from before progress was marked counts as progress once it holds a record.
  EXPECT_TRUE(TotalContainer::Parse(R"({"saves": [{"id": "a", "info": "1"}]})")->progress);
  EXPECT_FALSE(TotalContainer::Parse(R"({"saves": []})")->progress);
}

TEST_F(SyncSavesTest, UnimportantChangesGoUpTogetherAndAnImportantOneAtOnce) {
  ASSERT_EQ(Activate(Text("error code 1")), true);
  uploads.clear();

  Write("a", SavePriority::NotImportant);
  Write("b", SavePriority::NotImportant);
  // Brackets the batch delay: nothing has gone up after 4.9 seconds, and by 5.2 both changes have
  // gone in one upload.
  Wait(4.9);
  EXPECT_TRUE(uploads.empty());
  Wait(0.3);
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_TRUE(TotalContainer::Parse(uploads[0])->saves.size() == 2);

  Write("c", SavePriority::NotImportant);
  Write("d", SavePriority::Important);
  // A change later in the same frame, as a grant after its payment, goes up with it and is not dropped.
  Write("e", SavePriority::NotImportant);
  Step(2);
  ASSERT_EQ(uploads.size(), 2u);
  // Each upload carries the whole document, so a and b from the first one are counted again with
  // c, d and e.
  EXPECT_EQ(TotalContainer::Parse(uploads[1])->saves.size(), 5u);
  // Longer than the batch delay, so a batch still pending from `c` or `e` would show up as a third
  // upload.
  Wait(6);
  EXPECT_EQ(uploads.size(), 2u) << "the batch went with the important change";
}

TEST_F(SyncSavesTest, OnlyAnOkAfterTheMarkCountsAsSent) {
  ASSERT_EQ(Activate(Text("error code 1")), true);
  // The unary plus turns the lambda, which captures nothing, into a plain function pointer.
  GlobalEventSystem::ges_Main::AddListener(
      GlobalEventSystem::Keys::kUserInfoSended, +[] { support::Recorder::Note("sent"); });
  // Just the first reply may raise the event. The second has the right word without the mark that
  // `Text` adds, the third has nothing after the mark, and the last has a failing status.
  for (const HttpResponse& reply : {Text("ok"), HttpResponse{200, "ok"}, Text(""), HttpResponse{500, "ok"}}) {
    answers["SendUserInfo"] = [reply](const Json&) { return reply; };
    Write("x", SavePriority::Important);
    Step(3);
  }
  EXPECT_EQ(support::Recorder::Take(), "sent ");
  TakeErrors();
}

TEST_F(SyncSavesTest, ADisabledSyncReportsSuccessAndAsksNothing) {
  sync->syncEnabled = false;
  // Forgets what the start has already asked, so the list shows only requests made while the sync
  // is disabled.
  requests.clear();
  EXPECT_EQ(Activate(Text("error code 1")), true);
  EXPECT_TRUE(requests.empty());
  Write("a", SavePriority::Important);
  Step(3);
  EXPECT_TRUE(uploads.empty());
}

TEST_F(SyncSavesTest, ASignInToAnEmptyAccountSendsTheSaveAlsoWhenTheStartCouldNotFetchIt) {
  // The start fails, so the sync is not activated when the change is written. The sign-in asks
  // `GetUserInfo` again, learns that the account is empty, and the save goes up exactly once.
  ASSERT_EQ(Activate({500, ""}), false);
  TakeErrors();
  Write("a", SavePriority::Important);
  answers["GetUserInfo"] = [](const Json&) { return Text("error code 1"); };
  SocialSystem::SocialApiMain::Activate({});
  Step(4);
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_TRUE(TotalContainer::Parse(uploads[0])->saves.size() == 1);
}

}  // namespace
}  // namespace Utility
