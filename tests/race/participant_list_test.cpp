/*
 * Spawns a race manager and one list of racers and spectators, feeds them race records and reads
 * back the text of the blocks on screen. SetUp builds the manager first and then the list with its
 * two sections. Each test step goes through Show, which replaces the manager's record and lets
 * frames pass, and then through Shown, which turns one section into strings.
 */
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "race/display/race_participants_list.h"
#include "race/rules/race_game_manager.h"
#include "support/app_test.h"

namespace MultiplierSystem {
namespace {

/// Lists of racers and of spectators, in the shipped block.
class ParticipantList : public support::AppTest {
 protected:
  void SetUp() override {
    manager = Spawn(R"({"components": {"RaceGameManager": {}}})").Get<RaceGameManager>();
    Spawn(R"({"components": {"RaceParticipantsList": {"itemPrefab": "race/ParticipantBlock",
        "generateType": "dontHideSections", "startContentItemsCount": 0, "sectionsFilters": ["Racers", "Spectators"]}},
        "children": [{"name": "Racers", "components": {"SectionFilterBlock": {"sectionID": "Racers", "content": "."}}},
                     {"name": "Spectators", "components": {"SectionFilterBlock": {"sectionID": "Spectators", "content": "."}}}]})");
    Step();
  }

  /// Each block as "name time", with "*" when its crown shows.
  std::vector<std::string> Shown(const std::string& list) {
    std::vector<std::string> shown;
    for (const ParticipantUI* block : platform::FindObject(list)->GetAllBelow<ParticipantUI>()) {
      shown.push_back(block->headerField->text + " " + block->lastTimeField->text +
                      (block->Object().Find("Crown")->Active() ? "*" : ""));
    }
    return shown;
  }

  // The whole record is replaced, so a participant left out of the next call must also vanish from
  // the list. Shown is read after the two frames stepped here.
  void Show(std::vector<RaceRecord::Participant> participants) {
    RaceGameManager::SetInfo(RaceRecord::RaceInfo{.participants = std::move(participants)});
    Step(2);
  }

  RaceGameManager* manager = nullptr;
};

TEST_F(ParticipantList, AfterARestartTheFastestIsTheWinnerAndAFinisherWhoWatchesHasNoPlace) {
  Show({{.id = 1, .name = "Ann", .lastTime = 12.5f},
        {.id = 2, .name = "Kip", .lastTime = 14.25f, .isBot = true},
        {.id = 3, .name = "Bob"}});
  EXPECT_THAT(Shown("Racers"), testing::ElementsAre("Ann (WINNER)*", "Kip 14.25 s", "Bob -.-"));
  EXPECT_THAT(Shown("Spectators"), testing::IsEmpty());

  // Kip is dropped and Ann moves to the other section, where her time is plain: 12.5 gives "12.50
  // s", with neither the winner mark nor the crown.
  Show({{.id = 1, .name = "Ann", .spectator = true, .lastTime = 12.5f}, {.id = 3, .name = "Bob"}});
  EXPECT_THAT(Shown("Racers"), testing::ElementsAre("Bob -.-"));
  EXPECT_THAT(Shown("Spectators"), testing::ElementsAre("Ann 12.50 s"));
}

}  // namespace
}  // namespace MultiplierSystem
