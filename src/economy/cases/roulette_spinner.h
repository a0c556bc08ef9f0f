#pragma once

#include <functional>
#include <optional>
#include <string>

#include "economy/cases/roulette_block.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/routine.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/ui_rect.h"

namespace Marketplace::Roulette {

/// The roulette strip: cells that each show a drop of the case slide through a window, slow down and stop,
/// and the drop in the middle cell is the result. Nothing is chosen in advance: every cell draws its drop
/// when it is filled. The spin control is off while the strip moves.
class RouletteSpinner : public platform::Component {
 public:
  enum class AxisEnum { horizontal, vertical };

  static void Describe(platform::Type<RouletteSpinner>& type);

  void Initialize(const std::string& BlockId, std::function<void()> RepeatSpin,
                  std::function<void(const DropContainer&)> OnItemCalculated);
  /// Ignored while the strip moves or shows its result.
  void Spin();

  void GenerateCases();
  void UpdateCaseList();
  void GenerateCaseBlockUI(platform::SceneObject& cell, bool savePreviousIfAllowed);
  void SwapChilds(bool stoped);

  virtual void OnSpinFailed() {}
  /// Redraws every cell and hands the item on.
  virtual void TakeItem(const DropContainer& item);
  virtual void SetDrop(const DropContainer& /*drop*/) {}

  bool Spinning() const { return velocity > 0 || revealing_; }

  void OnUpdate() override;

  AxisEnum spinAxis = AxisEnum::horizontal;
  platform::Ref<platform::UiRect> caseRaw;  ///< The strip; its children are the cells.
  platform::Template cellTemplate;          ///< What a new cell is made from.
  int casesShownCount = 5;                  ///< Cells that fit in the window.
  float spinSpeed = 60;                     ///< Canvas units a frame at the start; the sign is the direction.
  float stopSpeed = 4;                      ///< At or below it the strip stops at the next cell boundary.
  float animateSpeed = 1.5f;                ///< How fast it slows, per second, and the speed it slows to.
  float dropPanelShowDelay = 0.8f;          ///< Seconds between the stop and the result.
  platform::Ref<platform::Control> inputHandler;  ///< The spin control, off while the strip moves.

  platform::Ref<platform::SceneObject> moovingChild;
  platform::Ref<platform::SceneObject> lastMoovedChild;
  platform::Vec2 startPosition;  ///< Of the strip before it first moved; every spin starts there.
  float velocity = 0;
  float anchoreValue = 0;
  int direction = 1;
  int blocksSwapped = 1;
  std::string blockId;
  std::function<void()> repeatSpinAction;
  std::function<void(const DropContainer&)> onItemCalculated;

 protected:
  std::vector<platform::SceneObject*> Cells() const;

 private:
  platform::Routine Reveal(DropContainer drop);
  int Axis() const { return spinAxis == AxisEnum::horizontal ? 0 : 1; }
  void SetInput(bool on);

  bool revealing_ = false;
  bool startTaken_ = false;
};

}  // namespace Marketplace::Roulette
