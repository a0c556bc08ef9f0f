/*
 * Loads templates and materials by name and hands each to a callback, either before Load returns
 * or from a queue emptied at the start of a frame. Load picks the path, Later queues the work, and
 * Deliver does the lookup in both cases.
 */
#include "economy/wardrobe/resource_loader.h"

#include <deque>
#include <memory>

#include "core/log/debugger.h"
#include "platform/render/material.h"
#include "platform/scene/app.h"
#include "platform/scene/assets/resources.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/types/type.h"

namespace Customization {
namespace {

// Loads asked for in one frame complete at the start of the next, each on its own.
struct PendingLoads {
  PendingLoads() {
    platform::App::Current().Every(platform::Phase::Receive, [this] {
      std::deque<std::function<void()>> due;
      // A callback may ask for another load, which adds to work while this loop runs. Swapping
      // first leaves the deque being walked unchanged, and the new load waits for the next frame.
      due.swap(work);
      for (const auto& load : due) load();
    });
  }
  std::deque<std::function<void()>> work;
};

template <class T>
void Deliver(const std::string& id, const ResourceLoadRequest<T>& onSuccessLoad) {
  // The resource is held by a local in either branch, so the pointer is good only during the
  // callback; a receiver that needs the resource longer must copy it.
  if constexpr (std::is_same_v<T, platform::Template>) {
    const platform::Template found = platform::Template::Load(id);
    if (onSuccessLoad) onSuccessLoad(found ? &found : nullptr);
  } else {
    const std::shared_ptr<T> found = platform::Resources::Load<T>(id);
    if (onSuccessLoad) onSuccessLoad(found.get());
  }
}

}  // namespace

template <class T>
void ResourceLoader::Load(const std::string& id, ResourceLoadRequest<T> onSuccessLoad,
                          ResourceLoadRequest<T> /*onFailedLoad*/, bool async) {
  CustomDebugger::Debugger::Log("<ResourceLoader> [Load] " + id);
  if (async) {
    Later([id, onSuccessLoad = std::move(onSuccessLoad)] { Deliver<T>(id, onSuccessLoad); });
  } else {
    Deliver<T>(id, onSuccessLoad);
  }
}

void ResourceLoader::Later(std::function<void()> work) {
  platform::Slot<PendingLoads>().work.push_back(std::move(work));
}

// The body of Load is in this source file, so each T needs an instantiation here; a call with
// another T would compile but not link.
template void ResourceLoader::Load<platform::Template>(const std::string&,
                                                       ResourceLoadRequest<platform::Template>,
                                                       ResourceLoadRequest<platform::Template>, bool);
template void ResourceLoader::Load<platform::Material>(const std::string&,
                                                       ResourceLoadRequest<platform::Material>,
                                                       ResourceLoadRequest<platform::Material>, bool);

}  // namespace Customization
