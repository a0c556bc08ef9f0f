#pragma once

#include <deque>
#include <functional>
#include <string>

#include "core/net/http/hnet_main.h"
#include "platform/http/http_message.h"
#include "platform/scene/component.h"

namespace HttpNetworking {

/// Works through the queue of `hnet_Main`, one request at a time.
class hnet_Worker : public platform::Component {
 public:
  struct QueueClass {
    RequestTypes RequestType;
    hnet_Main::ResponseDelegate Del;
    platform::Json Object;
    std::function<bool()> stillWanted;
  };

  static std::string Agent();

  void Request(QueueClass entry);
  void OnCreate() override;
  void OnUpdate() override { SendNext(false); }
  /// Sends the first queued request when none is in flight. At the frame's very end, after the routines
  /// that wait for it, it goes out at once.
  void SendNext(bool atEndOfFrame);

 private:
  void SendRequest(const QueueClass& entry, bool atEndOfFrame);
  platform::Routine Exchange(QueueClass entry, platform::HttpRequest request, bool atEndOfFrame);
  void Deliver(const QueueClass& entry, const platform::HttpResponse& response);

  bool IsDirty = false;  ///< A request is in flight.
  std::deque<QueueClass> Queue;
  std::deque<QueueClass> QueueClassStorage;  ///< Entries already sent, emptied, for the next requests.
};

}  // namespace HttpNetworking
