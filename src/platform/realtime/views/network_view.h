#pragma once

#include "platform/realtime/protocol/message.h"
#include "platform/scene/component.h"
#include "platform/scene/types/type_info.h"

namespace platform::realtime {

enum class RpcTarget {
  All,  ///< The caller's own handler runs within the call.
  Others,
};

/// The identity that an object has on every client of a room. Remote calls reach the components beside it,
/// and those of them that are `IStreamed` are streamed.
class NetworkView : public Component {
 public:
  static void Describe(Type<NetworkView>& type);

  /// A scene gives each of its views a different one, from 1 to 9999. A networked template leaves it 0.
  int ViewId() const { return viewId_; }
  bool IsRoomOwned() const { return owner_ == 0; }
  int Owner() const;  ///< An actor number: the master's for what the room or a scene owns.
  bool IsMine() const;

  void Call(std::string_view method, RpcTarget target, const Json::Array& args = {});
  void Call(std::string_view method, int actor, const Json::Array& args = {});

  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend class Network;

  void Dispatch(std::string_view method, const Json::Array& args, const Sender& sender);
  bool Permits(From from, int sender) const;
  void SendStream();
  void ReceiveStream(const Json::Array& parts, const Sender& sender);

  int viewId_ = 0;
  int owner_ = 0;
};

}  // namespace platform::realtime
