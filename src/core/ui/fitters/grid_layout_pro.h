#pragma once

#include "core/ui/fitters/rect_changes_listener.h"
#include "platform/ui/layout/grid_layout.h"

namespace Utility {

/// Sizes the cells and spacing of the grid on its object so that a given number of columns and rows fill an
/// area, and can size a frame to the grid's content. It refreshes when its rectangle changes and when a
/// child is switched on or off.
class GridLayoutPro : public RectChangesListenerBase {
 public:
  enum class Gridsizeaxis { horizontal, vertical, all };
  /// `automatic` takes whichever free space there is.
  enum class Autosp { horizontal, vertical, none, automatic };
  /// One flag per axis.
  struct AxisFlags {
    static void Describe(platform::Type<AxisFlags>& type);
    bool x = false;
    bool y = false;
  };

  static void Describe(platform::Type<GridLayoutPro>& type);

  void Refresh();
  void RefreshChildCount() { childCount = ActiveChildCount(); }
  int ActiveChildCount() const;

  void OnStart() override { Refresh(); }
  void OnUpdate() override;
  void OnRectUpdated(const std::string& /*changeType*/) override { Refresh(); }

  bool isactive = true;
  platform::Ref<platform::UiRect> cotrlollerTarget;
  platform::Ref<platform::UiRect> autoscaleTarget;
  platform::Ref<platform::UiRect> maxScaleTarget;
  platform::Vec2i minCount{1, 1};
  platform::Vec2 constraints{1, 1};
  platform::Vec2 spacing{0};
  Gridsizeaxis GridsizeAxis = Gridsizeaxis::all;
  Autosp AutoSpacing = Autosp::none;
  bool saveproportions = false;
  float proportionval = 1;
  AxisFlags outspacing{false, false};  ///< Half of the free space goes outside the outer cells.
  AxisFlags inspacing{true, true};     ///< The free space goes between the cells.
  int childCount = 0;

 private:
  platform::GridLayout* Grid();
  platform::Ref<platform::GridLayout> _targetGrid;
};

}  // namespace Utility
