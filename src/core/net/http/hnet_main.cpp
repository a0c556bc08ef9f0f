/*
 * Queues backend requests on one worker, made at the first `Send`, and turns reply texts into
 * JSON. The worker and the outcome of the last exchange share one slot; the worker reports that
 * outcome through `NoteServerAnswered`.
 */
#include "core/net/http/hnet_main.h"

#include "core/net/http/hnet_worker.h"
#include "platform/base/text.h"
#include "platform/scene/types/type.h"

namespace HttpNetworking {
namespace {

struct WorkerSlot {
  platform::Ref<hnet_Worker> WorkerObject;
  std::optional<bool> serverAnswered;
};

hnet_Worker& CreateWorker() {
  platform::SceneObject& object = platform::SceneObject::Create("hnet_Worker");
  object.KeepAcrossScenes();
  return object.Add<hnet_Worker>();
}

}  // namespace

bool IsErrorAnswer(const std::string& reply) { return platform::Contains(reply, "error code"); }

platform::Json ReplyJson(const Reply& reply) {
  // A failed request and a body that does not parse both end as null, so the result alone does not
  // tell them apart.
  if (!reply) return {};
  return platform::Json::Parse(platform::WithoutByteOrderMark(*reply)).value_or(platform::Json());
}

void hnet_Main::Send(RequestTypes RequestType, ResponseDelegate Del, platform::Json Object,
                     std::function<bool()> stillWanted) {
  platform::Ref<hnet_Worker>& worker = platform::Slot<WorkerSlot>().WorkerObject;
  // The `Ref` tests false before the first request and also once its worker is gone; what was
  // still queued on a lost worker is lost with it.
  if (!worker) worker = &CreateWorker();
  worker->Request({RequestType, std::move(Del), std::move(Object), std::move(stillWanted)});
}

std::optional<bool> hnet_Main::ServerAnswered() { return platform::Slot<WorkerSlot>().serverAnswered; }
void hnet_Main::NoteServerAnswered(bool answered) { platform::Slot<WorkerSlot>().serverAnswered = answered; }

const hnet_Parameters& hnet_Main::ParametersAsset() {
  return *platform::Resources::Require<hnet_Parameters>("HttpNetworking/ParametersAsset");
}

}  // namespace HttpNetworking
