/*
 * Cuts catalogue replies into payloads and checks that the loader's cached copy survives bad
 * replies. The first test hands text straight to the parser. The fixture works through the stubbed
 * backend: it sets an answer, runs a few frames, and reads the static cache together with its
 * date.
 */
#include "core/data/server_storage_loader.h"

#include "core/net/backend_stub.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "support/recorder.h"

namespace DataBaseSystem {
namespace {

using support::Recorder;

// A payload is what stands between the first and second tilde of a line whose name matches whole,
// so "Maps" finds nothing. Repeated names are joined in order: {"a":1} and [2] give {"a":1}[2].
// Lines without a tilde add nothing, and the leading byte-order mark doesn't spoil the first name.
TEST(StorageReply, TakesThePayloadsOfTheNamedCatalogueLines) {
  const std::string reply =
      "\xEF\xBB\xBFMapsList:v1~{\"a\":1}\nItems:~{}\nMapsList:~[2]~ignored\nMapsList\nMapsList:none";
  EXPECT_EQ(DBExtensions::ParseData(reply, "MapsList"), "{\"a\":1}[2]");
  EXPECT_EQ(DBExtensions::ParseData(reply, "Items"), "{}");
  EXPECT_EQ(DBExtensions::ParseData(reply, "Maps"), "");
  EXPECT_EQ(DBExtensions::ParseData("", "MapsList"), "");
}

class StorageLoader : public core::BackendTest {
 protected:
  StorageLoader() {
    StartClock();
    Spawn(R"json({"components": {"ServerStorageLoader": {
        "storagesToLoad": ["Customization.TotalItemsStorage"], "onLoadingFinsih": "Recorder.Note(done)"}}})json");
  }

  /// The cached copy and its date after a fetch that brought this reply.
  std::pair<std::string, std::string> Fetch(const std::string& reply) {
    answers["GetScriptables"] = [reply](const platform::Json&) { return Text(reply); };
    // The spawned loader sends its first request by itself during the steps below, so only later
    // fetches start one by hand.
    if (started) platform::FindFirst<ServerStorageLoader>()->StartLoading();
    started = true;
    Step(3);
    EXPECT_EQ(Recorder::Take(), "done ");
    const auto& cache = ServerStorageLoader::CashedData();
    // The cache key is the storage's name without the "Customization." prefix used in
    // storagesToLoad.
    const auto entry = cache.data.find("TotalItemsStorage");
    return {entry == cache.data.end() ? "" : entry->second, cache.lastUpdate.ToIso()};
  }

  bool started = false;
};

TEST_F(StorageLoader, KeepsAGoodCopyAndItsDateWhenTheNextIsUnreadableOrAbsent) {
  const auto first = Fetch("TotalItemsStorage:~{\"items\": []}\n");
  EXPECT_EQ(first.first, "{\"items\": []}");
  // With nothing cached yet, the request carries the zero date.
  EXPECT_EQ(requests.back().second["data_key"].String(),
            R"({"targetIds":["TotalItemsStorage"],"lastDataUpdate":"0001-01-01 00:00:00"})");

  // Moves the clock on, so a date renewed by a rejected reply would differ from the first.
  Wait(60);
  // The payload is valid JSON, but its items are no list, so the old copy stays and the error
  // names the storage.
  EXPECT_EQ(Fetch("TotalItemsStorage:~{\"items\": 5}\n"), first);
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("TotalItemsStorage"));
  EXPECT_EQ(Fetch("OtherCatalogue:~{}\n"), first);

  answers["GetScriptables"] = [](const platform::Json&) { return platform::HttpResponse{500, ""}; };
  platform::FindFirst<ServerStorageLoader>()->StartLoading();
  Step(3);
  EXPECT_EQ(Recorder::Take(), "done ") << "a failed request ends the step too";
  TakeErrors();
}

}  // namespace
}  // namespace DataBaseSystem
