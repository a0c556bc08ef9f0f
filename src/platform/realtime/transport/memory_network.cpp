/*
 * Joins ends within one process by placing events straight into each other's inboxes, keyed by
 * arrival time. Sending works out that time from the shared conditions, and polling hands over the
 * earliest event once the clock has reached it. A connection is a pair of links, one in each end's
 * table, made together when dialling and removed together when hanging up. Nothing runs in the
 * background, so an end notices silence or a broken connection only while it is polled.
 */
#include "platform/realtime/transport/memory_network.h"

#include <algorithm>
#include <map>

#include "platform/base/random_source.h"

namespace platform::realtime {

// Shared by the network, its dialers and the ends, so it lives until the last of them is gone.
// `listener` is not owned: the listening end clears it when destroyed.
struct MemoryNetwork::Medium {
  const Clock& clock;
  RandomSource random;
  Conditions conditions;
  End* listener = nullptr;

  bool Loses() { return conditions.loss > 0 && random.Float(0, 1) < conditions.loss; }
};

class MemoryNetwork::End : public Transport {
 public:
  End(std::shared_ptr<Medium> medium, DisconnectCause farewell)
      : medium_(std::move(medium)), farewell_(farewell), lastAlive_(Now()) {}
  End(const End&) = delete;
  End& operator=(const End&) = delete;

  ~End() override {
    while (!links_.empty()) Hangup(links_.begin()->first, farewell_);
    if (medium_->listener == this) medium_->listener = nullptr;
  }

  // The server learns of the connection after one delay and the dialling end after two, a full
  // round trip: with a delay of 0.1, at 0.1 and 0.2 seconds.
  void Dial(const std::string& address) {
    End* server = medium_->conditions.cut ? nullptr : medium_->listener;
    const double delay = medium_->conditions.delay;
    if (!server) return PostLoss(kServerPeer, Now() + 2 * delay, DisconnectCause::ServerUnreachable);
    const PeerId id = server->nextId_++;
    links_[kServerPeer] = {server, id};
    server->links_[id] = {this, kServerPeer};
    server->inbox_.emplace(Now() + delay,
                           TransportEvent{.kind = Kind::Connected, .peer = id, .address = address});
    inbox_.emplace(Now() + 2 * delay, TransportEvent{Kind::Connected, kServerPeer});
  }

  std::optional<TransportEvent> Poll() override {
    if (!medium_->conditions.cut) lastAlive_ = Now();
    // Whatever is due comes out before silence is looked into, so packets that arrived in time
    // precede the loss.
    if (!HasDue()) DropSilentPeer();
    if (!HasDue()) return {};
    return std::move(inbox_.extract(inbox_.begin()).mapped());
  }

  void Send(PeerId peer, std::string_view packet, Delivery delivery) override {
    const auto found = links_.find(peer);
    if (found == links_.end() || packet.size() > kMaxPacketBytes) return;
    Link& link = found->second;
    TransportEvent event{Kind::Received, link.idThere, std::string(packet)};
    if (medium_->conditions.cut) {
      link.broken |= delivery == Delivery::Reliable;
    } else if (delivery == Delivery::Reliable) {
      if (!link.broken) link.other->inbox_.emplace(ReliableArrival(link), std::move(event));
    } else if (!medium_->Loses()) {
      link.other->inbox_.emplace(Now() + medium_->conditions.delay, std::move(event));
    }
  }

  void Flush() override {}

  void Close(PeerId peer, DisconnectCause cause) override {
    Hangup(peer, cause);
    // Events already queued from this peer go too, so that no later `Poll` names it.
    std::erase_if(inbox_, [peer](const auto& entry) { return entry.second.peer == peer; });
  }

 private:
  using Kind = TransportEvent::Kind;
  static constexpr double kResendMargin = 0.05;

  struct Link {
    End* other = nullptr;
    PeerId idThere = 0;
    double lastArrival = 0;
    bool broken = false;  ///< A reliable packet went into a cut, so the connection cannot go on.
  };

  double Now() const { return medium_->clock.Seconds(); }
  bool HasDue() const { return !inbox_.empty() && inbox_.begin()->first <= Now(); }

  // Each loss costs a round trip and the margin: with a delay of 0.1, two losses turn 0.1 into
  // 0.6. A reliable packet sent just after also waits until 0.6, and equal times leave the inbox
  // in the order they went in.
  double ReliableArrival(Link& link) {
    const double delay = medium_->conditions.delay;
    double arrival = Now() + delay;
    while (medium_->Loses()) arrival += 2 * delay + kResendMargin;
    return link.lastArrival = std::max(link.lastArrival, arrival);
  }

  void PostLoss(PeerId peer, double time, DisconnectCause cause) {
    inbox_.emplace(time, TransportEvent{Kind::Disconnected, peer, {}, cause});
  }

  void Hangup(PeerId peer, DisconnectCause cause) {
    const auto entry = links_.extract(peer);
    if (!entry) return;
    Link& link = entry.mapped();
    link.other->links_.erase(link.idThere);
    // During a cut the other side gets no farewell, only a loss once the timeout has passed since
    // this end was last alive: alive at 4 with a timeout of 10, the loss is due at 14.
    if (medium_->conditions.cut) {
      const double noticed = std::max(Now(), lastAlive_ + medium_->conditions.timeout);
      link.other->PostLoss(link.idThere, noticed, DisconnectCause::ConnectionLost);
    } else {
      link.other->PostLoss(link.idThere, ReliableArrival(link), cause);
    }
  }

  void DropSilentPeer() {
    const auto silent = std::ranges::find_if(links_, [this](const auto& entry) {
      const Link& link = entry.second;
      const bool cutEnded = link.broken && !medium_->conditions.cut;
      return cutEnded || Now() - link.other->lastAlive_ > medium_->conditions.timeout;
    });
    if (silent == links_.end()) return;
    const PeerId peer = silent->first;
    // Closing clears this peer's events from the inbox, so the loss must be posted afterwards.
    Close(peer, DisconnectCause::ConnectionLost);
    PostLoss(peer, Now(), DisconnectCause::ConnectionLost);
  }

  std::shared_ptr<Medium> medium_;
  DisconnectCause farewell_;
  double lastAlive_;
  PeerId nextId_ = 1;
  std::map<PeerId, Link> links_;
  std::multimap<double, TransportEvent> inbox_;  ///< By time of arrival.
};

MemoryNetwork::MemoryNetwork(const Clock& clock, std::uint64_t seed)
    : medium_(std::make_shared<Medium>(Medium{clock, RandomSource(seed)})) {}

// Ends already connected are affected too, but events in their inboxes keep their arrival times.
void MemoryNetwork::SetConditions(const Conditions& conditions) { medium_->conditions = conditions; }

std::unique_ptr<Transport> MemoryNetwork::Listen() {
  auto end = std::make_unique<End>(medium_, DisconnectCause::ServerClosed);
  medium_->listener = end.get();
  return end;
}

Dialer MemoryNetwork::MakeDialer(std::string address) const {
  return [medium = medium_, address = std::move(address)]() -> std::unique_ptr<Transport> {
    auto end = std::make_unique<End>(medium, DisconnectCause::ClientLeft);
    end->Dial(address);
    return end;
  };
}

}  // namespace platform::realtime
