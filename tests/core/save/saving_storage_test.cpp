/*
 * Checks the document of saved records: how records keep their places and tags, who hears of a
 * change, and when a server copy may replace the local document. Watchers note their object's name
 * and the priority's number, so one recorded string shows who was told and in what order. The
 * storage is static, and a restart on the same folder shows what was really stored.
 */
#include "core/save/store/saving_storage.h"

#include "core/save/store/editable_data.h"
#include "platform/scene/preferences.h"
#include "platform/scene/types/type.h"
#include "support/app_test.h"
#include "support/recorder.h"
#include "support/temp_folder.h"

namespace Utility {
namespace {

using support::Recorder;

struct SaveWatcher : platform::Component, ISaveChangeListener {
  void RegisterListener() override { SavingStorage::RegisterListener(*this); }
  void SavesChanged(const std::string& info, SavePriority priority) override {
    // Requires the document to be changed before listeners are told, since both texts must already
    // agree here.
    EXPECT_EQ(info, SavingStorage::FormatedData());
    Recorder::Note(Object().name + std::to_string(static_cast<int>(priority)));
  }
};

struct SaveStore : support::AppTest {
  static SaveWatcher& Watch(const char* name) {
    SaveWatcher& watcher = platform::SceneObject::Create(name).Add<SaveWatcher>();
    watcher.RegisterListener();
    return watcher;
  }
  static std::string Tagged(const std::vector<SaveFilter>& filters) {
    std::string found;
    for (const SaveContainer& record : SavingStorage::TryGetValues(filters)) found += record.id + record.info;
    return found;
  }
};

TEST_F(SaveStore, RecordsKeepTheirPlacesAndTagsAcrossARestart) {
  const support::TempFolder folder;
  Restart(folder.Path());
  SavingStorage::Save({{"a", "1", {"skin", "on"}}, {"b", "1", {"skin", "on"}}, {"c", "1", {"on"}}},
                      {false, false, false}, SavePriority::Important);
  // Saving a known id replaces its info in place. The last argument decides about the tags: with
  // false `a` keeps both of its own, with true `b` is left with `skin` alone.
  SavingStorage::Save({"a", "2"}, SavePriority::NoSync, false);
  SavingStorage::Save({"b", "2", {"skin"}}, SavePriority::NoSync, true);
  Step();
  EXPECT_FALSE(platform::Preferences::Unsaved());
  Restart(folder.Path());
  // Plain filters accept a record with any of the tags, while a filter marked true must be met. So
  // requiring `on` drops b, requiring both leaves a, and no filters find nothing.
  EXPECT_EQ(Tagged({{"skin"}, {"on"}}), "a2b2c1");
  EXPECT_EQ(Tagged({{"skin"}, {"on", true}}), "a2c1");
  EXPECT_EQ(Tagged({{"skin", true}, {"on", true}}), "a2");
  EXPECT_EQ(Tagged({}), "");
  // Moves the app off the folder before the local `folder` is destroyed.
  Restart({});
}

TEST_F(SaveStore, LivingListenersHearOfRealChanges) {
  SaveWatcher& first = Watch("a");
  Watch("b");
  // Registering twice must not make a listener hear twice, so a single `a1` is expected. Clearing,
  // the NoSync save and removing an unknown id leave no note.
  first.RegisterListener();
  SavingStorage::RemoveAll();
  SavingStorage::Save({"x"}, SavePriority::NoSync, false);
  SavingStorage::Remove("y");
  SavingStorage::Save({"y"}, SavePriority::NotImportant, false);
  first.Destroy();
  Step();
  SavingStorage::Remove("y");
  EXPECT_EQ(Recorder::Take(), "b1 a1 b0 ");
  EXPECT_FALSE(SavingStorage::TryGetValue("y"));
}

TEST_F(SaveStore, AServerCopyReplacesTheDocumentOnlyWhenItIsSoundAndNotOlder) {
  using Resync = SavingStorage::Resync;
  // The year doubles as the record's info, so the value of `runs` tells which copy was adopted.
  const auto copy = [](const std::string& year) {
    return R"({"lastChange": ")" + year + R"(-01-01T00:00:00Z", "saves": [{"id": "ed_runs", "info": ")" +
           year + "\"}]}";
  };
  EditableData& runs = EditableData::GetFromStorage("runs");
  runs.Update(5, 0, 3);
  Watch("a");
  const std::string local = SavingStorage::FormatedData();
  for (const char* text : {"", "{}", "null", "[1]", R"({"saves": [7]})"}) {
    EXPECT_EQ(SavingStorage::TryResync(text, nullptr), Resync::Unreadable) << text;
  }
  // A copy that is too old is refused, and the callback receives the local document instead.
  EXPECT_EQ(SavingStorage::TryResync(copy("1900"), &Recorder::Note), Resync::LocalIsNewer);
  EXPECT_EQ(Recorder::Take(), local + " ");
  EXPECT_EQ(runs.Current(), 3);
  EXPECT_EQ(runs.LastUpdate, 5);

  SavingStorage::TryResync(copy("9000"), &Recorder::Note);
  EXPECT_EQ(runs.Current(), 9000);
  // The date from the future is not kept as it came. The copy of 1900, refused above, is adopted
  // next, and neither adoption calls back.
  EXPECT_LT(SavingStorage::Data().lastChange.ToCalendar().year, 9000);
  SavingStorage::TryResync(copy("1900"), nullptr);
  EXPECT_EQ(runs.Current(), 1900);
  EXPECT_EQ(Recorder::Take(), "");
}

}  // namespace
}  // namespace Utility
