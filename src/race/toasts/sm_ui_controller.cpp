/*
 * Shows toast texts in a fixed set of text slots that move between a free list and a shown list.
 * sm_UIMain keeps the current panel in one shared place; registering a panel also starts the
 * listeners of sm_Main, and dropping it stops them. ShowMessage fills a free slot or queues the
 * text, OnUpdate retries the queue, and sm_UIMessageController counts down and hands its slot back
 * through DeactivateMessage.
 */
#include "race/toasts/sm_ui_controller.h"

#include <algorithm>

#include "platform/scene/app.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "platform/ui/text.h"
#include "race/toasts/sm_main.h"

namespace SmallMessages::UI {
namespace {

struct ToastPanel {
  platform::Ref<sm_UIController> controller;
};

}  // namespace

VELTO_COMPONENT(sm_UIController);
VELTO_COMPONENT(sm_UIMessageController);

void sm_UIController::Describe(platform::Type<sm_UIController>& type) {
  type.Field("MessageGOList", &sm_UIController::MessageGOList);
}

void sm_UIController::OnStart() {
  sm_UIMain::Init(*this);
  for (const platform::Ref<platform::Text>& slot : MessageGOList) {
    if (!slot) continue;
    InnactiveMessages.push_back(slot);
    slot->Object().SetActive(false);
  }
}

void sm_UIController::OnUpdate() {
  // The front text is removed only once it is shown, so it keeps its place while the pool is full.
  // Passing true stops ShowMessage from queueing it a second time.
  if (!Queue.empty() && ShowMessage(Queue.front(), true)) Queue.pop_front();
}

void sm_UIController::OnDestroy() {
  // If another panel has registered in the meantime, this one must not unregister it or stop its
  // listeners.
  if (sm_UIMain::Controller() == this) sm_UIMain::DeInit();
}

bool sm_UIController::ShowMessage(const std::string& text, bool fromQueue) {
  std::erase_if(InnactiveMessages, [](const auto& slot) { return !slot; });
  if (InnactiveMessages.empty()) {
    if (!fromQueue) Queue.push_back(text);
    return false;
  }
  // Copied, not referenced, because the erase below would leave a reference to the front pointing
  // at another slot.
  platform::Ref<platform::Text> slot = InnactiveMessages.front();
  InnactiveMessages.erase(InnactiveMessages.begin());
  ActiveMessages.push_back(slot);
  slot->text = text;
  slot->Object().SetSiblingIndex(0);
  slot->Object().SetActive(true);
  return true;
}

void sm_UIController::DeactivateMessage(platform::Text& slot) {
  const auto shown =
      std::ranges::find_if(ActiveMessages, [&](const auto& active) { return active.Get() == &slot; });
  // A slot that is not shown is ignored, so handing one back twice cannot put it in the free list
  // twice.
  if (shown == ActiveMessages.end()) return;
  // The slot is copied before the erase, which invalidates the iterator.
  InnactiveMessages.push_back(*shown);
  ActiveMessages.erase(shown);
  slot.Object().SetActive(false);
}

void sm_UIMessageController::Describe(platform::Type<sm_UIMessageController>& type) {
  type.Field("ShowTimer", &sm_UIMessageController::ShowTimer)
      .Field("TextComponent", &sm_UIMessageController::TextComponent);
}

void sm_UIMessageController::OnUpdate() {
  // OnEnable reloads the countdown, so a reused slot gets its full time: 7 seconds at 0.02 a frame
  // is about 350 updates.
  _ShowTimer -= platform::Time::Delta();
  if (_ShowTimer <= 0 && TextComponent) sm_UIMain::DeactivateMessage(*TextComponent);
}

void sm_UIMain::Init(sm_UIController& controller) {
  platform::Slot<ToastPanel>().controller = &controller;
  sm_Main::Init();
}

void sm_UIMain::DeInit() {
  platform::Slot<ToastPanel>().controller = nullptr;
  sm_Main::DeInit();
}

sm_UIController* sm_UIMain::Controller() { return platform::Slot<ToastPanel>().controller.Get(); }

void sm_UIMain::ActivateMessage(const std::string& text) {
  if (sm_UIController* controller = Controller()) controller->ShowMessage(text, false);
}

void sm_UIMain::DeactivateMessage(platform::Text& slot) {
  if (sm_UIController* controller = Controller()) controller->DeactivateMessage(slot);
}

}  // namespace SmallMessages::UI
