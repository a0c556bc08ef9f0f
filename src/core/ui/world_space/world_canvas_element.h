#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/events/typed_events.h"
#include "platform/base/value.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace UI::WorldSpace {

/// Where labels turn to. The camera system fills it when the game is put together.
struct WorldSpaceHooks {
  std::function<platform::SceneObject*()> activeCamera;
};

/// A label that floats in the world: it hands each value that it is given, by id, to the wires that show it.
class WorldCanvasUIElement : public platform::Component {
 public:
  struct ParameterInfo {
    static void Describe(platform::Type<ParameterInfo>& type);
    /// Keeps the value; a text goes to `onStringUpdate` and a picture to `onSpriteUpdate`, anything else
    /// nowhere.
    void Update(const platform::Value& info);

    std::string id;
    Utility::StringZaltEventFormatedGroup onStringUpdate;
    Utility::SpriteZaltEvent onSpriteUpdate;
    platform::Value cash;
  };

  static void Describe(platform::Type<WorldCanvasUIElement>& type);
  /// The first parameter of exactly that id takes the value.
  void UpdateData(const std::string& id, const platform::Value& info);

  std::vector<ParameterInfo> parameters;
};

/// Puts a label over its object: made on first use under the scene's world canvas, kept at the object's
/// place and turned to the camera every frame, shown only while the object is, and removed with it. Near
/// the camera it shrinks, so that on screen it is never larger than eight metres away.
class WorldCanvasElement : public platform::Component {
 public:
  static void Describe(platform::Type<WorldCanvasElement>& type);

  WorldCanvasUIElement* DisplayElement();
  void UpdateParameter(const platform::Value& info);

  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  platform::Template UIPrefab;
  std::string EditingParametrId;

 private:
  platform::Ref<platform::SceneObject> _worldCanvas;
  platform::Ref<WorldCanvasUIElement> _displayElement;
  platform::Vec3 _labelScale{1};  ///< As the label was made.
};

}  // namespace UI::WorldSpace
