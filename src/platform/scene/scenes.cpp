/*
 * Queues requests for scenes and carries them out in LoadRequested. A scene is expanded and built
 * first; if it is to stand alone, the previous one is then destroyed, and only after that is the
 * new one woken.
 */
#include "platform/scene/scenes.h"

#include "platform/scene/assets/expansion.h"
#include "platform/scene/assets/object_builder.h"
#include "platform/scene/assets/resources.h"
#include "platform/scene/world.h"

namespace platform {

void Scenes::Load(std::string name, Done done) {
  Slot<Scenes>().requests_.push_back({std::move(name), true, std::move(done)});
}

void Scenes::Add(std::string name, Done done) {
  Slot<Scenes>().requests_.push_back({std::move(name), false, std::move(done)});
}

bool Scenes::Exists(std::string_view name) {
  const Document* document = Resources::Find(name);
  return document && document->json.Find("objects");
}

const std::string& Scenes::Current() { return Slot<Scenes>().current_; }
Event<std::string>& Scenes::Loaded() { return Slot<Scenes>().loaded_; }

void Scenes::LoadRequested() {
  if (requests_.empty()) return;
  // The queue is emptied first, so a scene requested by a callback waits for the next call.
  for (const Request& request : std::exchange(requests_, {})) {
    bool loaded = false;
    Guarded("scene \"" + request.name + "\"", [&] {
      Carry(request);
      loaded = true;
    });
    if (request.done) Guarded("scene \"" + request.name + "\"", [&] { request.done(loaded); });
  }
}

void Scenes::Carry(const Request& request) {
  if (!Exists(request.name)) throw ReadError("there is no such scene");
  const Document& document = *Resources::Find(request.name);
  World& world = Slot<World>();
  // A copy, taken before the builder adds new roots, so that only old ones are doomed.
  const std::vector<SceneObject*> previous = world.Roots();

  // If expanding or building throws, nothing of the previous scene has been doomed yet and
  // `current_` still names it.
  const auto expanded = std::make_shared<const Json::Array>(ExpandScene(document));
  ObjectBuilder builder(document.file, *expanded, nullptr, expanded);
  if (request.alone) {
    world.DoomAllButKept(previous);
    world.DestroyDoomed();
    current_ = request.name;
  }
  builder.Wake();
  loaded_.Invoke(request.name);
}

}  // namespace platform
