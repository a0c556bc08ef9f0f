/*
 * Decorates another transport: Poll copies arriving packets into one list and Send copies leaving
 * packets into another, while the inner transport does the real work.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/realtime/transport/transport.h"

namespace fuzz {

/// Passes everything through, and notes down what is sent and received, so that seeds are real messages.
class RecordingTransport : public platform::realtime::Transport {
 public:
  RecordingTransport(std::unique_ptr<Transport> inner, std::vector<std::string>& sent,
                     std::vector<std::string>& received)
      : inner_(std::move(inner)), sent_(sent), received_(received) {}

  std::optional<platform::realtime::TransportEvent> Poll() override {
    auto event = inner_->Poll();
    // Other kinds of event pass by without a note, so this list holds packets alone.
    if (event && event->kind == platform::realtime::TransportEvent::Kind::Received)
      received_.push_back(event->packet);
    return event;
  }
  void Send(platform::realtime::PeerId peer, std::string_view packet,
            platform::realtime::Delivery delivery) override {
    sent_.emplace_back(packet);
    inner_->Send(peer, packet, delivery);
  }
  void Flush() override { inner_->Flush(); }
  void Close(platform::realtime::PeerId peer, platform::realtime::DisconnectCause cause) override {
    inner_->Close(peer, cause);
  }

 private:
  std::unique_ptr<Transport> inner_;
  // Both lists belong to the caller and must live for as long as Poll or Send may be called.
  std::vector<std::string>& sent_;
  std::vector<std::string>& received_;
};

}  // namespace fuzz
