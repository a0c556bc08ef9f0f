#pragma once

#include <optional>

#include "platform/scene/scene_object.h"
#include "platform/ui/placement.h"

namespace platform {

/// Which axes of a rectangle take the size of what it shows.
enum class Fit { none, width, height, both };

/// The rectangle of an object on a canvas, held by anchors in its parent's; y points up. Without one, an
/// object fills its parent. The object's scale and its turn about z apply around the pivot.
class UiRect : public Component {
 public:
  static void Describe(Type<UiRect>& type);
  static UiRect& Of(SceneObject& object);  ///< Adds one when there is none.

  Vec2 anchorMin{0};
  Vec2 anchorMax{1};
  Vec2 pivot{0.5f};
  Vec2 position;  ///< Of the pivot, from where the anchors put it.
  Vec2 size;      ///< Added to the distance between the anchors.
  Vec4 margin;    ///< Left, top, right, bottom; counts on an axis whose anchors are apart.
  Fit fit = Fit::none;
  float grow = 0;         ///< Its share of the room that a row or column has left over.
  bool floating = false;  ///< A row, column or grid leaves it to its anchors.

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

 private:
  Rect BoxOf(Vec2 extent) const { return {-extent * pivot, extent}; }

  std::optional<Rect> driven_;
  bool anchored_ = false;
};

}  // namespace platform
