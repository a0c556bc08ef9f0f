/*
 * Event and Error append labelled records to one shared queue, and OnUpdate hands them from its
 * front to the analytics client, at most one per SendingTimer interval. OnStart asks the client to
 * activate; until its callback sets Activated, records only pile up in order.
 */
#include "core/analytics/am_stratum.h"

#include <algorithm>

#include "platform/scene/types/type.h"
#include "platform/services/analytics_client.h"

namespace AppQuellicStratum {
namespace {

std::string TextOr(std::string text, const char* fallback) {
  return text.empty() ? fallback : std::move(text);
}

}  // namespace

VELTO_COMPONENT(am_Stratum);

void am_Stratum::Describe(platform::Type<am_Stratum>& type) {
  type.Field("SendingTimer", &am_Stratum::SendingTimer);
}

std::deque<am_Stratum::EventClass>& am_Stratum::Queue() { return platform::Slot<std::deque<EventClass>>(); }

void am_Stratum::Event(std::string l1, std::string l2, std::string l3) {
  Queue().push_back(
      {std::move(l1), Types::Event, {{TextOr(std::move(l2), "event"), TextOr(std::move(l3), "event")}}});
}

void am_Stratum::Error(std::string condition, std::string error) {
  EventClass report{TextOr(std::move(condition), "Unknown custom error"),
                    Types::Error,
                    {{"error", TextOr(std::move(error), "No Info")}}};
  // Equality covers label, type and dictionary, and only waiting records are compared, so the same
  // error can be queued again once sent.
  if (std::find(Queue().begin(), Queue().end(), report) == Queue().end())
    Queue().push_back(std::move(report));
}

void am_Stratum::OnStart() {
  Object().KeepAcrossScenes();
  untilNextSend_ = SendingTimer;
  if (const auto& client = platform::Service<platform::AnalyticsClient>()) {
    // The callback may come after this component has gone, hence the checked Ref.
    client->Activate([self = platform::Ref(this)] {
      if (self) self->QuellicActivated();
    });
  }
}

void am_Stratum::OnUpdate() {
  SendingQueue();
  untilNextSend_ -= platform::Time::Delta();
}

void am_Stratum::SendingQueue() {
  const auto& client = platform::Service<platform::AnalyticsClient>();
  if (!client || !Activated || untilNextSend_ > 0) return;
  // The interval restarts even when nothing is waiting, so a record queued just afterwards waits
  // for up to a whole SendingTimer.
  untilNextSend_ = SendingTimer;
  if (Queue().empty()) return;

  const EventClass record = std::move(Queue().front());
  Queue().pop_front();
  if (record.Label.empty()) return;
  if (record.Type == Types::Error) {
    // `at` relies on Error() having filled the "error" key.
    client->ReportError(record.Label, record.EventDic.at("error"));
  } else {
    client->ReportEvent(record.Label, record.EventDic);
  }
}

}  // namespace AppQuellicStratum
