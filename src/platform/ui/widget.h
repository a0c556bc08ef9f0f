#pragma once

#include "platform/ui/ui_rect.h"

namespace platform {

/// A component that takes part in a canvas: it is measured, lays out, draws or catches touches.
class Widget : public Component {
 public:
  UiRect& Area() const { return UiRect::Of(Object()); }

  virtual float ContentWidth() const { return 0; }
  virtual float ContentHeight(float /*width*/) const { return 0; }
  /// It has nothing to show, so a row or column leaves no room for it.
  virtual bool Blank() const { return false; }
  /// Once a frame, parents first, when the object's own size is known.
  virtual void Arrange(Vec2 /*size*/) {}

  /// Changes what this object and those below it inherit.
  virtual void Restyle(Placement& /*placement*/) const {}
  virtual void Draw(const Placement& /*placement*/, DrawList& /*list*/) const {}
  /// A touch on the rectangle goes to this object's listeners, or those above it, and not to what is behind.
  virtual bool CatchesTouches() const { return false; }

  // A widget that comes or goes changes what its screen lays out and where it catches touches.
  void OnEnable() override { MarkUiChanged(*this); }
  void OnDisable() override { MarkUiChanged(*this); }
  void OnFieldChanged() override { MarkUiChanged(*this); }
};

/// Over the enabled ones.
template <class Visit>
void ForEachWidget(const SceneObject& object, Visit visit) {
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    Component& component = *object.Components()[i];
    if (!IsKind<Widget>(object.ComponentKinds()[i], component)) continue;
    Widget& widget = *CastKnown<Widget>(&component);
    if (widget.Enabled()) visit(widget);
  }
}

}  // namespace platform
