/*
 * Lists the active boards as selector blocks and opens the chosen one: GetSectionItems supplies
 * the boards, a block keeps the id of the one it shows, and SelectThis hands that id to LBDisplay.
 */
#include "engagement/boards/leaderboards_list.h"

#include <algorithm>

#include "core/net/social/social_data_base.h"
#include "engagement/boards/lb_display.h"
#include "platform/scene/types/type.h"

namespace SocialSystem {

VELTO_COMPONENT(LBSelectBlock);
VELTO_COMPONENT(LeaderboardsList);

void LBSelectBlock::Describe(platform::Type<LBSelectBlock>& type) {
  type.Base<SectionBlock>().Method("SelectThis", &LBSelectBlock::SelectThis);
}

void LBSelectBlock::GenerateUI(const std::any& info) {
  // The cast gives null for any other type, and the block then keeps its former content and id.
  const auto* board = std::any_cast<LeaderboardInfo>(&info);
  if (!board) return;
  ShowItem(*board);
  localLbId = board->id;
}

void LBSelectBlock::SelectThis() { LBDisplay::ShowLeaderboard(localLbId); }

void LeaderboardsList::Describe(platform::Type<LeaderboardsList>& type) { type.Base<SectionFilterManager>(); }

void LeaderboardsList::StartScreen() { GenerateSection("all", nullptr, false); }

std::vector<std::any> LeaderboardsList::GetSectionItems(const std::string& sectionID) {
  std::vector<std::any> boards;
  for (const LeaderboardInfo& board : SocialDataBase::Items()) {
    // A board that names the section twice is still listed once, and an inactive one is left out
    // even for "all".
    if (board.active && (sectionID == "all" || std::ranges::count(board.belongedSection, sectionID) > 0))
      boards.emplace_back(board);
  }
  return boards;
}

}  // namespace SocialSystem
