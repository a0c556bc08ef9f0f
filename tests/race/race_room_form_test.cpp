#include "platform/scene/world.h"
#include "platform/ui/controls/input_field.h"
#include "race/rooms/race_rooms_manager.h"
#include "support/app_test.h"

namespace MultiplierSystem {
namespace {

class RaceRoomFormTest : public support::AppTest {
 protected:
  platform::InputField& Field(const std::string& name) {
    return *platform::FindObject("RaceCreateRoom")->Find(name)->Get<platform::InputField>();
  }
};

TEST_F(RaceRoomFormTest, WhatIsTypedForANewRoomIsWhatTheLaunchUses) {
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
  EXPECT_FALSE(Field("RoomName").Enabled());
  EXPECT_FALSE(platform::FindObject("RaceCreateRoom")->Find("RoomPassword")->Active());
}

}  // namespace
}  // namespace MultiplierSystem
