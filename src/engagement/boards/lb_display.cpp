/*
 * Finds or opens the boards pop-up and turns the player's gestures into page changes on the
 * LBDisplayBase of the same object, which does the loading. The static calls reuse the open
 * display through a cached pair of references, and a new pop-up is made when there is none. Swipes
 * and pulls are ignored until NormalizeLoadedPage has finished once, and while the base is
 * loading. ChangePage itself checks changePageAllowed, which a page turn clears and
 * ChangePageAllowed(true) sets again.
 */
#include "engagement/boards/lb_display.h"

#include <algorithm>
#include <cmath>

#include "core/ui/messages/message_manager.h"
#include "platform/scene/app.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace SocialSystem {
namespace {

constexpr float kSwipeShare = 0.5f;     // Of the screen, along y.
constexpr float kPullPastEdge = 0.03f;  // Of the list's range.
constexpr int kSettleFrames = 5;

// The two references are replaced together, so `base` belongs to the object of `display`.
struct OpenDisplay {
  platform::Ref<LBDisplay> display;
  platform::Ref<LBDisplayBase> base;
};

// A display that is hidden or about to be destroyed counts as closed, though its reference may
// still be valid.
bool IsOpen(const LBDisplay* display) {
  return display && !display->Object().Doomed() &&
         display->State != Utility::UIElements::ShowHideWindow::States::Hide;
}

}  // namespace

VELTO_COMPONENT(LBDisplay);

void LBDisplay::Describe(platform::Type<LBDisplay>& type) {
  type.Base<InfoPopUP>()
      .Field("scrollRect", &LBDisplay::scrollRect)
      .Field("selector", &LBDisplay::selector)
      .Method("UpdateLeaderboardsList", &LBDisplay::UpdateLeaderboardsList)
      .Method("NormalizeLoadedPage", &LBDisplay::NormalizeLoadedPage)
      .Method("TryLoadPage", static_cast<void (LBDisplay::*)(platform::Vec3)>(&LBDisplay::TryLoadPage))
      .Method(
          "TryLoadPage",
          +[](LBDisplay& display) {
            if (display.scrollRect) display.TryLoadPage(*display.scrollRect);
          })
      .Method("ChangePage", &LBDisplay::ChangePage)
      .Method("ChangePageAllowed", &LBDisplay::ChangePageAllowed);
}

LBDisplay* LBDisplay::Instance() {
  OpenDisplay& cache = platform::Slot<OpenDisplay>();
  // The search through all displays runs only when the cached one is no longer open.
  if (!IsOpen(cache.display)) {
    const auto displays = platform::FindAll<LBDisplay>();
    const auto open =
        std::ranges::find_if(displays, [](const LBDisplay* display) { return IsOpen(display); });
    cache.display = open == displays.end() ? nullptr : *open;
    cache.base = cache.display ? cache.display->Object().Get<LBDisplayBase>() : nullptr;
  }
  return cache.display;
}

LBDisplayBase* LBDisplay::BaseDisplay() {
  // Instance() has to run first: it renews the slot, which could otherwise still hold the base of
  // a closed display.
  return Instance() ? platform::Slot<OpenDisplay>().base.Get() : nullptr;
}

void LBDisplay::ShowLeaderboard(const LeaderboardInfo& board) {
  LBDisplay* display = Instance();
  if (!display) return Open(board);
  display->UpdateFunctionality({board});
  if (LBDisplayBase* base = BaseDisplay()) base->Refresh();
  display->UpdateLeaderboardsList();
}

void LBDisplay::ShowLeaderboard(const std::string& boardId) {
  if (const LeaderboardInfo* board = SocialDataBase::FindById(boardId)) ShowLeaderboard(*board);
}

void LBDisplay::ShowLeaderboards() {
  if (!SocialDataBase::Items().empty()) Open(SocialDataBase::Items().front());
}

void LBDisplay::Open(const LeaderboardInfo& board) {
  UI::Messages::MessageManager::GenerateMessage(board.displayName, "", {}, [] {}, 0, kTemplate, {board});
}

// Sets the board, page 1 and the title but loads nothing; ShowLeaderboard calls Refresh after it.
// Arguments without a board change nothing.
void LBDisplay::UpdateFunctionality(const platform::Args& infos) {
  const auto* board = platform::ArgAt<LeaderboardInfo>(infos, 0);
  if (!board) return;
  if (auto* base = Object().Get<LBDisplayBase>()) base->Initialize(*board, 1);
  if (headerField) headerField->text = board->displayName;
}

void LBDisplay::UpdateLeaderboardsList() {
  const auto* base = Object().Get<LBDisplayBase>();
  if (!selector || !base || !base->LocalLeaderboard()) return;
  const auto& boards = SocialDataBase::Items();
  const auto shown = std::ranges::find(boards, base->LocalLeaderboard()->id, &LeaderboardInfo::id);
  // The selector gets the position counted from 1: the third board has index 2 and is selected as
  // 3.
  if (shown != boards.end()) selector->SetItem(static_cast<int>(shown - boards.begin()) + 1, false);
}

void LBDisplay::NormalizeLoadedPage() {
  // The view is captured as a reference of its own and checked again later, since it may be gone
  // after the wait.
  platform::Ref<platform::ScrollView> view = scrollRect;
  StartRoutine(DelayedAction([this, view] {
    if (view) view->SetProgress(platform::Vec2(0));
    firstRefresh = false;
  }));
}

platform::Routine LBDisplay::DelayedAction(std::function<void()> action) {
  for (int frame = 0; frame < kSettleFrames; ++frame) co_await platform::EndOfFrame();
  action();
}

void LBDisplay::TryLoadPage(platform::Vec3 swipe) {
  const auto* base = Object().Get<LBDisplayBase>();
  if (firstRefresh || !base || base->Loading()) return;
  // A swipe of 0.6 turns to the next page and -0.6 to the previous one; exactly 0.5 does nothing.
  if (std::abs(swipe.y) > kSwipeShare) ChangePage(swipe.y > 0 ? 1 : -1);
}

float LBDisplay::NormalizedVertical(const platform::ScrollView& view) { return 1 - view.Progress().y; }

// Only a finger pulls: the list springing back after it is let go turns nothing.
void LBDisplay::TryLoadPage(const platform::ScrollView& view) {
  const auto* base = Object().Get<LBDisplayBase>();
  if (firstRefresh || !base || base->Loading() || !view.Dragging()) return;
  // With a progress of -0.05 the list stands at 1.05, above 1.03, and goes back a page; with 1.05
  // it stands at -0.05 and goes on a page.
  if (NormalizedVertical(view) > 1 + kPullPastEdge) ChangePage(-1);
  if (NormalizedVertical(view) < -kPullPastEdge) ChangePage(1);
}

void LBDisplay::ChangePage(int dir) {
  auto* base = Object().Get<LBDisplayBase>();
  if (!changePageAllowed || !base) return;
  base->SetPage(base->Page() + dir);
  // Going back from page 1 gives 0, so the page is set to 1 again and nothing is reloaded;
  // changePageAllowed stays true for the next try. There is no upper limit here.
  if (base->Page() <= 0) {
    base->SetPage(1);
    return;
  }
  base->Refresh();
  changePageAllowed = false;
}

}  // namespace SocialSystem
