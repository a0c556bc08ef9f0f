#pragma once

#include <optional>

#include "platform/scene/scene_object.h"
#include "platform/scene/types/watched.h"
#include "platform/ui/placement.h"

namespace platform {

/// Tells the screen that shows the component's object that what it lays out, or where it catches touches,
/// has changed. An object on no screen yet tells every screen.
void MarkUiChanged(const Component& component);

/// Which axes of a rectangle take the size of what it shows.
enum class Fit { none, width, height, both };

/// The rectangle of an object on a canvas, held by anchors in its parent's; y points up. Without one, an
/// object fills its parent. The object's scale and its turn about z apply around the pivot.
class UiRect : public Component {
 public:
  static void Describe(Type<UiRect>& type);
  static UiRect& Of(SceneObject& object);  ///< Adds one when there is none.

  Watched<Vec2> anchorMin{this, Vec2(0)};
  Watched<Vec2> anchorMax{this, Vec2(1)};
  Watched<Vec2> pivot{this, Vec2(0.5f)};
  Watched<Vec2> position{this};  ///< Of the pivot, from where the anchors put it.
  Watched<Vec2> size{this};      ///< Added to the distance between the anchors.
  Watched<Vec4> margin{this};    ///< Left, top, right, bottom; counts on an axis whose anchors are apart.
  Watched<Fit> fit{this, Fit::none};
  Watched<float> grow{this, 0};         ///< Its share of the room that a row or column has left over.
  Watched<bool> floating{this, false};  ///< A row, column or grid leaves it to its anchors.

  /// Sets anchors and pivot: "center", "top", "top-left" and so on for a point; "top-edge", "left-edge" and
  /// so on, "horizontal" and "vertical" for a line; "fill".
  void SetAnchor(std::string_view name);
  void SetAnchor(Vec2 point) { anchorMin = anchorMax = point; }

  Vec2 Size() const;
  Rect Box() const { return BoxOf(Size()); }  ///< Around the pivot.
  Placement Placed() const;
  Rect ScreenRect() const;

  // For layouts.
  float WantedWidth() const;
  float WantedHeight(float width) const;
  void Drive(const Rect& inParent) { driven_ = inParent; }  ///< From the parent's bottom left.
  void Release() { driven_.reset(); }
  void FitToContent(Vec2 parentSize);
  Rect InParent(Vec2 parentSize) const;
  Placement PlacedIn(const Placement& parent) const;

  void OnEnable() override;
  void OnDisable() override { MarkUiChanged(*this); }
  void OnFieldChanged() override { MarkUiChanged(*this); }

 private:
  Rect BoxOf(Vec2 extent) const { return {-extent * pivot, extent}; }

  std::optional<Rect> driven_;
  bool anchored_ = false;
};

}  // namespace platform
