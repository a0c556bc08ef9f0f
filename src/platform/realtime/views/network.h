#pragma once

#include <map>

#include "platform/base/math.h"
#include "platform/realtime/client/client.h"
#include "platform/realtime/views/network_view.h"

namespace platform::realtime {

struct Pose;

/// The current app's connection, and the objects that it keeps in step with the other clients of the room.
class Network : private ClientListener {
 public:
  static constexpr double kStreamsPerSecond = 15;

  /// Whoever assembles the app gives it a dialer; without one there is only offline play.
  static Client& Connection();

  /// Makes a copy of a template with a `NetworkView` on every client, now and for those who join later. It
  /// goes with its owner; one that the room owns (the master may make those) stays. Null, with an error line,
  /// when refused.
  static SceneObject* Instantiate(std::string_view templateName, Vec3 position, Quat rotation,
                                  bool roomOwned = false);
  /// Removes such a copy on every client. For its owner or the master.
  static void Destroy(SceneObject& object);
  static void DestroyObjectsOf(int actor);  ///< For that player or the master.
  static NetworkView* FindView(int viewId);

  Network();

 private:
  friend class NetworkView;

  void OnRoomMessage(const Message& message) override;
  void OnPlayerLeft(const Player& player) override { RemoveObjectsOf(player.actor); }
  void OnLeftRoom() override;

  void Register(NetworkView& view);
  int FreeViewId();
  SceneObject& Build(std::string_view templateName, const Pose& pose, int viewId, int owner,
                     const std::function<void()>& announce = {});
  void ReceiveObject(const Message& message);
  void Remove(int viewId);
  void RemoveObjectsOf(int actor);
  std::vector<NetworkView*> Views();
  void SendStreams();

  Client client_;
  std::map<int, Ref<NetworkView>> views_;
  int lastNumber_ = 0;
  double streamCredit_ = 0;
};

}  // namespace platform::realtime
