/*
 * Keeps the scores stored on the device and reads leaderboards from the platform's social service.
 * Local scores are loaded on first use, then served from memory and saved after each write. The
 * platform requests all go through `GetLeaderboardValues`; the two single-score methods call it
 * with a count of 1 and unwrap its answer before passing it on.
 */
#include "core/net/social/social_data_base.h"
#include "core/net/social/social_module.h"
#include "platform/scene/app.h"

namespace SocialSystem {

ScoreStorage& ISocialModule::LocalScoreStorage() {
  if (!_localScoreStorage) _localScoreStorage = ScoreStorage::Load();
  return *_localScoreStorage;
}

void ISocialModule::SetScoreToStorage(const std::string& lbId, std::int64_t value) {
  ScoreStorage& storage = LocalScoreStorage();
  Score* score = storage.Find(lbId);
  // A missing board gets a new entry, and a known one is overwritten in place. The pointer leads
  // into the list, so don't keep it past a later insertion, which may move the entries.
  if (!score) score = &storage.scores.emplace_back(Score{.leaderboardID = lbId});
  score->score = value;
  // The date is the device's time, not the server's.
  score->date = platform::App::Current().DeviceClock().Now();
  storage.Save();
}

// Returns a copy, which stays valid when a later write changes the storage.
std::optional<Score> ISocialModule::GetScoreFromStorage(const std::string& lbId) {
  const Score* score = LocalScoreStorage().Find(lbId);
  return score ? std::optional(*score) : std::nullopt;
}

std::string ISocialModule::GenerateKey(const std::string& boardId) {
  const LeaderboardInfo* board = SocialDataBase::FindById(boardId);
  return board ? board->key : "";
}

void ISocialModule::ShowLeaderboard(const std::string& boardID) {
  const auto& show = platform::Slot<LeaderboardDisplayHooks>().ShowLeaderboard;
  // Does nothing unless the board has a definition and the pop-up has set its hook.
  if (const LeaderboardInfo* board = SocialDataBase::FindById(boardID); board && show) show(*board);
}

void ISocialModule::ShowAllLeaderboards() {
  if (const auto& show = platform::Slot<LeaderboardDisplayHooks>().ShowLeaderboards) show();
}

// With `forLocalUser` set, the value comes from the player's own score in the reply, not from the
// one row requested. A failed request carries no `PlatformScore`, so `info` becomes empty, but
// `textInfo` is passed on and still tells a lost connection from a missing score.
void ISocialModule::GetLocalUserScore(const std::string& boardID, const SocialSystemDeleagte& result) {
  const auto convert = [result](const platform::Value& info, const std::string& textInfo) {
    const auto* score = info.As<platform::PlatformScore>();
    Answer(result, score ? platform::Value(Score::From(*score)) : platform::Value(), textInfo);
  };
  GetLeaderboardValues(boardID, 0, 1, convert, "", true);
}

// Index 4 asks for one row from rank 5 and unwraps the list of one. An empty list becomes an empty
// `info`.
void ISocialModule::GetLeaderboardValue(const std::string& boardID, int index,
                                        const SocialSystemDeleagte& result, const std::string& interval) {
  const auto takeFirst = [result](const platform::Value& info, const std::string& textInfo) {
    const auto* scores = info.As<std::vector<platform::PlatformScore>>();
    Answer(result, scores && !scores->empty() ? platform::Value(scores->front()) : platform::Value(),
           textInfo);
  };
  GetLeaderboardValues(boardID, index, 1, takeFirst, interval, false);
}

void ISocialModule::GetLeaderboardValues(const std::string& boardID, int startIndex, int count,
                                         const SocialSystemDeleagte& result, const std::string& interval,
                                         bool forLocalUser) {
  // `startIndex` counts from 0 and the service from 1: a start of 10 with a count of 5 asks for
  // ranks 11 to 15.
  platform::SocialService::Current().LoadScores(
      {GenerateKey(boardID), startIndex + 1, count, GenerateTimeScope(interval)},
      [result, forLocalUser](const std::optional<platform::LoadedScores>& loaded) {
        // No reply at all is answered with `kNoConnection`. A reply without the player's own score
        // gives an empty `info` and no text, so callers can tell the two apart.
        if (!loaded) return Answer(result, {}, kNoConnection);
        if (forLocalUser && !loaded->localUserScore) return Answer(result, {});
        Answer(result,
               forLocalUser ? platform::Value(*loaded->localUserScore) : platform::Value(loaded->scores));
      });
}

// The match is exact: "daily" or an empty string gives all time.
platform::TimeScope ISocialModule::GenerateTimeScope(const std::string& interval) {
  if (interval == "Daily") return platform::TimeScope::Today;
  return interval == "Weekly" ? platform::TimeScope::Week : platform::TimeScope::AllTime;
}

}  // namespace SocialSystem
