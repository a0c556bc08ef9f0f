#include "economy/cases/case_opening.h"

#include "core/log/debugger.h"
#include "core/ui/windows/ui_panel_loader.h"
#include "economy/cases/qz_roulete_ui.h"
#include "economy/cases/roulette_logic.h"
#include "economy/inventory/customization_main.h"
#include "platform/scene/app.h"

namespace Marketplace::Roulette {
namespace {

struct OpenPanelSlot {
  platform::Ref<QZRouleteUI> panel;
};

}  // namespace

QZRouleteUI* CaseOpening::OpenPanel() {
  platform::Ref<QZRouleteUI>& panel = platform::Slot<OpenPanelSlot>().panel;
  if (panel && !panel->Object().Doomed()) return panel;
  panel = nullptr;
  if (platform::SceneObject* made = Utility::UIPanelLoader::Load("CaseOpenPanel")) {
    panel = made->GetBelow<QZRouleteUI>(true);
    if (!panel) made->Destroy();
  }
  return panel;
}

void CaseOpening::OpenCase(const std::string& id, std::function<void()> onItem) {
  using Customization::CustomizationMain;
  if (CustomizationMain::ItemCount(id) <= 0) return;
  if (!RouletteLogic::CountDrop(id, std::nullopt)) {
    return CustomDebugger::Debugger::Error("<CaseOpening> [OpenCase] " + id + " has nothing to draw");
  }
  QZRouleteUI* panel = OpenPanel();
  if (!panel) return CustomDebugger::Debugger::Error("<CaseOpening> [OpenCase] there is no CaseOpenPanel");
  // A panel holds one case at a time, from its opening to its reward. The case stays owned until the
  // strip stops: it is taken in the same write that grants its drop.
  if (!panel->blockId.empty()) return;
  panel->Initialize(
      id, [id, onItem] { OpenCase(id, onItem); },
      [onItem](const DropContainer&) {
        if (const auto& refresh = platform::Slot<Customization::CustomizationScreenHooks>().refresh)
          refresh(true);
        if (onItem) onItem();
      });
}

}  // namespace Marketplace::Roulette
