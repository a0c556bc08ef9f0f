/*
 * Keeps the networked objects of a room in step between clients, through a table of views by id.
 * The receive phase polls the connection, whose room messages build objects, remove them or reach
 * the view they name; the send phase queues the streams of this client's own views and then
 * flushes. Changes made here are sent to the room and applied locally in the same call. Ids below
 * `kViewIdsPerActor` lie outside the players' ranges, and objects with such ids are neither built
 * nor removed here.
 */
#include "platform/realtime/views/network.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/realtime/views/pose.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/scene_object.h"

namespace platform::realtime {

Network::Network() : client_(App::Current().DeviceClock()) {
  client_.AddListener(this);
  App::Current().Every(Phase::Receive, [this] { client_.Poll(); });
  App::Current().Every(Phase::Send, [this] {
    SendStreams();
    client_.Flush();
  });
}

Client& Network::Connection() { return Slot<Network>().client_; }

SceneObject* Network::Instantiate(std::string_view templateName, Vec3 position, Quat rotation,
                                  bool roomOwned) {
  Network& network = Slot<Network>();
  Client& client = network.client_;
  if (!client.InRoom() || (roomOwned && !client.IsMaster())) {
    LogError(fmt::format("Cannot instantiate {}: {}", templateName,
                         client.InRoom() ? "not the master" : "not in a room"));
    return nullptr;
  }
  // The id comes from this player's range even for a room-owned object, whose owner is recorded as
  // 0.
  const Pose pose{position, rotation};
  const int viewId = network.FreeViewId();
  // Announced before its components wake, so that the calls they make at once find it on the other clients.
  const auto announce = [&] {
    client.Send({Op::Instantiate, {viewId, templateName, roomOwned, pose.Pack()}});
  };
  try {
    return &network.Build(templateName, pose, viewId, roomOwned ? 0 : client.LocalPlayer().actor, announce);
  } catch (const ReadError& failure) {
    LogError(fmt::format("Cannot instantiate {}: {}", templateName, failure.what()));
    return nullptr;
  }
}

void Network::Destroy(SceneObject& object) {
  const NetworkView* view = object.Get<NetworkView>();
  // A view that the table does not hold under its id, such as one whose id was already taken,
  // would otherwise take down the object that is registered there.
  if (!view || view->ViewId() < kViewIdsPerActor || FindView(view->ViewId()) != view) return;
  if (!view->IsMine() && !Connection().IsMaster()) return;
  Connection().Send({Op::Destroy, {view->ViewId()}});
  Slot<Network>().Remove(view->ViewId());
}

void Network::DestroyObjectsOf(int actor) {
  Client& client = Connection();
  if (!client.IsMaster() && actor != client.LocalPlayer().actor) return;
  client.Send({Op::DestroyObjectsOf, {actor}});
  Slot<Network>().RemoveObjectsOf(actor);
}

// Null both for an id that is not in the table and for one whose view has since gone, as an entry
// can outlast its view until `Views` sweeps it out.
NetworkView* Network::FindView(int viewId) {
  const auto& views = Slot<Network>().views_;
  const auto found = views.find(viewId);
  return found == views.end() ? nullptr : found->second.Get();
}

void Network::OnRoomMessage(const Message& message) {
  switch (message.op) {
    case Op::Instantiate:
      return ReceiveObject(message);
    case Op::Destroy:
      return Remove(message.Int(0));
    case Op::DestroyObjectsOf:
      return RemoveObjectsOf(message.Int(0));
    case Op::Call:
      if (NetworkView* view = FindView(message.Int(1))) {
        view->Dispatch(message.Text(2), message.fields[3].Items(),
                       {message.sender, message.fields[4].Number()});
      }
      return;
    case Op::Stream:
      if (NetworkView* view = FindView(message.Int(0))) {
        view->ReceiveStream(message.fields[2].Items(), {message.sender, message.fields[1].Number()});
      }
      return;
    default:
      return;
  }
}

void Network::OnLeftRoom() {
  // `Views` returns a separate list, so `Remove` may erase from the table during the loop.
  for (const NetworkView* view : Views()) Remove(view->ViewId());
}

void Network::Register(NetworkView& view) {
  if (view.ViewId() == 0) return;
  const NetworkView* other = FindView(view.ViewId());
  // A doomed object's entry may be replaced, but otherwise the earlier view keeps the id and the
  // newcomer stays unregistered.
  if (other && other != &view && !other->Object().Doomed()) {
    return LogError(fmt::format("{} and {} share the view id {}", other->Object().Path(),
                                view.Object().Path(), view.ViewId()));
  }
  views_[view.ViewId()] = &view;
}

// Numbers are not reused at once, since messages about a destroyed object may still be on their way.
int Network::FreeViewId() {
  // Ranges do not overlap: actor 3 uses the ids from 3 * `kViewIdsPerActor` up to, but not
  // including, 4 * `kViewIdsPerActor`, so clients pick ids without asking each other.
  const int first = client_.LocalPlayer().actor * kViewIdsPerActor;
  do {
    lastNumber_ = (lastNumber_ + 1) % kViewIdsPerActor;
  } while (FindView(first + lastNumber_));
  return first + lastNumber_;
}

SceneObject& Network::Build(std::string_view templateName, const Pose& pose, int viewId, int owner,
                            const std::function<void()>& announce) {
  // The callback throws before it registers or announces anything, so a template without a view,
  // or with an id already set, leaves no entry and sends nothing. The id is set ahead of
  // `Register`, which reads it.
  return Template::Load(templateName).Instantiate(nullptr, [&](SceneObject& object) {
    NetworkView* view = object.Get<NetworkView>();
    if (!view || view->viewId_ != 0) throw ReadError("it is not a networked template");
    view->viewId_ = viewId;
    view->owner_ = owner;
    Register(*view);
    object.SetPosition(pose.position);
    object.SetRotation(pose.rotation);
    if (announce) announce();
  });
}

void Network::ReceiveObject(const Message& message) {
  if (message.Int(0) < kViewIdsPerActor || FindView(message.Int(0))) return;
  try {
    const int owner = message.fields[2].Bool() ? 0 : message.sender;
    Build(message.Text(1), Pose::Unpack(message.fields[3]).value(), message.Int(0), owner);
  } catch (const ReadError& failure) {
    LogWarning(fmt::format("Ignored the object {} of player {}: {}", message.Text(1), message.sender,
                           failure.what()));
  }
}

void Network::Remove(int viewId) {
  NetworkView* view = viewId >= kViewIdsPerActor ? FindView(viewId) : nullptr;
  if (!view) return;
  // Erased first, so that the id no longer leads to an object that is being destroyed.
  views_.erase(viewId);
  view->Object().Destroy();
}

void Network::RemoveObjectsOf(int actor) {
  for (const NetworkView* view : Views()) {
    if (!view->IsRoomOwned() && view->Owner() == actor) Remove(view->ViewId());
  }
}

std::vector<NetworkView*> Network::Views() {
  std::erase_if(views_, [](const auto& entry) { return !entry.second; });
  std::vector<NetworkView*> views;
  for (const auto& [id, view] : views_) views.push_back(view);
  return views;
}

void Network::SendStreams() {
  streamCredit_ += Time::Delta() * kStreamsPerSecond;
  // With 0.4 gained a frame, the credit goes 0.4, 0.8, 1.2: the third frame streams and keeps 0.2.
  // A long frame that brings it to 3.5 still streams once and keeps 0.5, so missed streams are not
  // made up in a burst.
  if (streamCredit_ < 1) return;
  streamCredit_ = std::fmod(streamCredit_, 1);
  if (!client_.InRoom() || client_.CurrentRoom()->PlayerCount() < 2) return;
  for (NetworkView* view : Views()) {
    if (view->Running() && view->IsMine()) Guarded("stream", [view] { view->SendStream(); });
  }
}

}  // namespace platform::realtime
