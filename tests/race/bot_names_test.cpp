/*
 * Draws bot names from a list that a test mounts itself or takes as shipped, and checks that names
 * in use are passed over and that a "Guest#" name stands in when none is left.
 */
#include "platform/scene/assets/resources.h"
#include "race/bots/name_generator.h"
#include "support/app_test.h"

namespace NameGenerator {
namespace {

class BotNames : public support::AppTest {
 protected:
  void List(const std::string& names) {
    platform::Resources::Mount("NameGeneratorStorageAsset.json",
                               R"({"$type": "ng_Storage", "NameBase": )" + names + "}");
  }
};

TEST_F(BotNames, ANameInUseIsSkippedInAllItsCopies) {
  List(R"(["Kip", "Wren", "Kip"])");
  // One draw could give Wren by luck; twenty make a leftover copy of Kip likely to show.
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(ng_Main::Get({"Kip"}), "Wren");
}

TEST_F(BotNames, WithEveryNameInUseABotIsAGuest) {
  List(R"(["Kip"])");
  const std::string name = ng_Main::Get({"Kip"});
  EXPECT_TRUE(name.starts_with("Guest#")) << name;
  // "Guest#" fills indices 0 to 5, so name[6] is the first digit: "Guest#07" fails, "Guest#0"
  // passes.
  EXPECT_TRUE((name.size() > 6 && name[6] != '0') || name == "Guest#0") << "no leading zero: " << name;
}

TEST_F(BotNames, TheShippedListHasNamesEnoughForAFullRoom) {
  std::vector<std::string> used;
  for (int bot = 0; bot < 10; ++bot) used.push_back(ng_Main::Get(used));
  for (const std::string& name : used) EXPECT_FALSE(name.starts_with("Guest#")) << name;
}

}  // namespace
}  // namespace NameGenerator
