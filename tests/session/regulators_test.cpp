/*
 * Spawns objects with regulator components from JSON and reads which of their children are active
 * after a step. The first test changes the session's mode and online state between spawns; the
 * second stays outside a room.
 */
#include "platform/scene/scene_object.h"
#include "session/multiplier_main_manager.h"
#include "support/app_test.h"

namespace MultiplierSystem {
namespace {

class RegulatorsTest : public support::AppTest {
 protected:
  bool Regulated(const std::string& entry) {
    // The template is the same for each entry and Flag is looked up inside the new object, so a
    // different result comes from the regulator and the session, and earlier Flags do not
    // interfere.
    platform::SceneObject& object = Spawn(R"({ "components": { "RoomTypeRegulator": { "regulators": [)" +
                                          entry + R"(] } }, "children": [{ "name": "Flag" }] })");
    Step();
    return object.Find("Flag")->Active();
  }
};

TEST_F(RegulatorsTest, RoomTypesSwitchWhatTheyRegulateAtTheirMoment) {
  const std::string offlineOnly =
      R"({ "roomType": "ofline", "regulateType": "onStart", "onActivate": "Flag:Object.SetActive" })";
  EXPECT_FALSE(Regulated(offlineOnly));
  MultiplierMainManager::SetOnlineAvailable(false);
  EXPECT_TRUE(Regulated(offlineOnly)) << "without online play, the session is offline whatever was chosen";

  MultiplierMainManager::SetCurrentMode(RoomType::race);
  MultiplierMainManager::SetOnlineAvailable(true);
  EXPECT_TRUE(
      Regulated(R"({ "roomType": "race", "regulateType": "loop", "onActivate": "Flag:Object.SetActive" })"));
}

TEST_F(RegulatorsTest, OutsideARoomNothingIsLocalAndNobodyLeads) {
  platform::SceneObject& object = Spawn(R"({ "components": { "LocalRemoteRegulator": {
      "ifLocal": "Local:Object.SetActive", "ifMaster": "Master:Object.SetActive" } },
    "children": [{ "name": "Local" }, { "name": "Master" }] })");
  Step();
  EXPECT_FALSE(object.Find("Local")->Active());
  EXPECT_FALSE(object.Find("Master")->Active());
}

}  // namespace
}  // namespace MultiplierSystem
