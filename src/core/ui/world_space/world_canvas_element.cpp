#include "core/ui/world_space/world_canvas_element.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"

namespace UI::WorldSpace {
namespace {

// A label nearer the camera than this keeps the size on screen that it has here: a figure beside the
// camera would otherwise cover the view with its name.
constexpr float kFullSizeFrom = 8;

/// The scene's canvas for labels: the first in the world that is not a label's own.
platform::SceneObject* FindWorldCanvas() {
  for (platform::Canvas* canvas : platform::FindAll<platform::Canvas>()) {
    if (!canvas->OnScreen() && !canvas->Object().GetInParents<WorldCanvasUIElement>())
      return &canvas->Object();
  }
  return nullptr;
}

}  // namespace

VELTO_COMPONENT(WorldCanvasUIElement);
VELTO_COMPONENT(WorldCanvasElement);

void WorldCanvasUIElement::ParameterInfo::Describe(platform::Type<ParameterInfo>& type) {
  type.Field("id", &ParameterInfo::id)
      .Field("onStringUpdate", &ParameterInfo::onStringUpdate)
      .Field("onSpriteUpdate", &ParameterInfo::onSpriteUpdate);
}

void WorldCanvasUIElement::ParameterInfo::Update(const platform::Value& info) {
  cash = info;
  if (const auto* sprite = info.As<platform::Sprite>()) {
    onSpriteUpdate.Invoke(*sprite);
  } else if (const auto* text = info.As<std::string>()) {
    onStringUpdate.Invoke({*text});
  }
}

void WorldCanvasUIElement::Describe(platform::Type<WorldCanvasUIElement>& type) {
  type.Field("parameters", &WorldCanvasUIElement::parameters);
}

void WorldCanvasUIElement::UpdateData(const std::string& id, const platform::Value& info) {
  for (ParameterInfo& parameter : parameters) {
    if (parameter.id == id) return parameter.Update(info);
  }
}

void WorldCanvasElement::Describe(platform::Type<WorldCanvasElement>& type) {
  using Self = WorldCanvasElement;
  type.Field("UIPrefab", &Self::UIPrefab)
      .Field("EditingParametrId", &Self::EditingParametrId)
      .Method(
          "UpdateParameter", +[](Self& self, const std::string& text) { self.UpdateParameter(text); })
      .Method(
          "UpdateParameter",
          +[](Self& self, const platform::Sprite& sprite) { self.UpdateParameter(sprite); });
}

WorldCanvasUIElement* WorldCanvasElement::DisplayElement() {
  if (_displayElement) return _displayElement;
  if (!UIPrefab) {
    platform::LogError("<WorldCanvasElement> [DisplayElement] " + Object().Path() + " has no label to make");
    return nullptr;
  }
  // A scene without a canvas in the world keeps its labels at its root: each draws on a canvas of its own.
  if (!_worldCanvas) _worldCanvas = FindWorldCanvas();
  platform::SceneObject& label = UIPrefab.Instantiate(_worldCanvas.Get());
  _displayElement = label.Get<WorldCanvasUIElement>();
  _labelScale = label.LocalScale();
  label.SetPosition(Object().Position());
  // A label made while its element is hidden, as on a player's own figure, waits hidden too.
  label.SetActive(Object().ActiveInHierarchy());
  return _displayElement;
}

void WorldCanvasElement::UpdateParameter(const platform::Value& info) {
  if (WorldCanvasUIElement* label = DisplayElement()) label->UpdateData(EditingParametrId, info);
}

void WorldCanvasElement::OnLateUpdate() {
  WorldCanvasUIElement* label = _displayElement.Get();
  if (!label) return;
  platform::SceneObject& shown = label->Object();
  shown.SetPosition(Object().Position());
  const auto& activeCamera = platform::Slot<WorldSpaceHooks>().activeCamera;
  if (platform::SceneObject* camera = activeCamera ? activeCamera() : nullptr) {
    const platform::Vec3 toCamera = camera->Position() - shown.Position();
    const float distance = glm::length(toCamera);
    if (distance > 1e-4f) shown.SetRotation(platform::LookRotation(toCamera));
    shown.SetLocalScale(_labelScale * std::min(1.0f, distance / kFullSizeFrom));
  }
}

void WorldCanvasElement::OnEnable() {
  if (_displayElement) _displayElement->Object().SetActive(true);
}

void WorldCanvasElement::OnDisable() {
  if (_displayElement) _displayElement->Object().SetActive(false);
}

void WorldCanvasElement::OnDestroy() {
  if (_displayElement) _displayElement->Object().Destroy();
}

}  // namespace UI::WorldSpace
