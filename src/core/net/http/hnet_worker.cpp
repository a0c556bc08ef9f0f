#include "core/net/http/hnet_worker.h"

#include <fmt/core.h>

#include <vector>

#include "core/analytics/am_stratum.h"
#include "core/log/debugger.h"
#include "core/net/http/request_classes.h"
#include "platform/base/build_info.h"
#include "platform/base/names.h"
#include "platform/http/http_transport.h"
#include "platform/http/multipart.h"
#include "platform/http/server_address.h"
#include "platform/scene/app.h"

namespace HttpNetworking {
namespace {

using CustomDebugger::Debugger;

constexpr double kGetSeconds = 7, kPostSeconds = 15;

std::string TypeName(const hnet_Worker::QueueClass& entry) {
  return std::string(platform::EnumName(entry.RequestType));
}

/// None when the table has no row for the type, or asks for a Post of a type without a body.
std::optional<platform::HttpRequest> BuildRequest(const hnet_Worker::QueueClass& entry) {
  const hnet_Parameters& parameters = hnet_Main::ParametersAsset();
  const hnet_Parameters::RequestClass* row = parameters.Find(entry.RequestType);
  if (!row) return {};

  const std::string& base =
      parameters.ApiUrl.empty() ? platform::Slot<platform::ServerAddress>().url : parameters.ApiUrl;
  platform::HttpRequest request{.url = base + row->RequestPath,
                                .headers = {{"User-Agent", hnet_Worker::Agent()}},
                                .timeLimit = kGetSeconds};
  if (row->RequestMethod == hnet_Parameters::RequestMethods::Get) {
    Debugger::Log("<hnet_Worker> [SendRequest] Sending Get Type " + TypeName(entry));
    return request;
  }

  const auto body = RequestClasses::Builder(entry.RequestType, entry.Object);
  if (!body) return {};
  Debugger::Log(fmt::format("<hnet_Worker> [SendRequest] Sending Post Type {}: {}", TypeName(entry),
                            RequestClasses::WithSecretsMasked(*body).Dump()));
  platform::SetFormField(request, "s", body->Dump());
  request.timeLimit = kPostSeconds;
  return request;
}

/// Gives each worker a turn after the frame's last routines, so that what they queue there (a loading
/// step's start, for one) goes out in the same frame instead of the next one's end.
struct EndOfFramePump {
  std::vector<platform::Ref<hnet_Worker>> workers;

  EndOfFramePump() {
    platform::App::Current().Every(platform::Phase::Send, [this] {
      std::erase_if(workers, [](const platform::Ref<hnet_Worker>& worker) { return !worker; });
      for (const platform::Ref<hnet_Worker>& worker : workers) {
        if (worker->Running()) worker->SendNext(true);
      }
    });
  }
};

}  // namespace

std::string hnet_Worker::Agent() {
  return fmt::format("veltoclient/{} ({}; {}; {})", platform::BuildVersion(), "Linux", "Desktop", "PC");
}

void hnet_Worker::Request(QueueClass entry) {
  const bool reused = !QueueClassStorage.empty();
  if (reused) {
    Queue.push_back(std::move(QueueClassStorage.front()));
    QueueClassStorage.pop_front();
    Queue.back() = std::move(entry);
  } else {
    Queue.push_back(std::move(entry));
  }
  Debugger::Log("<hnet_Worker> [Request] Type " + TypeName(Queue.back()) + " add to queue as " +
                (reused ? "old" : "new") + " class");
}

void hnet_Worker::OnCreate() { platform::Slot<EndOfFramePump>().workers.emplace_back(this); }

// Called again as soon as an answer is in, so that a queue of requests to a near server costs a frame apiece
// rather than two.
void hnet_Worker::SendNext(bool atEndOfFrame) {
  if (IsDirty || Queue.empty()) return;
  const QueueClass entry = std::move(Queue.front());
  Queue.pop_front();
  QueueClassStorage.push_back({.RequestType = entry.RequestType});
  if (!entry.stillWanted || entry.stillWanted()) SendRequest(entry, atEndOfFrame);
}

void hnet_Worker::SendRequest(const QueueClass& entry, bool atEndOfFrame) {
  Debugger::Log("<hnet_Worker> [SendRequest] start request sending Type : " + TypeName(entry));
  if (auto request = BuildRequest(entry)) {
    IsDirty = true;
    StartRoutine(Exchange(entry, std::move(*request), atEndOfFrame));
    return;
  }
  const std::string problem = "<hnet_Worker> [Post] Can't Find Request Info For Type " + TypeName(entry);
  Debugger::Error(problem);
  AppQuellicStratum::am_Stratum::Error(problem);
}

platform::Routine hnet_Worker::Exchange(QueueClass entry, platform::HttpRequest request, bool atEndOfFrame) {
  if (!atEndOfFrame) co_await platform::EndOfFrame();
  const auto transport = platform::Service<platform::HttpTransport>();
  const auto transfer = transport ? transport->Start(std::move(request)) : nullptr;
  // What goes out at the very end of a frame is answered among a later frame's routines, as the rest is.
  if (atEndOfFrame) co_await platform::NextFrame();
  if (!transfer) {
    Deliver(entry, {.networkError = "This game was assembled without a network"});
    co_return;
  }
  while (!transfer->Poll()) co_await platform::NextFrame();
  Deliver(entry, transfer->Response());
}

void hnet_Worker::Deliver(const QueueClass& entry, const platform::HttpResponse& response) {
  IsDirty = false;
  hnet_Main::NoteServerAnswered(response.status != 0);
  const std::string outcome = TypeName(entry) + ": " + response.body;
  if (!response.Ok()) {
    Debugger::Error(response.ErrorText());
  } else if (IsErrorAnswer(response.body)) {
    // Only the caller knows whether it is one: a new player, who has no save yet, is none.
    Debugger::Warning("<hnet_Worker> [PostRequester] Request Error Type " + outcome);
  } else {
    Debugger::Log("<hnet_Worker> [PostRequester] Get Response Type " + outcome);
  }
  if (entry.Del) entry.Del(response.Ok() ? Reply(response.body) : std::nullopt);
  SendNext(false);
}

}  // namespace HttpNetworking
