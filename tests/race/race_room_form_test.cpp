/*
 * Checks that the pop-up for making or entering a race room and the shared state of
 * RaceRoomsManager stay in step. Each test first sets that state, then spawns the template and
 * steps a frame so that the form can take it up. After that the fields are compared with the
 * state, in one test for a new room and in the other for a chosen one.
 */
#include "platform/scene/world.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/screen_reader.h"
#include "race/install.h"
#include "race/rooms/race_rooms_manager.h"
#include "support/ui_test.h"

namespace MultiplierSystem {
namespace {

class RaceRoomFormTest : public support::UiTest {
 protected:
  RaceRoomFormTest() { race::Install(); }

  platform::InputField& Field(const std::string& name) {
    return *platform::FindObject("RaceCreateRoom")->Find(name)->Get<platform::InputField>();
  }
};

TEST_F(RaceRoomFormTest, WhatIsTypedForANewRoomIsWhatTheLaunchUses) {
  // Old values are put in first, since without them empty fields would not show that opening the
  // pop-up clears the state.
  RaceRoomsManager::State() = {.enteredRoomName = "Old", .enteredRoomPassword = "old"};
  Spawn(R"({"template": "RaceCreateRoom"})");
  Step();
  EXPECT_EQ(RaceRoomsManager::State().enteredRoomName, "") << "emptied when the pop-up opens";
  EXPECT_EQ(RaceRoomsManager::State().enteredRoomPassword, "");
  Field("RoomName").SetValue("Fast ones");
  Field("RoomPassword").SetValue("hunter2");
  EXPECT_EQ(RaceRoomsManager::State().enteredRoomName, "Fast ones");
  EXPECT_EQ(RaceRoomsManager::State().enteredRoomPassword, "hunter2");
}

TEST_F(RaceRoomFormTest, AChosenOpenRoomShowsItsNameAndAsksNoPassword) {
  RaceRoomsManager::State() = {.targetRoomInfo = RaceRoomInfo{.id = "room_1", .displayName = "Fast ones"}};
  Spawn(R"({"template": "RaceCreateRoom"})");
  Step();
  EXPECT_EQ(Field("RoomName").Value(), "Fast ones");
  // The form needs a Canvas above it before its texts can be looked for among the drawn ones.
  platform::FindObject("RaceCreateRoom")->SetParent(&Spawn(R"({"components": {"Canvas": {}}})"), false);
  Step(2);
  EXPECT_THAT(platform::VisibleTexts(), testing::Contains("Fast ones")) << "drawn, not only held";
  EXPECT_FALSE(Field("RoomName").interactable);
  EXPECT_FALSE(platform::FindObject("RaceCreateRoom")->Find("RoomPassword")->Active());
}

}  // namespace
}  // namespace MultiplierSystem
