/*
 * Listens for two events of the global event system and turns their arguments into one line of
 * text for the toast panel. sm_UIMain calls Init and DeInit as a panel registers and goes, so the
 * listeners last as long as the panel. Arguments arrive by position, so each handler checks them
 * before use.
 */
#include "race/toasts/sm_main.h"

#include <string>

#include "core/events/event_keys.h"
#include "core/events/ges_main.h"
#include "gameplay/maps/maps_manager.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/realtime/protocol/room_types.h"
#include "race/toasts/sm_ui_controller.h"

namespace SmallMessages {
namespace {

using GlobalEventSystem::ges_Main;
namespace Keys = GlobalEventSystem::Keys;

void UserFinishedMap(const platform::Args& args) {
  const auto* player = platform::ArgAt<platform::realtime::Player>(args, 0);
  const auto* time = platform::ArgAt<std::string>(args, 1);
  // The time travels as text, such as "83.5"; one that is missing, unreadable or not above 0 gives
  // no toast.
  const std::optional<float> seconds = time ? platform::ParseFloat(*time) : std::nullopt;
  if (!player || !seconds || *seconds <= 0) return;
  const std::string text =
      player->nickname + " finished in " + MapsSystem::MapsManager::MapBestTimeFormated(*seconds);
  UI::sm_UIMain::ActivateMessage(text);
  platform::LogDebug("<sm_UIController> [UserFinishedMap]  " + text);
}

void GetChatMessage(const platform::Args& args) {
  const auto* sender = platform::ArgAt<std::string>(args, 0);
  const auto* content = platform::ArgAt<std::string>(args, 1);
  if (sender && content) UI::sm_UIMain::ActivateMessage(*sender + ": " + *content);
}

}  // namespace

void sm_Main::Init() {
  // Removing first keeps a repeated Init from leaving the same handlers registered twice.
  DeInit();
  ges_Main::AddListener(Keys::kUserFinishedMap, &UserFinishedMap);
  ges_Main::AddListener(Keys::kGetChatMessage, &GetChatMessage);
}

void sm_Main::DeInit() {
  ges_Main::RemoveListener(Keys::kUserFinishedMap, &UserFinishedMap);
  ges_Main::RemoveListener(Keys::kGetChatMessage, &GetChatMessage);
}

}  // namespace SmallMessages
