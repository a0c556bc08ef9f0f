/*
 * Keeps the room's chat as one package of the shared room record, merged separately by each
 * client. SendMessage writes a copy of the history with the new line added; RoomInfoUpdated takes
 * from an incoming package what NewLines admits, so the sender's own line arrives by the same path
 * as another player's. _data is the history held here, and seen_ the ids of lines already taken,
 * including those trimmed since. The merged history goes back into the package, so this client's
 * copy of the record carries neither refused lines nor another's removals.
 */
#include "race/chat/chating_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <map>

#include "core/events/event_keys.h"
#include "core/events/ges_main.h"
#include "platform/base/log.h"
#include "platform/scene/app.h"
#include "platform/scene/preferences.h"
#include "platform/scene/types/reader.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "session/multiplier_main_manager.h"

namespace MultiplierSystem::ChatSystem {
namespace {

namespace Keys = GlobalEventSystem::Keys;
using GlobalEventSystem::ges_Main;

// The latest lines, yet no more than a share of them from one player, so that one who floods the chat pushes
// out only their own older lines.
void KeepLatest(ChatingManager::MessagesStorage& history) {
  // Walks from the newest line to the oldest. A line over its sender's share is skipped without
  // using up one of the 50 places: with 30 lines of one player and 10 of others, that player's
  // newest 25 and the other 10 stay.
  std::map<int, std::size_t> perSender;
  std::vector<ChatingManager::Message> kept;
  for (auto line = history.messages.rbegin();
       line != history.messages.rend() && kept.size() < ChatingManager::kMaxMessages; ++line) {
    if (++perSender[line->sender.id] <= ChatingManager::kMaxLinesPerSender) kept.push_back(std::move(*line));
  }
  // The kept lines were gathered newest first; reading them backwards restores the oldest-first
  // order of the storage.
  history.messages.assign(std::make_move_iterator(kept.rbegin()), std::make_move_iterator(kept.rend()));
}

/// Cut at a character's start, so that a long line stays readable text.
std::string Bounded(std::string content) {
  if (content.size() <= ChatingManager::kMaxContentBytes) return content;
  // Steps back while the first byte to be cut continues a UTF-8 character. If a two-byte character
  // fills bytes 199 and 200, the end moves from 200 to 199 and the character is dropped whole.
  std::size_t end = ChatingManager::kMaxContentBytes;
  while (end > 0 && (static_cast<unsigned char>(content[end]) & 0xC0) == 0x80) --end;
  content.resize(end);
  return content;
}

// Looks in the record's own users first, then among the players of the joined room. An empty
// result means that the writer is unknown, and NewLines then refuses its lines unless it is the
// master.
std::string WriterName(const RoomUpdatesController::Info& info, int writer) {
  const auto user = std::ranges::find(info.users, writer, &UserInfo::id);
  if (user != info.users.end()) return user->name;
  const platform::realtime::JoinedRoom* room = MultiplierMainManager::CurrentRoom();
  const auto player = room ? room->players.find(writer) : decltype(room->players.end()){};
  return room && player != room->players.end() ? player->second.nickname : std::string();
}

}  // namespace

VELTO_COMPONENT(ChatingManager);

void ChatingManager::Message::Describe(platform::Type<Message>& type) {
  type.Field("messageId", &Message::messageId)
      .Field("sender", &Message::sender)
      .Field("content", &Message::content);
}

void ChatingManager::MessagesStorage::Describe(platform::Type<MessagesStorage>& type) {
  type.Field("messages", &MessagesStorage::messages);
}

void ChatingManager::Describe(platform::Type<ChatingManager>& type) {
  type.Field("controlledRoomTypes", &ChatingManager::controlledRoomTypes);
}

ChatingManager* ChatingManager::Instance() { return platform::Singleton<ChatingManager>(); }

bool ChatingManager::Available() {
  const ChatingManager* self = Instance();
  return self && std::ranges::find(self->controlledRoomTypes, MultiplierMainManager::CurrentMode()) !=
                     self->controlledRoomTypes.end();
}

bool ChatingManager::Activated() { return platform::Preferences::GetInt(kActivationKey, 1) == 1; }

void ChatingManager::SetActivated(bool activated) {
  platform::Preferences::Set(kActivationKey, activated ? 1 : 0);
  platform::Preferences::Flush();
}

const ChatingManager::MessagesStorage& ChatingManager::Data() {
  const ChatingManager* self = Instance();
  return self ? self->_data : platform::Slot<MessagesStorage>();
}

// The ids are added to seen_ without clearing it, so lines set here are not announced again when
// the record brings them, and earlier lines stay known.
void ChatingManager::SetData(MessagesStorage data) {
  ChatingManager* self = Instance();
  if (!self) return;
  self->_data = std::move(data);
  for (const Message& message : self->_data.messages) self->seen_.insert(message.messageId);
}

void ChatingManager::SendMessage(const std::string& message, const UserInfo& sender) {
  ChatingManager* self = Instance();
  if (!self) return platform::LogError("There is no chat to send to");
  // The new line goes into a copy only. Were it added to _data and seen_ here, RoomInfoUpdated
  // would take it for a known line and never announce it to the sender.
  MessagesStorage history = self->_data;
  history.messages.push_back({self->GenerateMessageId(), sender, Bounded(message)});
  KeepLatest(history);
  RoomUpdatesController::UpdatePackage({kPackageId, platform::ToJson(history).Dump()}, self);
}

int ChatingManager::GenerateMessageId() const {
  int id = 0;
  // Checked against seen_ rather than the present history: clients that once had a line with this
  // id would drop the new one as known, even after the old one was trimmed.
  do {
    id = platform::Random().Int(0, std::numeric_limits<int>::max());
  } while (seen_.contains(id));
  return id;
}

// The package may hold anything that its writer chose to put there. What this client takes from it goes
// back into its own copy of the record, so that a newcomer who gets the record from this client gets the
// same.
void ChatingManager::RoomInfoUpdated(RoomUpdatesController::Info& info, bool firstInitialization) {
  const auto package = std::ranges::find(info.packages, kPackageId, &RoomUpdatesController::InfoPackage::id);
  if (package == info.packages.end()) return;
  std::string error;
  std::optional<MessagesStorage> parsed = platform::ParseRecord<MessagesStorage>(package->value, &error);
  // An unreadable package adds nothing, and the last line of the method then replaces its value
  // with the history held here.
  if (!parsed) {
    platform::LogWarning(
        fmt::format("Ignored an unreadable chat history from actor {}: {}", package->writer, error));
  } else if (std::vector<Message> fresh = NewLines(*parsed, *package, info, firstInitialization);
             !fresh.empty()) {
    std::ranges::copy(fresh, std::back_inserter(_data.messages));
    // Marked before trimming, so that a line which KeepLatest drops at once does not count as new
    // when a later package still carries it.
    for (const Message& message : fresh) seen_.insert(message.messageId);
    KeepLatest(_data);
    package->value = platform::ToJson(_data).Dump();
    // The merge is already done at this point: a chat that is switched off keeps its history
    // current and only stays silent.
    if (!Available() || !Activated()) return;
    ges_Main::Call(Keys::kUpdateChatMessageList);
    // A newcomer's list is refreshed once, without announcing each old line as if it had just been
    // said.
    if (firstInitialization) return;
    for (const Message& message : fresh)
      ges_Main::Call(Keys::kGetChatMessage, {message.sender.name, message.content});
    return;
  }
  package->value = platform::ToJson(_data).Dump();
}

// A newcomer takes the whole history at once; after that, one player's lines come at a pace that people type.
std::vector<ChatingManager::Message> ChatingManager::NewLines(
    const MessagesStorage& parsed, const RoomUpdatesController::InfoPackage& package,
    const RoomUpdatesController::Info& info, bool firstInitialization) {
  const bool vouched = package.writer == MultiplierMainManager::Master().id;
  const bool paced = !firstInitialization && package.writer != MultiplierMainManager::LocalUser().id;
  // Times are appended in order, so the oldest is at the front and expired ones can be dropped
  // from there. A line accepted at second 100 stops counting at second 110.
  std::deque<double>& recent = recentLines_[package.writer];
  const double now = platform::Time::Now();
  while (!recent.empty() && recent.front() <= now - kPaceSeconds) recent.pop_front();
  const std::string writerName = WriterName(info, package.writer);
  std::vector<Message> fresh;
  std::size_t refused = 0;
  for (const Message& message : parsed.messages) {
    // The search in fresh catches an id repeated within this one package, since seen_ is updated
    // only after the method returns.
    const bool known = seen_.contains(message.messageId) ||
                       std::ranges::find(fresh, message.messageId, &Message::messageId) != fresh.end();
    if (known) continue;
    // The pace limit binds the master too, while the other limits do not. With 19 recent lines, a
    // write of three gets its first line in and has the other two refused. Refused ids are not
    // marked as seen, so a later package is judged anew.
    if ((!vouched &&
         (message.sender.id != package.writer || writerName.empty() || fresh.size() == kMaxLinesPerWrite)) ||
        (paced && recent.size() >= kLinesPerPace)) {
      ++refused;
      continue;
    }
    if (paced) recent.push_back(now);
    Message line = message;
    // The master's package holds lines of many senders, so their names stay as given; in any other
    // package the sender is the writer, and the name known for that id replaces the one sent.
    if (!vouched) line.sender.name = writerName;
    line.content = Bounded(std::move(line.content));
    fresh.push_back(std::move(line));
  }
  if (refused > 0)
    platform::LogWarning(
        fmt::format("Left out {} chat lines from actor {} that it may not write", refused, package.writer));
  return fresh;
}

}  // namespace MultiplierSystem::ChatSystem
