#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/events/bool_event_group.h"
#include "core/events/typed_events.h"
#include "core/net/boards/lb_records.h"
#include "core/net/social/social_data_base.h"
#include "engagement/boards/lb_ui_block.h"
#include "platform/scene/assets/template.h"

namespace SocialSystem {

/// Shows one page of a board and the player's own entry below it. Only the reply to the latest request is
/// shown: one that comes late, for another board or page, is dropped.
class LBDisplayBase : public platform::Component {
 public:
  static void Describe(platform::Type<LBDisplayBase>& type);

  /// Reloads page `Page` of `LocalLeaderboard`.
  void Refresh();
  void Initialize(const LeaderboardInfo& board, int page);
  /// Shows that board from page 1, when there is one of that id.
  void Initialize(const std::string& boardId);
  /// Opens the boards again, on the one shown when there is one.
  void ShowBestScores();
  void RepaintLocal();
  void GenerateBlock(const std::string& name, const std::string& record, int rank);

  std::vector<platform::Ref<LBUiBlock>>& LBUiBlocks();
  const std::optional<LeaderboardInfo>& LocalLeaderboard() const { return localLeaderboard_; }
  int Page() const { return page_; }
  void SetPage(int page) { page_ = page; }
  bool Loading() const { return loading_; }

  platform::Ref<platform::SceneObject> content;  ///< Whose children are the rows.
  platform::Template blockPrefab;                ///< What the rows of `content` are made from.
  platform::Ref<LBUiBlock> localScoreBlock;
  Helpers::BoolEventGroup ifLoadingStarted;
  Helpers::BoolEventGroup ifPageEmpty;            ///< Once a page is settled: no row of it is shown.
  Helpers::BoolEventGroup ifUnreachable;          ///< Once a page is settled: the backend could not be asked.
  Utility::StringZaltEventFormated onPageUpdate;  ///< With the page number, when it is asked for.
  bool autoGenerateBlocks = true;

 private:
  void SetLoading(bool loading);
  /// Whether a reply to request `request` is still wanted.
  bool Current(int request) const { return request == requests_; }
  void TakePage(const Leaderboards::lb_GetBoardClass* page, const std::string& textInfo);
  void TakeLocal(const Leaderboards::lb_LeaderboardUser* entry, const std::string& textInfo);
  void EndLoading();
  void ShowStoredLocal();

  std::optional<std::vector<platform::Ref<LBUiBlock>>> _lBUiBlocks;
  std::optional<LeaderboardInfo> localLeaderboard_;
  int page_ = 1;
  bool loading_ = false;
  std::optional<Leaderboards::lb_LeaderboardUser> localUser;
  int requests_ = 0;
  bool unreachable_ = false;
};

}  // namespace SocialSystem
