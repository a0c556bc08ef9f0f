/*
 * Builds a strip of cells, slides it a step each frame and reports the drop in the middle cell
 * once it stops. Spin lays the strip out again and sets the velocity; OnUpdate moves and slows it
 * and calls SwapChilds at a cell boundary. That either recycles the back cell to the front with a
 * new drop or, when slow enough, stops and starts Reveal. Child order must match the order from
 * the entering side, since both the swap and the middle cell rely on it.
 */
#include "economy/cases/roulette_spinner.h"

#include <algorithm>
#include <cmath>

#include "economy/cases/roulette_logic.h"
#include "platform/scene/app.h"
#include "platform/scene/types/type.h"

namespace Marketplace::Roulette {

VELTO_COMPONENT(RouletteSpinner);

void RouletteSpinner::Describe(platform::Type<RouletteSpinner>& type) {
  type.Field("spinAxis", &RouletteSpinner::spinAxis)
      .Field("caseRaw", &RouletteSpinner::caseRaw)
      .Field("cellTemplate", &RouletteSpinner::cellTemplate)
      .Field("casesShownCount", &RouletteSpinner::casesShownCount)
      .Field("spinSpeed", &RouletteSpinner::spinSpeed)
      .Field("stopSpeed", &RouletteSpinner::stopSpeed)
      .Field("animateSpeed", &RouletteSpinner::animateSpeed)
      .Field("dropPanelShowDelay", &RouletteSpinner::dropPanelShowDelay)
      .Field("inputHandler", &RouletteSpinner::inputHandler)
      .Method("Spin", &RouletteSpinner::Spin);
}

void RouletteSpinner::Initialize(const std::string& BlockId, std::function<void()> RepeatSpin,
                                 std::function<void(const DropContainer&)> OnItemCalculated) {
  // The id is set before GenerateCases, because the draw for a cell uses it.
  blockId = BlockId;
  GenerateCases();
  repeatSpinAction = std::move(RepeatSpin);
  onItemCalculated = std::move(OnItemCalculated);
}

std::vector<platform::SceneObject*> RouletteSpinner::Cells() const {
  if (!caseRaw) return {};
  return caseRaw->Object().Children();
}

void RouletteSpinner::GenerateCaseBlockUI(platform::SceneObject& cell, bool savePreviousIfAllowed) {
  RouletteBlock* block = cell.Get<RouletteBlock>();
  if (!block) return;
  const std::optional<DropContainer> previous =
      savePreviousIfAllowed ? block->info : std::optional<DropContainer>();
  // A draw without a result leaves the cell as it was.
  if (const std::optional<DropContainer> drop = RouletteLogic::CountDrop(blockId, previous))
    block->Generate(*drop);
}

void RouletteSpinner::GenerateCases() {
  if (!caseRaw || casesShownCount < 1) return;
  // Taken once, because later calls find the strip where the last spin left it.
  if (!startTaken_) {
    startPosition = caseRaw->position;
    startTaken_ = true;
  }
  anchoreValue = 1.0f / static_cast<float>(casesShownCount);
  direction = spinSpeed > 0 ? 1 : -1;
  caseRaw->position = startPosition;
  platform::SceneObject& strip = caseRaw->Object();
  // One cell more than fits waits outside the window: 5 shown need 6, so a strip with 2 gets 4
  // more.
  const auto missing = static_cast<std::ptrdiff_t>(casesShownCount) + 1 - std::ssize(strip.Children());
  for (std::ptrdiff_t k = 0; k < missing && cellTemplate; ++k)
    GenerateCaseBlockUI(cellTemplate.Instantiate(&strip), false);
  if (!strip.Children().empty()) GenerateCaseBlockUI(*strip.Children().front(), false);

  const int axis = Axis();
  const float a = anchoreValue;
  const auto& cells = strip.Children();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    platform::UiRect& rect = platform::UiRect::Of(*cells[i]);
    const float at = static_cast<float>(i);
    // With 5 shown, a is 0.2. For a positive direction cell 0 spans -0.2 to 0, just outside the
    // window, and cell 5 spans 0.8 to 1; for a negative one they span 1 to 1.2 and 0 to 0.2.
    const float low = direction > 0 ? a * (at - 1) : 1 - a * at;
    platform::Vec2 min(0), max(1);
    min[axis] = low;
    max[axis] = low + a;
    rect.anchorMin = min;
    rect.anchorMax = max;
  }
  moovingChild = nullptr;
  lastMoovedChild = nullptr;
}

void RouletteSpinner::UpdateCaseList() {
  for (platform::SceneObject* cell : Cells()) GenerateCaseBlockUI(*cell, true);
}

void RouletteSpinner::Spin() {
  if (Spinning() || !caseRaw) return;
  SetInput(false);
  GenerateCases();
  blocksSwapped = 1;
  velocity = std::abs(spinSpeed);
}

void RouletteSpinner::SetInput(bool on) {
  if (inputHandler) inputHandler->interactable = on;
}

void RouletteSpinner::OnUpdate() {
  if (velocity <= 0 || !caseRaw) return;
  // With animateSpeed 1.5 and a frame of 0.02 s, a velocity of 60 falls to 58.2.
  if (velocity > animateSpeed)
    velocity *= 1 - std::clamp(static_cast<float>(platform::Time::Delta()) * animateSpeed, 0.0f, 1.0f);
  const auto cells = Cells();
  if (cells.empty()) return;
  if (!lastMoovedChild) lastMoovedChild = cells.front();
  if (!moovingChild) moovingChild = cells.back();
  const int axis = Axis();
  platform::Vec2 step(0);
  step[axis] = velocity * static_cast<float>(direction);
  caseRaw->position += step;
  const float cell = caseRaw->Size()[axis] / static_cast<float>(casesShownCount);
  if (cell <= 0) return;  // Not laid out yet.
  // Once slowing has ended, a stop speed set below that pace would let the strip run for ever.
  const float stopAt = std::max(stopSpeed, animateSpeed);
  // The position is not reset during a spin, so the boundary grows with the count: with cells of
  // 100 units, the first lies at 100 and the next at 200.
  if (std::abs(caseRaw->position[axis]) > cell * static_cast<float>(blocksSwapped))
    SwapChilds(velocity <= stopAt);
}

void RouletteSpinner::SwapChilds(bool stoped) {
  const auto cells = Cells();
  if (stoped) {
    velocity = 0;
    SetInput(true);
    // At a boundary cell 0 has slid fully in, so with 5 shown cells 0 to 4 fill the window and 5 /
    // 2 = 2 is the middle one.
    const std::size_t middle = static_cast<std::size_t>(casesShownCount / 2);
    const RouletteBlock* block = middle < cells.size() ? cells[middle]->Get<RouletteBlock>() : nullptr;
    if (block && block->info) {
      StartRoutine(Reveal(*block->info));
    } else {
      OnSpinFailed();
    }
    return;
  }
  if (!moovingChild || !lastMoovedChild) return;
  const int axis = Axis();
  const int other = 1 - axis;
  const platform::UiRect& last = platform::UiRect::Of(*lastMoovedChild);
  platform::UiRect& moving = platform::UiRect::Of(*moovingChild);
  const float a = anchoreValue;
  // The back cell goes just ahead of the front one: beside a front cell at -0.2 to 0 it gets -0.4
  // to -0.2.
  if (direction > 0) {
    platform::Vec2 low = last.anchorMin;
    low[axis] -= a;
    platform::Vec2 high;
    high[axis] = last.anchorMin[axis];
    high[other] = last.anchorMax[other];
    moving.anchorMin = low;
    moving.anchorMax = high;
  } else {
    platform::Vec2 high = last.anchorMax;
    high[axis] += a;
    platform::Vec2 low;
    low[axis] = last.anchorMax[axis];
    low[other] = last.anchorMin[other];
    moving.anchorMin = low;
    moving.anchorMax = high;
  }
  // As the first child it becomes the front cell that OnUpdate picks next, now that both pointers
  // are cleared below.
  moovingChild->SetSiblingIndex(0);
  GenerateCaseBlockUI(*moovingChild, false);
  ++blocksSwapped;
  moovingChild = nullptr;
  lastMoovedChild = nullptr;
}

// Keeps Spinning() true through the delay, when velocity is already 0 and the control is on again.
// The flag is cleared before SetDrop so that an override can call Spin. The drop is a copy, as a
// coroutine must not rely on a reference into a cell across the wait.
platform::Routine RouletteSpinner::Reveal(DropContainer drop) {
  revealing_ = true;
  co_await platform::Seconds(dropPanelShowDelay);
  revealing_ = false;
  SetDrop(drop);
}

void RouletteSpinner::TakeItem(const DropContainer& item) {
  UpdateCaseList();
  if (onItemCalculated) onItemCalculated(item);
}

}  // namespace Marketplace::Roulette
