/*
 * Runs the bundle loader against an in-memory content store and checks what each request for a
 * resource gets, what is downloaded and what stays on the device. The fixture fills the server
 * folder, starts a game whose HTTP line notes each path asked for, and collects answers through
 * callbacks. Tests then change the server's files, the line's delay or faults, or the stored
 * record, and often restart the game on the same device folder, since versions are read at start.
 * Time is simulated, so an answer arrives only after enough Wait or Step calls.
 */
#include "gameplay/bundles/bundle_loader.h"

#include <optional>

#include "gameplay/bundles/bundle_loading_manager.h"
#include "platform/base/files.h"
#include "platform/content/bundle.h"
#include "platform/http/memory_http.h"
#include "platform/http/server_address.h"
#include "platform/scene/app.h"
#include "platform/scene/assets/resources.h"
#include "platform/scene/preferences.h"
#include "platform/scene/scene_object.h"
#include "server/web/web_service.h"
#include "support/app_test.h"
#include "support/temp_folder.h"

namespace ResourcesLoader {
namespace {

using platform::Json;

/// The built-in list of these tests: "sky/props", "maps/desert" and "ui" with version 1, "empty" with none.
constexpr std::string_view kList = R"({
  "bundles": [
    {"id": "sky/props", "versions": [{"platform": 0, "version": 1, "size": 0}]},
    {"id": "maps/desert", "versions": [{"platform": 0, "version": 1, "size": 0}]},
    {"id": "empty", "versions": []},
    {"id": "ui", "versions": [{"platform": 0, "version": 1, "size": 0}]}
  ]})";

/// The lamp's name tells which edition of the bundle it came from.
std::string Props(const std::string& edition) {
  // Both objects carry a name, but only the lamp's varies: Props("second") packs a lamp named
  // "second" beside the same Post, so instantiating the lamp shows whether the old or the new
  // bundle was served.
  return platform::Bundle{
      platform::Bundle::Kind::Assets,
      {{"Lamp.json",
        R"({"name": ")" + edition + R"(", "components": {"MeshRenderer": {"model": "course/Arch"}}})"},
       {"Post.json", R"({"name": "Post", "children": []})"}}}
      .Pack();
}

// What a request's callback was given. A request that fails still gets an Answer, with an empty
// object, while one that is dropped gets none at all.
struct Answer {
  platform::Template object;
  std::string scene;
};

// A base class rather than members of the fixture, because bases are built in the order they are
// listed: the device folder must exist before AppTest is given its path.
struct Folders {
  support::TempFolder device, server;
};

/// A game and the server's content store in memory, over a line that counts what it carries.
class BundleLoaderTest : protected Folders, public support::AppTest {
 protected:
  BundleLoaderTest() : AppTest(device.Path()) {
    // The server is filled before Start, because the loader asks for the versions file as soon as
    // it is spawned.
    PutOnServer("android/sky/props", Props("first"));
    PutOnServer("android/maps/desert", Props("desert"));
    SetServerVersions(
        R"({"bundles": [{"id": "sky/props", "versions": [{"platform": 0, "version": 1, "size": 9}]},
                                      {"id": "maps/desert", "versions": [{"platform": 0, "version": 1, "size": 9}]}]})");
    Start();
  }

  void PutOnServer(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(platform::WriteFileSafely(server.Path() + "/content/" + name, bytes));
  }
  void SetServerVersions(const std::string& text) { PutOnServer("LB_Versions.txt", text); }

  /// A game starts: its loader reads the versions.
  void Start() {
    // The list, the server address and the transport all have to be in place before the
    // BundleLoader is spawned below.
    platform::Resources::Mount("BundlesList.json", std::string(kList));
    platform::Slot<platform::ServerAddress>().url = "http://server";
    http = std::make_shared<platform::MemoryHttp>(clock, [this](const platform::HttpRequest& request) {
      asked.emplace_back(request.Path());
      return store.Handle(request);
    });
    // Each reply takes half a second, so the Wait(1) at the end leaves room for the versions file
    // to arrive.
    http->delay = 0.5;
    if (!serverUp) http->handler = nullptr;
    platform::Service<platform::HttpTransport>() = http;
    Spawn(R"({"components": {"BundleLoader": {}}})");
    Wait(1);
  }
  void RestartGame() {
    Restart(device.Path());
    // Forgets the paths of the previous run, so that Downloads counts from this start on. The
    // device folder is kept, and with it the cache and the preferences.
    asked.clear();
    Start();
  }

  /// The answer to a request, once it came.
  std::optional<Answer>& Request(const std::string& path) {
    // The slot is made before Load, which may answer at once for the game's own resources. The
    // callback and the caller both hold a reference to it, which stays valid because a deque does
    // not move its elements when it grows at the end.
    std::optional<Answer>& answer = answers.emplace_back();
    RequestResource::Load(path, [&answer](platform::Template object, const std::string& scene) {
      answer = Answer{object, scene};
    });
    return answer;
  }
  std::string Edition(const std::optional<Answer>& answer) {
    // "none" stands both for a request not answered yet and for one answered without an object;
    // tests that must tell these apart check the optional itself.
    if (!answer || !answer->object) return "none";
    return answer->object.Instantiate().name;
  }
  // Counts requests for the sky/props bundle alone; other bundles and the versions file are left
  // out.
  int Downloads() const { return static_cast<int>(std::ranges::count(asked, "/Tarnwick/android/sky/props")); }
  Json StoredRecord() { return Json::Parse(platform::Preferences::GetString("LB_Versions")).value(); }

  server::WebService store{{.data = server.Path()}, clock};
  std::shared_ptr<platform::MemoryHttp> http;
  std::vector<std::string> asked;
  bool serverUp = true;
  std::deque<std::optional<Answer>> answers;
};

TEST_F(BundleLoaderTest, ABundleIsFetchedOnceAgainForANewVersionAndServedFromTheCacheWithTheServerDown) {
  auto& first = Request("sky/props/Lamp");
  Wait(1);
  EXPECT_EQ(Edition(first), "first");
  EXPECT_EQ(first->scene, "null");
  // Another object of the same bundle needs no second trip: two steps are enough, and the count
  // stays at one.
  auto& again = Request("sky/props/Post");
  Step(2);
  ASSERT_TRUE(again && again->object);
  EXPECT_EQ(Downloads(), 1);

  RestartGame();
  auto& cached = Request("sky/props/Lamp");
  Wait(1);
  EXPECT_EQ(Edition(cached), "first");
  EXPECT_EQ(Downloads(), 0);

  // New bytes alone would not be noticed by a device that has version 1 cached; the versions file
  // has to name version 2 as well.
  PutOnServer("android/sky/props", Props("second"));
  SetServerVersions(
      R"({"bundles": [{"id": "sky/props", "versions": [{"platform": 0, "version": 2, "size": 9}]}]})");
  RestartGame();
  auto& updated = Request("sky/props/Lamp");
  Wait(1);
  EXPECT_EQ(Edition(updated), "second");
  EXPECT_EQ(Downloads(), 1);
  // The record takes over the new version number but keeps its own size: the server said 9, the
  // built-in list 0.
  EXPECT_EQ(StoredRecord()["bundles"].Items()[0]["versions"].Items()[0],
            Json::Parse(R"({"platform": 0, "version": 2, "size": 0})").value());

  // With no server the versions file can't be read either, so version 2 comes from the stored
  // record and its bytes from the cache.
  serverUp = false;
  RestartGame();
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("Couldn't connect to server"));
  auto& offline = Request("sky/props/Lamp");
  Wait(1);
  EXPECT_EQ(Edition(offline), "second");
}

TEST_F(BundleLoaderTest, ACancelledDownloadAnswersNoneKeepsNothingAndTheQueueGoesOn) {
  BundleLoadingManager::ForceStop();  // forgotten: nothing is downloading
  // Long enough that one second later the first download is still under way and the second request
  // waits behind it.
  http->delay = 4;
  auto& stopped = Request("sky/props/Lamp");
  auto& next = Request("maps/desert/Lamp");
  Wait(1);
  EXPECT_TRUE(BundleLoadingManager::IsLoading());
  EXPECT_GT(BundleLoadingManager::CalculateLoadingProgress(), 0.1f);
  // The stopped request gets its empty answer within the next step, not when the reply would have
  // come.
  BundleLoadingManager::ForceStop();
  Step(1);
  ASSERT_TRUE(stopped);
  EXPECT_FALSE(stopped->object);
  EXPECT_EQ(TakeErrors(), "the download was stopped\n");
  // Covers the full four seconds of the next download, which starts only after the stop.
  Wait(5);
  EXPECT_EQ(Edition(next), "desert");
  // Cached bundles lie under their id, with the version as the file name. Only the finished
  // download has left a file.
  EXPECT_FALSE(platform::FileExists(device.Path() + "/bundles/sky/props/1.bundle"));
  EXPECT_TRUE(platform::FileExists(device.Path() + "/bundles/maps/desert/1.bundle"));
  EXPECT_EQ(BundleLoadingManager::CalculateLoadingProgress(), 0);
}

TEST_F(BundleLoaderTest, ACutOrDamagedDownloadNeverEntersTheCache) {
  for (const platform::HttpFault fault : {platform::HttpFault::Truncate, platform::HttpFault::Garbage}) {
    http->fault = fault;
    auto& answer = Request("sky/props/Lamp");
    Wait(1);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->object);
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("is no bundle"));
    // An empty cache matters beyond this answer: a bad file kept as version 1 would be served
    // again without asking the server.
    EXPECT_TRUE(platform::ListFiles(device.Path() + "/bundles").empty());
  }
  http->fault = platform::HttpFault::None;
  // Still "none" because the reply is half a second away; the same slot, now at the back of the
  // list, is filled after the wait.
  EXPECT_EQ(Edition(Request("sky/props/Lamp")), "none");
  Wait(1);
  EXPECT_EQ(Edition(answers.back()), "first");
}

// The versions file may be unreadable or silent on a bundle: the device's record says which version to get.
TEST_F(BundleLoaderTest, AVersionsFileThatFailsFallsBackToTheLocalRecord) {
  // The three cases are text that does not parse, a list that lacks the bundle, and a bundle
  // listed without versions.
  for (const std::string versions : {"{not json", R"({"bundles": [{"id": "other", "versions": []}]})",
                                     R"({"bundles": [{"id": "sky/props", "versions": []}]})"}) {
    SCOPED_TRACE(versions);
    SetServerVersions(versions);
    // Placed in the cache under version 1, the version the device's record holds. The server has a
    // lamp named "first", so "kept" proves that the local file was used.
    ASSERT_TRUE(platform::WriteFileSafely(device.Path() + "/bundles/sky/props/1.bundle", Props("kept")));
    RestartGame();
    TakeErrors();
    auto& answer = Request("sky/props/Lamp");
    Wait(1);
    EXPECT_EQ(Edition(answer), "kept");
    EXPECT_EQ(Downloads(), 0);
  }
}

TEST_F(BundleLoaderTest, RequestsThatCannotBeServedAreAnsweredWithNoneAndTheQueueGoesOn) {
  // Each request fails at a different point: a bundle in no list, a listed bundle without a
  // version, and a fetched bundle without the object. The fourth repeats the third while that is
  // still queued, so it is dropped and its callback never runs.
  auto& unknown = Request("nowhere/Lamp");
  auto& noVersion = Request("empty/Lamp");
  auto& noObject = Request("sky/props/Missing");
  auto& dropped = Request("sky/props/Missing");
  auto& served = Request("maps/desert/Lamp");
  Wait(2);
  for (const auto* answer : {&unknown, &noVersion, &noObject}) {
    ASSERT_TRUE(*answer);
    EXPECT_FALSE((*answer)->object);
    EXPECT_EQ((*answer)->scene, "null");
  }
  EXPECT_FALSE(dropped);
  EXPECT_EQ(Edition(served), "desert");
  EXPECT_THAT(asked, testing::Contains("/Tarnwick/android/maps/desert"));
  // Three requests fail but only two lines are logged: the bundle that no list knows is answered
  // without an error.
  EXPECT_EQ(TakeErrors(), "no version of the bundle is known\nthe bundle holds no such object\n");
}

TEST_F(BundleLoaderTest, TheOwnResourcesComeFirstAndABundleNeverHidesThem) {
  auto& own = Request("ui/Button");
  EXPECT_TRUE(own && own->object);  // at once, without the content store
  EXPECT_EQ(Downloads(), 0);

  // The bundle brings a new Lamp and a Button that clashes with the game's own. The clash is
  // reported and the shipped Button stays, yet the Lamp is still served.
  PutOnServer("android/ui", platform::Bundle{platform::Bundle::Kind::Assets,
                                             {{"Lamp.json", R"({"children": []})"},
                                              {"Button.json", R"({"name": "Hacked", "children": []})"}}}
                                .Pack());
  auto& lamp = Request("ui/Lamp");
  Wait(1);
  ASSERT_TRUE(lamp && lamp->object);
  EXPECT_EQ(TakeErrors(), "the game already holds ui/Button.json\n");
  EXPECT_EQ(platform::Template::Load("ui/Button").Instantiate().name, "Button");
}

// Whatever acts comes with the game: a downloaded object with a trigger, a wire or a shipped template that
// holds them is refused, and a requester that fails on what it gets holds nobody else up.
TEST_F(BundleLoaderTest, ADownloadedObjectMayOnlyBeDrawnAndARequesterThatFailsHoldsNothingUp) {
  // The lamp's Image sits on a child, so a check of the root object alone would let it through;
  // Finish holds nothing suspect itself and is refused for the template it names. Post is
  // acceptable, so its request reaches the callback that throws.
  PutOnServer("android/sky/props",
              platform::Bundle{platform::Bundle::Kind::Assets,
                               {{"Lamp.json", R"({"children": [{"components": {"Image": {}}}]})"},
                                {"Finish.json", R"({"template": "course/Finish"})"},
                                {"Post.json", R"({"name": "Post", "children": []})"}}}
                  .Pack());
  auto& lamp = Request("sky/props/Lamp");
  auto& finish = Request("sky/props/Finish");
  RequestResource::Load("sky/props/Post", [](platform::Template, const std::string&) {
    throw std::runtime_error("the requester fails");
  });
  // Queued last, behind two refusals and a throwing callback, so its answer shows that the queue
  // survived all three.
  auto& desert = Request("maps/desert/Lamp");
  Wait(2);
  EXPECT_EQ(Edition(lamp), "none");
  EXPECT_EQ(Edition(finish), "none");
  EXPECT_EQ(Edition(desert), "desert");
  EXPECT_THAT(TakeErrors(), testing::AllOf(testing::HasSubstr("a downloaded object may only be drawn\n"
                                                              "a downloaded object may only be drawn\n"),
                                           testing::HasSubstr("the requester fails")));
}

TEST_F(BundleLoaderTest, TheStoredRecordGainsNewBundlesAndKeepsItsVersions) {
  // On a first start the record is made from the built-in list, all four bundles included.
  EXPECT_EQ(StoredRecord()["bundles"].Items().size(), 4u);
  platform::Preferences::Set(
      "LB_Versions",
      std::string(
          R"({"bundles": [{"id": "sky/props", "versions": [{"platform": 0, "version": 7, "size": 0}]}]})"));
  // The edited record has to be stored before the restart, which reads the preferences again from
  // the device folder.
  platform::Preferences::Flush();
  Step(1);
  RestartGame();
  const Json record = StoredRecord();
  ASSERT_EQ(record["bundles"].Items().size(), 4u);
  // Version 7 survives although both the built-in list and the server say 1; the bundles missing
  // from the record are added after it.
  EXPECT_EQ(record["bundles"].Items()[0]["versions"].Items()[0]["version"], Json(7));
  EXPECT_EQ(record["bundles"].Items()[1]["id"], Json("maps/desert"));
}

TEST_F(BundleLoaderTest, APreloadThatGetsEveryPathReadsAHundred) {
  auto* preload = Spawn(R"({"components": {"PreloadResources": {"ResourcePaths": [
      "sky/props/Lamp", "sky/props/Post", "maps/desert/Post"]}}})")
                      .Get<PreloadResources>();
  Wait(3);
  EXPECT_EQ(preload->Progress, 100);
  EXPECT_EQ(PreloadResources::Instance(), preload);
}

// What the loading scene waits on: every path answered, or, for a copy of a request already queued, which is
// dropped unanswered, a queue with nothing left to serve.
TEST_F(BundleLoaderTest, APreloadSettlesOnEveryAnswerAndACopyOfAQueuedRequestOnlyOnAnIdleQueue) {
  auto& dressing = Request("sky/props/Lamp");
  auto* copy = Spawn(R"({"components": {"PreloadResources": {"ResourcePaths": ["sky/props/Lamp"]}}})")
                   .Get<PreloadResources>();
  Step();
  // Nothing has answered the copy's only path, and the earlier request still keeps the queue busy.
  EXPECT_FALSE(copy->Settled());
  EXPECT_FALSE(BundleLoadingManager::IsIdle());
  Wait(1);
  EXPECT_EQ(Edition(dressing), "first");
  // Settled stays false even now, because the dropped path never gets an answer. A waiting caller
  // must therefore look at IsIdle too, or it would wait for good.
  EXPECT_FALSE(copy->Settled());
  EXPECT_TRUE(BundleLoadingManager::IsIdle());

  auto* failing =
      Spawn(R"({"components": {"PreloadResources": {"ResourcePaths": ["nowhere/Thing", "ui/Badge"]}}})")
          .Get<PreloadResources>();
  Wait(1);
  EXPECT_TRUE(failing->Settled());
  // An empty answer settles its path but does not count as loaded, so Progress stays below 100.
  EXPECT_LT(failing->Progress, 100);
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("Can't load some resource {nowhere/Thing}"));
}

}  // namespace
}  // namespace ResourcesLoader
