/*
 * Makes panels from templates found by path and puts them under the message canvas, while each
 * loader remembers the last panel that it opened for itself.
 */
#include "core/ui/windows/ui_panel_loader.h"

#include "core/ui/messages/message_manager.h"
#include "core/ui/template_cache.h"
#include "platform/scene/types/type.h"

namespace Utility {
namespace {

// Kept in a slot, since the static `Load` has no loader to hold the cache.
struct LoadedResources {
  core::TemplateCache loadedResources;
};

}  // namespace

VELTO_COMPONENT(UIPanelLoader);

void UIPanelLoader::Describe(platform::Type<UIPanelLoader>& type) {
  type.Field("panelPath", &UIPanelLoader::panelPath)
      .Method("Load", &UIPanelLoader::LoadOwn)
      .Method("Close", &UIPanelLoader::Close);
}

platform::SceneObject* UIPanelLoader::Load(const std::string& path) {
  const platform::Template* panel = platform::Slot<LoadedResources>().loadedResources.Find(path);
  platform::SceneObject* canvas = UI::Messages::MessageManager::MesCanvas();
  return panel && canvas ? &panel->Instantiate(canvas) : nullptr;
}

void UIPanelLoader::LoadOwn() {
  // A panel that is already doomed does not block a new one. After a failed load `opened_` is
  // empty, so the next call tries again.
  if (opened_ && !opened_->Doomed()) return;
  opened_ = Load(panelPath);
}

}  // namespace Utility
