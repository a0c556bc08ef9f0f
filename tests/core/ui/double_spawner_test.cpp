/*
 * Checks a component that lays a copy of its own object over the original, under another parent. A
 * request is only noted by `Spawn` and carried out in a later step; a new copy replaces the last
 * one, and `Spawn(0)` leaves none.
 */
#include "core/ui/navigation/ui_double_spawner.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "support/recorder.h"
#include "support/ui_test.h"

namespace {

using support::Recorder;

class DoubleSpawnerTest : public support::UiTest {
 protected:
  void SetUp() override {
    support::UiTest::SetUp();
    Spawn(R"json({"components": {"Canvas": {}}, "children": [
        {"name": "Over", "components": {"UiRect": {"anchor": "bottom-left", "size": [50, 50]}}},
        {"name": "Tile", "components": {
           "UiRect": {"anchor": "top-right", "position": [-20, -30], "size": [120, 80]},
           "Text": {"text": "Sky Lift"},
           "UIDoubleSpawner": {"spPoint": "Over", "onDuplicate": "Recorder.Note(copied)"}}}]})json");
    Step();
    tile = platform::FindObject("Tile")->Get<UIDoubleSpawner>();
    over = platform::FindObject("Over");
  }

  UIDoubleSpawner* tile = nullptr;
  platform::SceneObject* over = nullptr;
};

TEST_F(DoubleSpawnerTest, TheCopyCoversTheOriginalAndOnlyTheLastOneStays) {
  // Changed after the tile was made, so the copy has to take the current state and not the text it
  // was built from.
  tile->Object().Get<platform::Text>()->text = "Chosen";
  tile->Spawn(1);
  EXPECT_TRUE(over->Children().empty()) << "the copy comes at the end of the frame";
  Step();
  ASSERT_EQ(over->Children().size(), 1);
  platform::SceneObject& copy = *over->Children().front();
  EXPECT_EQ(copy.Get<platform::Text>()->text, "Chosen");
  // The tile is anchored top-right and `Over` bottom-left with another size, so keeping the tile's
  // anchored position unchanged would put the copy elsewhere.
  EXPECT_EQ(copy.Get<platform::UiRect>()->ScreenRect(), tile->Object().Get<platform::UiRect>()->ScreenRect());
  EXPECT_EQ(Recorder::Take(), "copied ") << "only the copy's own event runs";

  tile->Spawn(1);
  Step(2);
  EXPECT_EQ(over->Children().size(), 1);
  tile->Spawn(0);
  Step(2);
  EXPECT_TRUE(over->Children().empty());
  // The note comes from the second `Spawn(1)`. Removing the copy adds none.
  EXPECT_EQ(Recorder::Take(), "copied ");
}

}  // namespace
