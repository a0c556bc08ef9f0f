#pragma once

#include "core/events/bool_event_group.h"
#include "platform/realtime/views/stream.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace MultiplierSystem {

/// Watches whether the player who owns this networked object is still there. The owner streams its network
/// time; the others call the player offline when it grows old, and the master asks a silent player to
/// answer before `onKick` is raised.
class UserPingManager : public platform::Component, public platform::realtime::IStreamed {
 public:
  static void Describe(platform::Type<UserPingManager>& type);

  double MaxOnlinePing();  ///< Seconds.
  double LastPing() const;
  bool IsOnline() const { return isOnline; }

  /// On the owner's side only: starts or stops the watch on every client.
  void EnablePingTracking(bool enabled);
  /// Removes the owner's objects, and tells the room that the owner has left.
  void KickThisUser();

  void WriteStream(platform::realtime::StreamWriter& stream) override;
  void ReadStream(platform::realtime::StreamReader& stream) override;
  void OnUpdate() override;

  Helpers::BoolEventGroup onOnlineStateUpdate;
  platform::Event<> onKick;

 private:
  void RPCEnablePingTracking(bool enabled);
  void KickRequest();
  void KickDeclined();
  bool Owned();

  double _maxOnlinePing = -1;
  bool isOnline = true;
  bool PingTrackingEnabled = false;
  double lastTime = -1;
  bool kickRequired = false;
  float kickRegisteredTimer = 0;
};

}  // namespace MultiplierSystem
