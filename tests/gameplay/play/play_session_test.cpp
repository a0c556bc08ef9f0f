/*
 * Plays whole sessions in a test world, from the menu through a launched map to death, respawn and
 * finish, and checks the clock, score, screens, vibration and view. SetUp brings one player to the
 * Menu scene; a test that launches a map then waits in Playing until the local player exists
 * before it looks up objects of the run. Some tests raise FinishTrigger or DeadlyTrigger by hand
 * through ges_Main, while the effect test moves the player and lets the world cause the death.
 * World time is advanced explicitly with Wait, Step and WaitUntil.
 */
#include "core/events/ges_main.h"
#include "core/net/social/social_api_main.h"
#include "core/settings/settings.h"
#include "core/ui/messages/info_pop_up.h"
#include "core/ui/messages/message_manager.h"
#include "gameplay/character/camera/basic_camera.h"
#include "gameplay/character/camera/camera_manager.h"
#include "gameplay/elements/gameplay_element.h"
#include "gameplay/maps/maps_manager.h"
#include "gameplay/play/gameplay_manager.h"
#include "gameplay/play/run_screens.h"
#include "platform/device/device.h"
#include "platform/scene/app.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "support/world/world_test.h"

namespace Gameplay {
namespace {

using MapsSystem::LaunchType;
using MapsSystem::MapsManager;
using platform::Ref;
using platform::SceneObject;

class PlaySession : public support::WorldTest {
 protected:
  void SetUp() override {
    world.Player("Ann");
    ASSERT_TRUE(world.WaitUntil([] { return platform::Scenes::Current() == "Menu"; }));
  }

  // Launching does not put the player in place at once, so this waits for one and returns false if
  // none appears within the limit of 5.
  bool Playing() {
    return world.WaitUntil([] { return GameplayManager::LocalPlayer() != nullptr; }, 5);
  }
};

// "Menu" is a scene that exists but no map to play, so it must be refused just like an unknown
// name and an empty one. ElementsAre with a single matcher demands exactly one error per attempt.
TEST_F(PlaySession, OnlyAMapOfTheCatalogueIsLoadedAndAnyOtherLeadsBackToTheMenu) {
  for (const char* id : {"Menu", "Nowhere", ""}) {
    SCOPED_TRACE(id);
    MapsManager::LaunchGame(id, LaunchType::singleplayer);
    world.Wait(1);
    EXPECT_EQ(platform::Scenes::Current(), "Menu");
    const UI::Messages::InfoPopUP* popUp = UI::Messages::MessageManager::MessageObject();
    ASSERT_TRUE(popUp);
    EXPECT_EQ(popUp->headerField->text, "Error!");
    EXPECT_THAT(world.Player("Ann").TakeErrors(), testing::ElementsAre(testing::HasSubstr("TryLoadMap")));
  }
}

TEST_F(PlaySession, TheClockStartsWithThePlayerAndOnlyItsFinishCountsOnce) {
  MapsManager::LaunchGame("FirstCourse", LaunchType::singleplayer);
  ASSERT_TRUE(Playing());
  EXPECT_EQ(MapsManager::LastMapName(), "FirstCourse");
  EXPECT_LT(GameplayManager::GameProgressTime(), 0.05f) << "loading is not scored";
  world.Wait(2);
  RunScreens* screens = platform::FindFirst<RunScreens>();
  ASSERT_TRUE(screens);

  // The event carries an object that is not LocalPlayer, so the run must compare the argument and
  // not merely react to the event.
  SceneObject& stranger = SceneObject::Create("Stranger");
  GlobalEventSystem::ges_Main::Call("FinishTrigger", {Ref<SceneObject>(&stranger)});
  EXPECT_FALSE(screens->Finished()) << "another player's figure finishes nothing here";

  // Read before the event is raised; the clock and the score are both checked against this value.
  const float time = GameplayManager::GameProgressTime();
  GlobalEventSystem::ges_Main::Call("FinishTrigger", {Ref<SceneObject>(GameplayManager::LocalPlayer())});
  EXPECT_TRUE(screens->Finished());
  world.Wait(1);
  EXPECT_EQ(GameplayManager::GameProgressTime(), time) << "the clock stops at the finish";
  const auto best = SocialSystem::SocialApiMain::GetLocalUserScore("FirstCourse");
  ASSERT_TRUE(best);
  // The score is the time in whole milliseconds with the fraction cut off: 2.0347 seconds would
  // give 2034.
  EXPECT_EQ(best->score, static_cast<std::int64_t>(time * 1000.0f));

  // A second finish and then a death are raised on a run that is already over.
  GlobalEventSystem::ges_Main::Call("FinishTrigger", {Ref<SceneObject>(GameplayManager::LocalPlayer())});
  GlobalEventSystem::ges_Main::Call("DeadlyTrigger");
  world.Step();
  EXPECT_FALSE(platform::FindObject("DeathScreen")->Active()) << "after the finish, nothing more happens";
}

TEST_F(PlaySession, ADeathAlwaysOffersARespawnAndAPauseHoldsTheClock) {
  // Set before the launch, so that no automatic respawn closes the death screen during the wait
  // below.
  CustomSettings::Settings::SetSetting("AutoRespawn", 0);
  MapsManager::LaunchGame("FirstCourse", LaunchType::singleplayer);
  ASSERT_TRUE(Playing());
  RunScreens* screens = platform::FindFirst<RunScreens>();
  GlobalEventSystem::ges_Main::Call("DeadlyTrigger");
  world.Wait(3);
  EXPECT_TRUE(platform::FindObject("DeathScreen")->Active()) << "no respawn by itself";
  screens->Respawn();
  world.Step();
  EXPECT_FALSE(platform::FindObject("DeathScreen")->Active());

  screens->Pause();
  const float time = GameplayManager::GameProgressTime();
  world.Wait(1);
  EXPECT_EQ(GameplayManager::GameProgressTime(), time);
  screens->Resume();
  world.Wait(1);
  // One second passes after resuming; the margin of 0.1 leaves room for the length of a frame.
  EXPECT_GT(GameplayManager::GameProgressTime(), time + 0.9f);
}

TEST_F(PlaySession, AFallShakesTheDeviceOnlyWhileTheVibrationSwitchIsOn) {
  MapsManager::LaunchGame("FirstCourse", LaunchType::singleplayer);
  ASSERT_TRUE(Playing());
  const platform::Device& device = platform::Slot<platform::Device>();
  // The device counts vibrations, so the checks compare against the count before the first fall.
  const int before = device.Vibrations();
  GlobalEventSystem::ges_Main::Call("DeadlyTrigger");
  world.Step();
  EXPECT_EQ(device.Vibrations(), before + 1);
  // The respawn closes the death screen, so finding it open at the end proves that the second
  // death was handled and that the unchanged count comes from the setting.
  platform::FindFirst<RunScreens>()->Respawn();
  CustomSettings::Settings::SetSetting("Vibration", 0);
  world.Step();
  GlobalEventSystem::ges_Main::Call("DeadlyTrigger");
  world.Step();
  EXPECT_TRUE(platform::FindObject("DeathScreen")->Active());
  EXPECT_EQ(device.Vibrations(), before + 1);
}

TEST_F(PlaySession, AFallShowsItsEffectBeforeThePlayersOwnViewOnceAndAgain) {
  MapsManager::LaunchGame("FirstCourse", LaunchType::singleplayer);
  ASSERT_TRUE(Playing());
  const auto& effects = GameplayElement::Behaviors::Deadly().VFXEffects;
  // Looks the effect up anew on each call, because it has no entry until the first fall; null
  // stands for "not made yet".
  const auto shown = [&]() -> SceneObject* {
    const auto found = effects.find(int(GameplayElement::VFXList::CartoonExplosion));
    return found == effects.end() ? nullptr : found->second.Get();
  };
  EXPECT_FALSE(shown());
  const SceneObject* first = nullptr;
  for (int fall = 0; fall < 2; ++fall) {
    SceneObject& player = *GameplayManager::LocalPlayer();
    // No event is raised by hand here: the player is only placed low down, and the world has to
    // bring about the death.
    player.SetPosition({8, -16, 120});
    ASSERT_TRUE(world.WaitUntil([&] { return shown() && shown()->ActiveInHierarchy(); }, 3)) << fall;
    // Kept from the first round so that the second can be compared by address.
    if (!first) first = shown();
    EXPECT_EQ(shown(), first) << "the effect is shown again, not made again";
    EXPECT_EQ(shown()->name, "CartoonExplosion");
    const SceneObject& view = GameplayManager::LocalPlayerCamera()->SelectedCamera()->Object();
    // The effect belongs two units in front of the selected camera, along its line of sight.
    EXPECT_LT(glm::distance(shown()->Position(), view.Position() + 2.0f * view.Forward()), 0.01f);
    // The two waits bracket the length of the burst: it still shows after 0.55 seconds and is gone
    // by 1.0.
    world.Wait(0.55f);
    EXPECT_TRUE(shown()->ActiveInHierarchy())
        << "the burst is set up slower than its clip, every time it shows";
    world.Wait(0.45f);
    EXPECT_FALSE(shown()->ActiveInHierarchy()) << "it hides when it is over";
    world.Wait(2);
  }
}

TEST_F(PlaySession, ACheckpointsSignTurnsToTheViewOnlyWhileItIsSeen) {
  MapsManager::LaunchGame("FirstCourse", LaunchType::singleplayer);
  ASSERT_TRUE(Playing());
  SceneObject& marker = *platform::FindObject("LastHop/Marker");
  const SceneObject& view = CharacterModule::BasicCamera::ActiveCamera()->Object();
  const auto facing = [&] {
    // The dot product of two unit vectors is 1 when the sign points straight at the view; above
    // 0.99 means within about 8 degrees.
    return glm::dot(marker.Forward(), glm::normalize(view.Position() - marker.Position()));
  };
  GameplayManager::LocalPlayer()->SetPosition({10, -6, 200});
  world.Wait(0.2f);
  EXPECT_GT(facing(), 0.99f) << "the sign faces the player from ahead";
  GameplayManager::LocalPlayer()->SetPosition({0, -6, 204});
  world.Wait(0.2f);
  EXPECT_GT(facing(), 0.99f) << "and from aside";

  // Taken before the move and compared for exact equality, so even a slight turn while out of view
  // would fail.
  const platform::Quat held = marker.Rotation();
  GameplayManager::LocalPlayer()->SetPosition({10, -6, 240});  // past it, looking on down the course
  world.Wait(0.2f);
  EXPECT_EQ(marker.Rotation(), held) << "out of view it is left as it was";
}

}  // namespace
}  // namespace Gameplay
