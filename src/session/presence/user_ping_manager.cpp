/*
 * Watches whether the player who owns this object is still heard from. The owner streams its
 * network time, the others measure the age of the last stamp in OnUpdate, and the master asks for
 * a kick once the age reaches the limit. The owner can refuse through KickDeclined; otherwise a
 * countdown on the master ends in onKick.
 */
#include "session/presence/user_ping_manager.h"

#include "core/settings/remote/rms_main.h"
#include "platform/realtime/views/network.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "session/multiplier_main_manager.h"

namespace MultiplierSystem {
namespace {

using platform::realtime::RpcTarget;

constexpr double kDefaultMaxPing = 1;

double NetworkTime() { return platform::realtime::Network::Connection().NetworkTime(); }

}  // namespace

VELTO_COMPONENT(UserPingManager);

void UserPingManager::Describe(platform::Type<UserPingManager>& type) {
  type.Field("onOnlineStateUpdate", &UserPingManager::onOnlineStateUpdate)
      .Field("onKick", &UserPingManager::onKick)
      .Method("EnablePingTracking", &UserPingManager::EnablePingTracking)
      .Method("KickThisUser", &UserPingManager::KickThisUser)
      .Remote("RPCEnablePingTracking", &UserPingManager::RPCEnablePingTracking, platform::From::Owner)
      .Remote("KickRequest", &UserPingManager::KickRequest, platform::From::Master)
      .Remote("KickDeclined", &UserPingManager::KickDeclined, platform::From::Owner);
}

double UserPingManager::MaxOnlinePing() {
  using RemoteSettingsStr::rms_Main;
  // Read on first use and then kept; a value of 0 or less counts as not read yet.
  if (_maxOnlinePing <= 0) {
    _maxOnlinePing = rms_Main::Exist("networking_MaxUserPing") ? rms_Main::GetFloat("networking_MaxUserPing")
                                                               : kDefaultMaxPing;
  }
  return _maxOnlinePing;
}

// The age of the owner's last stamp on the shared clock, not a round trip, so it grows between two
// stream writes.
double UserPingManager::LastPing() const { return NetworkTime() - lastTime; }

bool UserPingManager::Owned() { return MultiplierMainManager::IsMine(Object()); }

void UserPingManager::EnablePingTracking(bool enabled) {
  if (Owned()) MultiplierMainManager::SendRPC(Object(), "RPCEnablePingTracking", RpcTarget::All, {enabled});
}

void UserPingManager::KickThisUser() {
  const auto* view = Object().Get<platform::realtime::NetworkView>();
  if (!view || view->IsRoomOwned()) return;
  platform::realtime::Network::DestroyObjectsOf(view->Owner());
  if (const auto* player = platform::realtime::Network::Connection().FindPlayer(view->Owner())) {
    MultiplierMainManager::ForgetPlayer(*player);
  }
}

void UserPingManager::WriteStream(platform::realtime::StreamWriter& stream) { stream.Write(NetworkTime()); }

void UserPingManager::ReadStream(platform::realtime::StreamReader& stream) {
  double time = 0;
  if (stream.Read(time)) lastTime = time;
}

void UserPingManager::RPCEnablePingTracking(bool enabled) {
  PingTrackingEnabled = enabled;
  // Starts from an age of 0; an old stamp would make the player late in the first frame of
  // tracking.
  lastTime = NetworkTime();
}

void UserPingManager::KickRequest() {
  // The request reaches the owner too, who refuses it; the others give the refusal as long to
  // arrive as a stamp may be late.
  if (Owned()) {
    MultiplierMainManager::SendRPC(Object(), "KickDeclined", RpcTarget::Others, {});
  } else {
    kickRegisteredTimer = static_cast<float>(MaxOnlinePing());
  }
}

void UserPingManager::KickDeclined() {
  kickRegisteredTimer = 0;
  kickRequired = false;
  isOnline = true;
  lastTime = NetworkTime();
}

void UserPingManager::OnUpdate() {
  if (MultiplierMainManager::LocalIsTester() || !MultiplierMainManager::IsInRoom() || lastTime <= 0 ||
      !PingTrackingEnabled || Owned())
    return;
  const bool online = LastPing() < MaxOnlinePing();
  if (online != isOnline) onOnlineStateUpdate.Invoke(online);
  // Stays set when stamps resume, until KickDeclined clears it.
  if (!online) kickRequired = true;
  isOnline = online;
  if (!MultiplierMainManager::IsMaster() || !kickRequired) return;
  // Zero means no request is running, above zero is waiting, below zero has run out: 0.01 less a
  // frame of 0.016 gives -0.006, and the next frame invokes onKick.
  if (kickRegisteredTimer > 0) {
    kickRegisteredTimer -= platform::Time::Delta();
  } else if (kickRegisteredTimer < 0) {
    kickRegisteredTimer = 0;
    onKick.Invoke();
  } else {
    MultiplierMainManager::SendRPC(Object(), "KickRequest", RpcTarget::All, {});
  }
}

}  // namespace MultiplierSystem
