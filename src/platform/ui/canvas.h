#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <tuple>

#include "platform/ui/widget.h"

namespace platform {

/// The root of a screen, or of a sign in the world. Later children are drawn over earlier ones.
class Canvas : public Component {
 public:
  static void Describe(Type<Canvas>& type);

  int order = 0;  ///< A higher one is in front.
  /// On the screen, units are scaled so that this just fits; the longer axis gets what is left over.
  Vec2 size{1280, 720};
  /// Above 0 the canvas lies in the world, this many world units to one of its own, and is read looking
  /// along its object's forward axis.
  float worldScale = 0;

  bool OnScreen() const { return worldScale <= 0; }
  float ScaleFactor() const;  ///< Pixels to a unit.
  Vec2 Size() const;
  Placement Placed() const;

  /// Brings layouts up to date, which otherwise happens late in a frame after a change.
  void LayOut();
  void LayOutAfterChanges();
  /// Counts the changes to what it lays out and to where it catches touches; see `MarkUiChanged`.
  std::uint64_t Changes() const { return changes_; }
  void MarkChanged() { ++changes_; }
  /// Over its enabled widgets on active objects, from back to front.
  void Visit(const std::function<void(Widget&, const Placement&)>& visit) const;

  /// The running canvases, from back to front.
  static std::vector<Canvas*> All();
  /// The widgets of all canvases on the screen, from back to front.
  static void VisitScreen(const std::function<void(Widget&, const Placement&)>& visit);

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::uint64_t changes_ = 0;
  std::optional<std::tuple<std::uint64_t, std::uint64_t, Vec2i>> laidOutFor_;  ///< Its own, every screen's.
};

/// Everything that the canvases of the current app show.
std::vector<DrawList> DrawCanvases();

}  // namespace platform
