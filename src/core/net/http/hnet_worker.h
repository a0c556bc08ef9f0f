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
  void OnUpdate() override;

 private:
  void SendNext();
  void SendRequest(const QueueClass& entry);
  platform::Routine Exchange(QueueClass entry, platform::HttpRequest request);
  void Deliver(const QueueClass& entry, const platform::HttpResponse& response);

  bool IsDirty = false;  ///< A request is in flight.
  std::deque<QueueClass> Queue;
  std::deque<QueueClass> QueueClassStorage;  ///< Entries already sent, emptied, for the next requests.
};

}  // namespace HttpNetworking
