/*
 * Answers the requests about one player: loading and storing the save, counting sessions and
 * keeping the push token. Fields are checked before storage_ is locked and before FindOrAddPlayer
 * runs, so a malformed request leaves no new player behind. Loading only looks the player up and
 * never adds one.
 */
#include "platform/base/text.h"
#include "server/backend/backend.h"
#include "server/request_error.h"

namespace server {
namespace {

constexpr std::size_t kMaxNameCharacters = 32, kMaxPushTokenBytes = 4096;

/// Fit to be shown to other players. An odd name is tidied, not refused: the save that comes with it matters
/// more.
std::string BoardName(std::string_view name) {
  // Decoded so that the cut below counts code points and cannot split one: 32 letters "é" are 64
  // bytes and all stay. A name with nothing left after tidying becomes "Guest".
  std::u32string characters = platform::DecodeUtf8(platform::Trim(name));
  std::erase_if(characters, [](char32_t c) { return c < U' ' || c == U'\x7F'; });
  return characters.empty() ? "Guest" : platform::EncodeUtf8(characters.substr(0, kMaxNameCharacters));
}

}  // namespace

std::string Backend::GetUserInfo(const ApiRequest& request) {
  const std::string identity = request.Identity();
  const std::scoped_lock lock(storage_);
  const auto player = players_.Find(identity);
  // A player can exist without a save, for example one added by Session; the answer is then the
  // same as for an unknown player.
  const auto document = player ? players_.Save(*player) : std::nullopt;
  if (!document) return "error code 1: nothing is stored for this player";
  return platform::Json(platform::Json::Object{{"Data", *document}, {"ResponseCode", 1}}).Dump();
}

std::string Backend::SendUserInfo(const ApiRequest& request) {
  // With "socialType" set to "none" both identities are equal, so the guest found below is the
  // player itself and no scores move.
  const std::string identity = request.Identity(), device = request.DeviceIdentity();
  const std::string name = BoardName(request.Text("Name"));
  Require(request.Record("data")["saves"].IsArray(), "\"data\" is not a save document");

  const std::scoped_lock lock(storage_);
  const PlayerId player = FindOrAddPlayer(request, identity);
  // The text is stored as it was received; the parsed record above served only for the check.
  players_.StoreSave(player, name, request.Text("data"));
  // The device's progress now belongs to the account, and so do the times that it set as a guest.
  if (const auto guest = players_.Find(device); guest && *guest != player) boards_.MoveScores(*guest, player);
  return "ok";
}

std::string Backend::Session(const ApiRequest& request) {
  const std::string identity = request.Identity();
  const platform::Json isNew = request.Record("data")["newSession"];
  Require(isNew.IsBool(), "\"newSession\" must be true or false");

  const std::scoped_lock lock(storage_);
  // With "newSession" false nothing is counted and an unknown player is not added.
  if (isNew.Bool()) players_.CountSession(FindOrAddPlayer(request, identity));
  return "ok";
}

std::string Backend::SendPushToken(const ApiRequest& request) {
  const std::string identity = request.Identity();
  const std::string& token = request.Text("PushToken", kMaxPushTokenBytes);

  const std::scoped_lock lock(storage_);
  players_.StorePushToken(FindOrAddPlayer(request, identity), token);
  return "ok";
}

}  // namespace server
