/*
 * Checks how preferences travel to disk and back: a flush is only a request that the next Step
 * carries out, damage falls back to an earlier good copy, and a failed write is repeated. Every
 * test starts with a purse of five coins whose flush is still pending.
 */
#include "platform/scene/preferences.h"

#include <filesystem>

#include "platform/base/files.h"
#include "platform/scene/types/type.h"
#include "support/app_test.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

struct Purse {
  int coins = 0;

  static void Describe(Type<Purse>& type) { type.Field("coins", &Purse::coins); }
};

// The folder is the first base because bases are built in order, and AppTest needs its Path().
class StoredPreferences : protected support::TempFolder, public support::AppTest {
 protected:
  StoredPreferences() : AppTest(Path()) {
    Preferences::SetRecord("purse", Purse{5});
    Preferences::Flush();
  }

  const std::string file = Path() + "/preferences.json";
};

TEST_F(StoredPreferences, AFlushTakesInTheWholeFrameAndTheFolderIsOneGames) {
  // Set after the flush was asked for, yet part of the same write.
  Preferences::Set("late", 1);
  EXPECT_FALSE(FileExists(file));
  Step();
  EXPECT_EQ(Json::Parse(*ReadFile(file))->Dump(), R"({"purse":"{\"coins\":5}","late":1})");
  // The fixture's app still holds the folder, so a second one must refuse it.
  EXPECT_THROW(App({.dataFolder = Path()}), std::runtime_error);
}

TEST_F(StoredPreferences, DamageIsSetAsideAndTheLastGoodCopyUsed) {
  // The first text is broken as JSON and costs the whole file; the second parses, but its record
  // has a word for a number, so only that record is set aside, under a key of its own.
  for (const char* damaged : {"{\"pur", R"({"purse": "{\"coins\": \"many\"}"})"}) {
    Step();
    ASSERT_TRUE(WriteFileSafely(file, damaged));
    Restart(Path());
    EXPECT_EQ(Preferences::GetRecord<Purse>("purse").value().coins, 5);
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("cannot be read"));
  }
  EXPECT_EQ(ReadFile(file + ".damaged-1"), "{\"pur");
  EXPECT_THAT(Preferences::GetString("purse.damaged-1"), testing::HasSubstr("many"));
}

TEST_F(StoredPreferences, AFullDiskIsReportedAndTheWriteTriedAgain) {
  Step();
  // Writing to /dev/full fails as on a full disk, and the link leads the temporary file there. The
  // real file must keep its five coins until the retry.
  std::filesystem::create_symlink("/dev/full", file + ".tmp");
  Preferences::SetRecord("purse", Purse{6});
  Preferences::Flush();
  Step();
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("not saved yet"));
  EXPECT_THAT(*ReadFile(file), testing::HasSubstr("5"));
  Wait(3);
  EXPECT_THAT(*ReadFile(file), testing::HasSubstr("6"));
}

}  // namespace
}  // namespace platform
