#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace Utility {

/// Opens a panel template on the message canvas, where it stays above the screens.
class UIPanelLoader : public platform::Component {
 public:
  static void Describe(platform::Type<UIPanelLoader>& type);

  /// None when there is no such template or no message canvas.
  static platform::SceneObject* Load(const std::string& path);
  /// A panel of its own that is still open is not opened again, as when a path names its section twice.
  void LoadOwn();
  void Close() { Object().Destroy(); }

  std::string panelPath;

 private:
  platform::Ref<platform::SceneObject> opened_;
};

}  // namespace Utility
