/*
 * Carries remote calls and streamed state between the copies of one networked object. A call
 * either runs at once on the local components or leaves as a message, and Dispatch hands one to
 * every component with a matching method that admits the sender. Streams hold one list of values
 * per streamed component, matched by position on the other side. Ownership decides most checks:
 * owner 0 means the room, and resolves to whoever is master when asked.
 */
#include "platform/realtime/views/network_view.h"

#include <fmt/core.h>

#include "platform/realtime/views/network.h"
#include "platform/realtime/views/stream.h"
#include "platform/scene/types/type.h"

namespace platform::realtime {

VELTO_COMPONENT(NetworkView);

void NetworkView::Describe(Type<NetworkView>& type) { type.Field("viewId", &NetworkView::viewId_); }

void NetworkView::OnCreate() { Slot<Network>().Register(*this); }

// Room-owned objects are left out because IsMine is true for them on the master, whose loss of its
// own copy would otherwise remove the object for everyone.
void NetworkView::OnDestroy() {
  if (!IsRoomOwned() && IsMine()) Network::Destroy(Object());
}

int NetworkView::Owner() const {
  const JoinedRoom* room = Network::Connection().CurrentRoom();
  return IsRoomOwned() && room ? room->master : owner_;
}

bool NetworkView::IsMine() const {
  const Client& client = Network::Connection();
  return viewId_ != 0 && client.InRoom() && Owner() == client.LocalPlayer().actor;
}

// For All, the message to the others goes out first, then the local handler runs. Outside a room
// neither happens, so the local handler stays silent too.
void NetworkView::Call(std::string_view method, RpcTarget target, const Json::Array& args) {
  Call(method, kToOthers, args);
  if (target == RpcTarget::All) Call(method, Network::Connection().LocalPlayer().actor, args);
}

void NetworkView::Call(std::string_view method, int actor, const Json::Array& args) {
  Client& client = Network::Connection();
  if (!client.InRoom()) return;
  // A local call passes the same permission check as a remote one: a method reserved to the master
  // is refused here when the local player is not the master.
  if (actor == client.LocalPlayer().actor) return Dispatch(method, args, {actor, client.NetworkTime()});
  client.Send({Op::Call, {actor, viewId_, method, args, client.NetworkTime()}});
}

bool NetworkView::Permits(From from, int sender) const {
  const JoinedRoom* room = Network::Connection().CurrentRoom();
  return room && (from == From::Anyone || sender == (from == From::Master ? room->master : Owner()));
}

void NetworkView::Dispatch(std::string_view method, const Json::Array& args, const Sender& sender) {
  std::string refusal = "no such call is open to this sender";
  for (Component* component : Object().GetAll<Component>()) {
    // Each component runs at most one method of the name, the first whose arguments can be read. A
    // ReadError moves on to the next candidate and is kept as the reason to log.
    for (const BoundMethod& bound : FindMethods(Instance::Of(*component), method)) {
      if (!bound.info->remote || !Permits(*bound.info->remote, sender.id)) continue;
      try {
        bound.CallWithData(args, sender);
        refusal.clear();
        break;
      } catch (const ReadError& failure) {
        refusal = failure.what();
      }
    }
  }
  if (!refusal.empty()) {
    LogWarning(fmt::format("Ignored the call {} on {} from player {}: {}", method, Object().name, sender.id,
                           refusal));
  }
}

void NetworkView::SendStream() {
  Json::Array parts;
  for (IStreamed* component : Object().GetAll<IStreamed>()) {
    StreamWriter writer;
    component->WriteStream(writer);
    parts.emplace_back(writer.Values());
  }
  Client& client = Network::Connection();
  if (!parts.empty()) client.Send({Op::Stream, {viewId_, client.NetworkTime(), std::move(parts)}});
}

void NetworkView::ReceiveStream(const Json::Array& parts, const Sender& sender) {
  const std::vector<IStreamed*> components = Object().GetAll<IStreamed>();
  // Parts carry no component names, so a differing count would give values to the wrong component.
  // The owner is looked up on arrival, so a stream from a former master is dropped.
  if (sender.id != Owner() || parts.size() != components.size()) return;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    StreamReader reader(parts[i].Items(), sender);
    components[i]->ReadStream(reader);
  }
}

}  // namespace platform::realtime
