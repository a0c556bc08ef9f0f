/*
 * Connects scene objects to the social service: their events and buttons call these methods, and
 * the answers come back as events carrying text or a flag. SocialApiMono handles sign-in, the
 * player's name and opening boards, while LBSingleDisplay shows the player's record and the best
 * record of one board. Answers may come after the component is gone, so the callbacks hold a
 * checked reference to it. Score increases in both classes go through IncreasedScore, which adds
 * to the stored score.
 */
#include "engagement/boards/social_api_mono.h"

#include "core/app/scene_loader.h"
#include "core/net/social/social_api_main.h"
#include "core/net/social/social_data_base.h"
#include "core/save/sync/sync_saves.h"
#include "engagement/boards/stored_record.h"
#include "gameplay/maps/map_info.h"
#include "gameplay/maps/maps_manager.h"
#include "platform/base/text.h"
#include "platform/scene/types/type.h"

namespace SocialSystem {
namespace {

using MapsSystem::MapsManager;
constexpr const char* kFetching = MapsManager::kFetching;
constexpr const char* kNoTime = MapsManager::kNoTime;
constexpr const char* kUnreachable = MapsManager::kUnreachable;

// Tells a missing connection from an answer without a score, so that the two can be shown with
// different texts.
bool Unreachable(const std::string& textInfo) { return textInfo == kNoConnection; }

}  // namespace

VELTO_COMPONENT(SocialApiMono);
VELTO_COMPONENT(LBSingleDisplay);

void SocialApiMono::Describe(platform::Type<SocialApiMono>& type) {
  type.Field("ifAuthenticated", &SocialApiMono::ifAuthenticated)
      .Field("onUserNameUpdate", &SocialApiMono::onUserNameUpdate)
      .Field("LeaderboardId", &SocialApiMono::leaderboardId_)
      .Method("TrySingIn", &SocialApiMono::TrySingIn)
      .Method(
          "Generate", +[](SocialApiMono& mono) { mono.Generate(); })
      .Method("GenerateFromString", &SocialApiMono::GenerateFromString)
      .Method("ShowBestScores", &SocialApiMono::ShowBestScores)
      .Method("ShowLastMapRecords", &SocialApiMono::ShowLastMapRecords)
      .Method("ShowMapRecords", &SocialApiMono::ShowMapRecords)
      .Method("EditLocalUserName", &SocialApiMono::EditLocalUserName)
      .Method("IncreaseLocalScore", &SocialApiMono::IncreaseLocalScore)
      .Method("SetLeaderboardId", &SocialApiMono::SetLeaderboardId);
}

// Gives listeners the present state at once, without starting a sign-in.
void SocialApiMono::OnStart() {
  ifAuthenticated.Invoke(SocialApiMain::Authenticated());
  onUserNameUpdate.Invoke({SocialApiMain::GetLocalUserName()});
}

void SocialApiMono::TrySingIn() {
  platform::Ref<SocialApiMono> self(this);
  SocialApiMain::Activate([self](const platform::Value&, const std::string&) {
    if (!self) return;
    self->ifAuthenticated.Invoke(SocialApiMain::Authenticated());
    // A failed sign-in ends here, with only ifAuthenticated raised. After a successful one the
    // saves are compared, and the restart of the scene is handed over as a callback rather than
    // called here.
    if (!SocialApiMain::Authenticated()) return;
    self->onUserNameUpdate.Invoke({SocialApiMain::GetLocalUserName()});
    Utility::SyncSaves::CheckAndResolveSaveConflicts(Utility::SceneManagment::SceneLoader::RestartCurrent);
  });
}

std::string SocialApiMono::Generate() {
  std::string name = SocialApiMain::GetLocalUserName();
  onUserNameUpdate.Invoke({name});
  return name;
}

// An empty name raises no event, so the name on show stays.
void SocialApiMono::GenerateFromString(const std::string& name) {
  if (!name.empty()) onUserNameUpdate.Invoke({name});
}

void SocialApiMono::ShowBestScores() { SocialApiMain::ShowAllLeaderboards(); }

void SocialApiMono::ShowLastMapRecords() { ShowMapRecords(MapsSystem::MapsManager::LastMapName()); }

void SocialApiMono::ShowMapRecords(const std::string& mapId) {
  // A map's id serves as the id of its board. An id without a map opens nothing.
  if (const auto* map = MapsSystem::MapsList::GetMap(mapId)) SocialApiMain::ShowLeaderboard(map->id);
}

// The backend takes the name with the save, so a new name sends the save at once.
void SocialApiMono::EditLocalUserName(platform::Ref<platform::Text> label) {
  if (!label) return;
  // "  Fox " becomes "Fox"; a label of nothing but blanks leaves the old name in place.
  const std::string name(platform::Trim(label->text));
  if (name.empty()) return;
  // The name is set before FormatedData is read for the save. No onUserNameUpdate is raised here;
  // Generate does that.
  SocialApiMain::EditLocalUserName(name);
  if (auto* sync = Utility::SyncSaves::Instance())
    sync->SavesChanged(Utility::SavingStorage::FormatedData(), Utility::SavePriority::Important);
}

std::int64_t IncreasedScore(const std::string& boardId, int value) {
  const auto stored = SocialApiMain::GetLocalUserScore(boardId);
  // The value is widened before the addition, so two scores of 2,000,000,000 add up to
  // 4,000,000,000 instead of overflowing an int. Without a stored score the sum starts from 0: 5
  // gives 5, and 125 over a stored 120.
  return static_cast<std::int64_t>(value) + (stored ? stored->score : 0);
}

void SocialApiMono::IncreaseLocalScore(int value) {
  SocialApiMain::ReportScore(leaderboardId_, IncreasedScore(leaderboardId_, value));
}

void LBSingleDisplay::Describe(platform::Type<LBSingleDisplay>& type) {
  type.Field("leaderboardId", &LBSingleDisplay::leaderboardId)
      .Field("onIntialized", &LBSingleDisplay::onIntialized)
      .Field("onLocalRecordUpdate", &LBSingleDisplay::onLocalRecordUpdate)
      .Field("onWorldRecordUpdate", &LBSingleDisplay::onWorldRecordUpdate)
      .Method(
          "Initialize", +[](LBSingleDisplay& display) { display.Initialize(); })
      .Method(
          "Initialize", +[](LBSingleDisplay& display, const std::string& id) { display.Initialize(id); })
      .Method("UpdateLR", &LBSingleDisplay::UpdateLR)
      .Method("UpdateWR", &LBSingleDisplay::UpdateWR)
      .Method("IncreaseLocalScore", &LBSingleDisplay::IncreaseLocalScore);
}

void LBSingleDisplay::Initialize() { onIntialized.Invoke({leaderboardId}); }

void LBSingleDisplay::Initialize(const std::string& boardId) {
  // The id is set before the event, so a listener that calls UpdateLR or UpdateWR asks for the new
  // board.
  leaderboardId = boardId;
  Initialize();
}

void LBSingleDisplay::UpdateLR() {
  // The fetching text goes out before the request, so an answer that comes at once is not
  // overwritten by it.
  onLocalRecordUpdate.Invoke({kFetching});
  platform::Ref<LBSingleDisplay> self(this);
  // A copy, because leaderboardId may change before the answer comes and the stored record must be
  // that of the board asked about.
  const std::string id = leaderboardId;
  SocialApiMain::GetLocalUserScore(id, [self, id](const platform::Value& info, const std::string& textInfo) {
    if (!self) return;
    if (const auto* score = info.As<Score>()) {
      // Without a formatted text the bare number is shown, such as "42".
      self->onLocalRecordUpdate.Invoke({score->formatedScore.value_or(std::to_string(score->score))});
    } else {
      // Without a connection the record kept on the device stands in, and the unreachable text
      // appears only if there is none. Any other answer without a score shows the no-time text.
      self->onLocalRecordUpdate.Invoke(
          {Unreachable(textInfo) ? StoredRecord(id).value_or(kUnreachable) : kNoTime});
    }
  });
}

void LBSingleDisplay::UpdateWR() {
  onWorldRecordUpdate.Invoke({kFetching});
  platform::Ref<LBSingleDisplay> self(this);
  const std::string id = leaderboardId;
  SocialApiMain::GetBestScore(id, [self](const platform::Value& info, const std::string& textInfo) {
    if (!self) return;
    const auto* best = info.As<platform::PlatformScore>();
    // Unlike in UpdateLR, there is no stored record to fall back on, so a missing connection is
    // shown as such.
    self->onWorldRecordUpdate.Invoke({best                    ? best->formattedValue
                                      : Unreachable(textInfo) ? kUnreachable
                                                              : kNoTime});
  });
}

void LBSingleDisplay::IncreaseLocalScore(int value) {
  // One sum serves both the text and the report, so the two agree. It is shown as a plain number,
  // without the board's formatting, and before the report is sent.
  const std::int64_t sum = IncreasedScore(leaderboardId, value);
  onLocalRecordUpdate.Invoke({std::to_string(sum)});
  // The identity service never calls back on a report, so the display is not initialised again.
  SocialApiMain::ReportScore(leaderboardId, sum);
}

}  // namespace SocialSystem
