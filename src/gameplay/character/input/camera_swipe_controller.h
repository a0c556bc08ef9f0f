#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/events/filters.h"
#include "core/events/typed_events.h"
#include "gameplay/character/input/joystick_input.h"
#include "platform/input/input.h"
#include "platform/ui/ui_rect.h"

namespace CharacterModule {

/// Divides the screen into rectangles that each turn the fingers on them into wired events: a look zone
/// feeds its drags to this source, a button zone sets another source while it is held. Every finger is
/// followed on its own, so one thumb steers while the other looks and jumps.
class CameraSwipeController : public JoystickInput {
 public:
  struct TouchInfo {
    explicit TouchInfo(platform::Vec2 start) : tempPoint(start), startInputPoint(start) {}
    /// Once the finger has gone far enough from where it landed on either axis, it drags until it lifts.
    bool CalculateDraging(platform::Vec2 position, platform::Vec2 dragMagnitude);

    platform::Vec2 delta;  ///< Since the last frame.
    bool isDragging = false;
    platform::Vec2 tempPoint;
    platform::Vec2 startInputPoint;
    platform::Vec2 startDelta;
  };

  struct InputZone {
    static void Describe(platform::Type<InputZone>& type);

    bool CheckZone(platform::Vec2 position) const;
    void Down(platform::Vec2 position, int finger);
    void Up(platform::Vec2 position, int finger);
    void Drag(platform::Vec2 delta, int finger);
    void Clear();
    void Unblock() const;

    std::string id;
    bool enabled = true;
    platform::Ref<platform::UiRect> zone;
    Utility::Vector2ZaltEvent onDown;
    Utility::Vector2ZaltEvent onUp;
    Utility::FilterVector2 dragFilter;
    Utility::Vector2ZaltEvent onDrag;
    float holdMagnitude = 0;  ///< A shorter step of a drag counts as holding still.
    platform::Event<> onHoldAfterDrag;
    /// While this zone is pressed, fingers that land on these do nothing there.
    std::vector<platform::Ref<platform::UiRect>> blockingZones;
    bool pressedDown = false;
    int lastTourch = -1;
  };

  static void Describe(platform::Type<CameraSwipeController>& type);

  /// "ID/true" or "ID/false".
  void SetZoneEnabled(const std::string& command);

  void OnUpdate() override;
  void OnDisable() override { ClearAll(); }

  platform::Vec2 dragMagnitude;  ///< Pixels from where a finger lands, per axis, after which it drags.
  std::vector<InputZone> inputZones;
  platform::Event<> onTouchesClean;

 private:
  void Add(const platform::Touch& touch);
  void Track(const platform::Touch& touch);
  void Drop(const platform::Touch& touch);
  void ClearAll();
  /// Zones hear commands from the last to the first.
  template <class Command>
  void Tell(Command command) {
    for (auto zone = inputZones.rbegin(); zone != inputZones.rend(); ++zone) command(*zone);
  }

  std::map<int, TouchInfo> touches_;
  bool isDirty_ = false;
};

}  // namespace CharacterModule
