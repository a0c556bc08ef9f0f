#pragma once

#include <functional>
#include <string>

#include "core/net/social/social_data_base.h"
#include "core/ui/messages/info_pop_up.h"
#include "core/ui/selectors/swipe_selector.h"
#include "engagement/boards/lb_display_base.h"
#include "platform/ui/controls/scroll_view.h"

namespace SocialSystem {

/// The boards pop-up: one board page by page, turned by pulling the list past its top or bottom or by the
/// page buttons, and a selector of the boards.
class LBDisplay : public UI::Messages::InfoPopUP {
 public:
  static constexpr char kTemplate[] = "LBDisplay";

  static void Describe(platform::Type<LBDisplay>& type);

  /// In the open display, or in a new one.
  static void ShowLeaderboard(const LeaderboardInfo& board);
  static void ShowLeaderboard(const std::string& boardId);  ///< Nothing for an id without a board.
  /// A new pop-up on the first board, even while one is open; none when there are no boards.
  static void ShowLeaderboards();
  static LBDisplay* Instance();  ///< The open display, if any.
  static LBDisplayBase* BaseDisplay();

  void UpdateFunctionality(const platform::Args& infos) override;
  /// Turns the selector to the board shown, without its select event.
  void UpdateLeaderboardsList();
  /// A few frames on, back to the top of the list; from then on the list can be paged.
  void NormalizeLoadedPage();
  /// A swipe up (positive y) beyond half the screen turns to the next page, down to the previous one.
  void TryLoadPage(platform::Vec3 swipe);
  /// Pulled past its top: the previous page; past its bottom: the next.
  void TryLoadPage(const platform::ScrollView& view);
  void ChangePage(int dir);
  void ChangePageAllowed(bool value) { changePageAllowed = value; }
  bool FirstRefresh() const { return firstRefresh; }

  platform::Ref<platform::ScrollView> scrollRect;
  platform::Ref<Utility::UIElements::SlidingGroups::SwipeSelector> selector;

 private:
  static void Open(const LeaderboardInfo& board);
  platform::Routine DelayedAction(std::function<void()> action);
  /// Where the list stands: 1 at its top, 0 at its bottom, beyond them when pulled past.
  static float NormalizedVertical(const platform::ScrollView& view);

  bool firstRefresh = true;
  bool changePageAllowed = true;
};

}  // namespace SocialSystem
