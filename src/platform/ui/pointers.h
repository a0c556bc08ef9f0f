#pragma once

#include <map>

#include "platform/input/input.h"
#include "platform/scene/scene_object.h"

namespace platform {

/// A finger on a canvas. Positions are in pixels; `UiRect::Placed().ToLocal` turns them into units.
struct Pointer {
  int finger = 0;
  Vec2 pressPosition;
  Vec2 position;
  Vec2 delta;
};

/// For a component that reacts to presses on its object or those below it; the nearest ones get them.
class PressListener {
 public:
  virtual ~PressListener() = default;
  virtual void OnPress(const Pointer&) {}
  virtual void OnRelease(const Pointer&) {}  ///< Also when a drag further up takes the finger away.
  virtual void OnClick(const Pointer&) {}
};

/// The same for drags and the wheel.
class DragListener {
 public:
  virtual ~DragListener() = default;
  virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }  ///< Else it goes further up.
  virtual void OnDragStart(const Pointer&) {}
  virtual void OnDrag(const Pointer&) {}
  virtual void OnDragEnd(const Pointer&) {}
  virtual void OnWheel(Vec2 /*notches*/) {}
};

/// Hands touches to the listeners of the canvases on the screen.
class Pointers {
 public:
  struct Hit {
    SceneObject* object = nullptr;
    bool interactable = false;
  };

  /// The frontmost object that catches a touch at that pixel.
  static Hit At(Vec2 pixel);

  Pointers();

 private:
  struct Contact {
    Pointer pointer;
    Ref<SceneObject> hit;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
  };

  void Dispatch();
  void Press(const Touch& touch);
  static void Move(Contact& contact);
  static void Lift(const Contact& contact, bool cancelled);

  std::map<int, Contact> contacts_;
};

}  // namespace platform
