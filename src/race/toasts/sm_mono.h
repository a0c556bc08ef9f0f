#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/types/type_info.h"

namespace SmallMessages {

/// Tells the other players of the room that the local player finished, and hears them tell it.
class sm_Mono : public platform::Component {
 public:
  static void Describe(platform::Type<sm_Mono>& type);

  void UserFinishedMap();
  /// The event id and its data, to the other clients.
  void SendSMMesssage(const std::string& eventId, const std::string& data);

 private:
  void RPC_SM_Event(const std::string& eventId, const std::string& data, platform::Sender sender);
};

}  // namespace SmallMessages
