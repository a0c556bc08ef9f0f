/*
 * Loads a board page in two steps, first the page's users and then the player's own entry, and
 * writes them into rows that are reused from page to page. Refresh starts a load and gives it a
 * number; TakePage fills the rows and asks for the entry, TakeLocal shows it, and EndLoading
 * settles the events. Both replies are checked against the latest number, so a newer Refresh
 * cancels whatever is still on its way. A board has to be set with Initialize before Refresh can
 * ask for anything.
 */
#include "engagement/boards/lb_display_base.h"

#include <algorithm>

#include "core/net/social/social_api_main.h"
#include "engagement/boards/stored_record.h"
#include "platform/scene/types/type.h"

namespace SocialSystem {
namespace {

using Leaderboards::lb_GetBoardClass;
using Leaderboards::lb_LeaderboardUser;

constexpr const char* kNoRecord = "No personal record!";

}  // namespace

VELTO_COMPONENT(LBDisplayBase);

void LBDisplayBase::Describe(platform::Type<LBDisplayBase>& type) {
  type.Field("content", &LBDisplayBase::content)
      .Field("blockPrefab", &LBDisplayBase::blockPrefab)
      .Field("localScoreBlock", &LBDisplayBase::localScoreBlock)
      .Field("ifLoadingStarted", &LBDisplayBase::ifLoadingStarted)
      .Field("ifPageEmpty", &LBDisplayBase::ifPageEmpty)
      .Field("ifUnreachable", &LBDisplayBase::ifUnreachable)
      .Field("onPageUpdate", &LBDisplayBase::onPageUpdate)
      .Field("autoGenerateBlocks", &LBDisplayBase::autoGenerateBlocks)
      .Method("Refresh", &LBDisplayBase::Refresh)
      .Method("ShowBestScores", &LBDisplayBase::ShowBestScores)
      .Method("RepaintLocal", &LBDisplayBase::RepaintLocal);
}

// The rows are gathered from the children of `content` on the first call only; later ones join
// through GenerateBlock. Destroyed rows are dropped on each call, so callers may use the entries
// without checking them.
std::vector<platform::Ref<LBUiBlock>>& LBDisplayBase::LBUiBlocks() {
  if (!_lBUiBlocks) {
    _lBUiBlocks.emplace();
    if (content) {
      for (platform::SceneObject* child : content->Children()) {
        if (auto* block = child->Get<LBUiBlock>()) _lBUiBlocks->emplace_back(block);
      }
    }
  }
  std::erase_if(*_lBUiBlocks, [](const auto& block) { return !block; });
  return *_lBUiBlocks;
}

// Asks for nothing by itself; the new board and page take effect with the next Refresh.
void LBDisplayBase::Initialize(const LeaderboardInfo& board, int page) {
  localLeaderboard_ = board;
  page_ = page;
}

void LBDisplayBase::Initialize(const std::string& boardId) {
  if (const LeaderboardInfo* board = SocialDataBase::FindById(boardId)) Initialize(*board, 1);
}

void LBDisplayBase::SetLoading(bool loading) {
  // The flag changes before the event, so a listener that reads Loading() sees the new value.
  loading_ = loading;
  ifLoadingStarted.Invoke(loading);
}

void LBDisplayBase::Refresh() {
  // Rows are hidden first because EndLoading judges an empty page by the rows shown; rows left
  // from the last page would count as this one's.
  for (const auto& block : LBUiBlocks()) block->Deactivate();
  const int request = ++requests_;
  unreachable_ = false;
  SetLoading(true);
  if (!localLeaderboard_) return;
  onPageUpdate.Invoke({page_});
  platform::Ref<LBDisplayBase> self(this);
  SocialApiMain::GetLeaderboardValues(
      localLeaderboard_->id, page_,
      [self, request](const platform::Value& info, const std::string& textInfo) {
        // If request 4 is answered after another Refresh has made it 5, Current(4) is false and
        // the reply is dropped. `self` covers a component destroyed in the meantime.
        if (self && self->Current(request)) self->TakePage(info.As<lb_GetBoardClass>(), textInfo);
      },
      false);
}

void LBDisplayBase::TakePage(const lb_GetBoardClass* page, const std::string& textInfo) {
  if (!page) {
    // No page together with the no-connection text means the backend was out of reach; any other
    // text counts as a plain failure. Either way the player's entry is not asked for.
    unreachable_ = textInfo == kNoConnection;
    if (unreachable_) ShowStoredLocal();
    return EndLoading();
  }
  if (page->status) {
    std::vector<platform::Ref<LBUiBlock>>& blocks = LBUiBlocks();
    for (std::size_t i = 0; i < page->users.size(); ++i) {
      const lb_LeaderboardUser& user = page->users[i];
      const std::string score = localLeaderboard_->FormateRecord(user.value);
      // With 3 rows and 5 users, the first three rows are reused and two are made. GenerateBlock
      // appends to this same vector, so its size keeps step with `i`.
      if (i < blocks.size()) {
        blocks[i]->UpdateInfo(user.name, score, user.position);
      } else {
        GenerateBlock(user.name, score, user.position);
      }
    }
  }
  platform::Ref<LBDisplayBase> self(this);
  // The number is not raised here: the entry belongs to the same load as the page, and loading
  // stays on until it has come.
  const int request = requests_;
  SocialApiMain::GetLeaderboardValues(
      localLeaderboard_->id, page_,
      [self, request](const platform::Value& info, const std::string& textInfo) {
        if (self && self->Current(request)) self->TakeLocal(info.As<lb_LeaderboardUser>(), textInfo);
      },
      true);
}

void LBDisplayBase::TakeLocal(const lb_LeaderboardUser* entry, const std::string& textInfo) {
  if (!entry) {
    unreachable_ = textInfo == kNoConnection;
    if (unreachable_) ShowStoredLocal();
    return EndLoading();
  }
  // Kept even when its status says there is no record; RepaintLocal checks the status, so the
  // no-record text is not overwritten with a name.
  localUser = *entry;
  if (localScoreBlock) {
    if (entry->status) {
      localScoreBlock->UpdateInfo(entry->name, localLeaderboard_->FormateRecord(entry->value),
                                  entry->position);
    } else {
      // A time board's 0 would read as a time of nothing; it says no time as the finish screen does.
      localScoreBlock->UpdateInfo(kNoRecord, localLeaderboard_->timeFormate ? "-.-" : "0", 0);
    }
  }
  // Has to follow UpdateInfo, which has just written the name from the backend.
  RepaintLocal();
  EndLoading();
}

// Without the backend the player's own row says what the device knows: the name, and the best it keeps.
void LBDisplayBase::ShowStoredLocal() {
  if (!localScoreBlock || !localLeaderboard_ || localUser) return;
  localScoreBlock->UpdateInfo(SocialApiMain::GetLocalUserName(),
                              StoredRecord(localLeaderboard_->id).value_or(""), 0);
}

// A page that could not be had is not said to be empty: the player is told why it shows nothing.
void LBDisplayBase::EndLoading() {
  const auto& blocks = LBUiBlocks();
  ifUnreachable.Invoke(unreachable_);
  // An unreachable backend never counts as an empty page, so the two events are not both true.
  ifPageEmpty.Invoke(!unreachable_ &&
                     std::ranges::none_of(blocks, [](const auto& block) { return block->Shown(); }));
  SetLoading(false);
}

// The player's own rows show the name as the player has set it, which the backend learns only later.
void LBDisplayBase::RepaintLocal() {
  if (!localUser || !localUser->status) return;
  const std::string name = SocialApiMain::GetLocalUserName();
  if (localScoreBlock) localScoreBlock->RepaintLocal(name);
  for (const auto& block : LBUiBlocks()) {
    // The row is found by its place: an entry at 14 repaints the row with rank 14. A hidden row
    // keeps its old rank and may match too, but UpdateInfo rewrites its name when it is used
    // again.
    if (block->CurrentRank() == localUser->position) block->RepaintLocal(name);
  }
}

void LBDisplayBase::GenerateBlock(const std::string& name, const std::string& record, int rank) {
  // With autoGenerateBlocks off, users beyond the existing rows are not shown.
  if (!autoGenerateBlocks || !content || !blockPrefab) return;
  auto* block = blockPrefab.Instantiate(content.Get()).Get<LBUiBlock>();
  if (!block) return;
  block->UpdateInfo(name, record, rank);
  LBUiBlocks().emplace_back(block);
}

void LBDisplayBase::ShowBestScores() {
  if (localLeaderboard_) {
    SocialApiMain::ShowLeaderboard(localLeaderboard_->id);
  } else {
    SocialApiMain::ShowAllLeaderboards();
  }
}

}  // namespace SocialSystem
