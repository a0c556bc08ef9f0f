/*
 * Pushes values through the data bus by id and checks what its listeners pass on. Values go in
 * through DataManager, or straight to the object as a DataChanged message, and come out as
 * recorder notes or label text. Frames matter: components get a step after spawning before values
 * are pushed.
 */
#include "core/events/data_bus/dcr_events.h"
#include "core/events/data_bus/dcr_text_field.h"
#include "platform/scene/world.h"
#include "support/app_test.h"
#include "support/recorder.h"

namespace DataManagingSystem {
namespace {

using support::Recorder;

struct DataBus : support::AppTest {
  DCREvents& Listen() {
    platform::SceneObject& object = Spawn(R"({"components": {"DataChangeSender": {"id": "v"}, "DCREvents":
        {"id": "v", "floatEvent": "Recorder.Number", "boolEvent": "Recorder.Flag", "stringEvent": "Recorder.Note"}}})");
    Step();
    return *object.Get<DCREvents>();
  }
};

TEST_F(DataBus, ACooldownPassesTheFirstPushAndThenOneAPeriod) {
  DCREvents& view = Listen();
  DataManager::RegisterResiever(view);
  // No frame runs between these pushes, so the cooldown is counted in pushes: 0 passes, 1 to 5 are
  // held back, 6 passes, and so on to 12.
  for (int push = 0; push < 14; ++push) DataManager::UpdateData("v", static_cast<float>(push), 0.09f);
  EXPECT_EQ(Recorder::Take(), "0 6 12 ");
  // A push without a cooldown gets through even though the last period isn't over.
  DataManager::UpdateData("v", 20.0f);
  DataManager::UpdateData("w", 21.0f);
  view.Destroy();
  Step();
  DataManager::UpdateData("v", 22.0f);
  EXPECT_EQ(Recorder::Take(), "20 ");
}

TEST_F(DataBus, AViewCanAskForChangesOnly) {
  DCREvents& view = Listen();
  view.updateOnlyChanges = true;
  // The last value is kept per type. The first 0 and false count as no change, while the first
  // empty text is heard, which leaves the extra blank in the expected notes.
  for (const platform::Value& value : platform::Args{0.0f, 2.0f, 2.0f, false, true, true, "", "a", "a"}) {
    EXPECT_TRUE(view.Object().Send("DataChanged", {value}));
  }
  EXPECT_EQ(Recorder::Take(), "2 yes  a ");
}

TEST_F(DataBus, ALabelShowsEachValueAndSaysWhenTheyStopComing) {
  Spawn(
      R"({"components": {"Text": {}, "DCRTextField": {"id": "speed", "field": ".", "onDataUpdate": "Recorder.Flag"}}})");
  Step();
  const platform::Text& label = *platform::FindFirst<platform::Text>();
  DataManager::UpdateData("speed", 12.5f);
  EXPECT_EQ(label.text, "12.5");
  Recorder::Take();
  // The first push here shares its frame with the 12.5 above, whose note is already taken, so six
  // pushes leave five notes.
  for (int frame = 0; frame < 6; ++frame) {
    DataManager::UpdateData("speed", true);
    Step();
  }
  EXPECT_EQ(label.text, "True");
  EXPECT_EQ(Recorder::Take(), "yes yes yes yes yes ");
  // Silence is reported once, somewhere between 0.17 and 0.22 seconds of waiting.
  Wait(0.17);
  EXPECT_EQ(Recorder::Take(), "");
  Wait(0.05);
  EXPECT_EQ(Recorder::Take(), "no ");
  platform::FindFirst<DCRTextField>()->format = "{0:0.0} u/s";
  // The format rounds 3.04 to one decimal, and the update event is heard again at the push itself,
  // without a step.
  DataManager::UpdateData("speed", 3.04f);
  EXPECT_EQ(label.text, "3.0 u/s");
  EXPECT_EQ(Recorder::Take(), "yes ");
}

}  // namespace
}  // namespace DataManagingSystem
