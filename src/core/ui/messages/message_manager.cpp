/*
 * Opens pop-ups from named templates on the message canvas and tracks which of them are open.
 * `GenerateMessage` creates and fills one, while the pop-ups report themselves through `Opened`
 * and `Closed`. The shared state holds both that list and a separate flag for panels outside it.
 */
#include "core/ui/messages/message_manager.h"

#include "core/log/debugger.h"
#include "core/ui/messages/info_pop_up.h"
#include "core/ui/messages/message_canvas_marker.h"
#include "core/ui/template_cache.h"
#include "platform/scene/types/type.h"

namespace UI::Messages {
namespace {

struct MessageState {
  std::string lastPopUpRequested;
  core::TemplateCache _messageBox;
  platform::Ref<InfoPopUP> _messageObject;
  bool PopUpIsOpened = false;
  std::vector<platform::Ref<InfoPopUP>> open;  ///< Oldest first.

  // Drops entries that were destroyed or hidden, directly or through a parent, without having been
  // reported to `Closed`.
  void Prune() {
    std::erase_if(open, [](const platform::Ref<InfoPopUP>& popUp) {
      return !popUp || popUp->Object().Doomed() || !popUp->Object().ActiveInHierarchy();
    });
  }
};

MessageState& State() { return platform::Slot<MessageState>(); }

}  // namespace

VELTO_COMPONENT(MessageManager);

void MessageManager::Describe(platform::Type<MessageManager>& /*type*/) {}

void MessageManager::OnCreate() { Object().KeepAcrossScenes(); }

void MessageManager::GenerateMessage(const std::string& header, const std::string& message,
                                     const std::vector<MessageButton>& messageButtons,
                                     MessageDelegate closeButtonDel, float closeDisableTime,
                                     const std::string& popUpName, const platform::Args& additionalInfo) {
  // Covers the screen while the template is found and instantiated, so each way out from here has
  // to turn it off again.
  MessageCanvasMarker::EnableLoadScreen();
  State().lastPopUpRequested = popUpName;
  const platform::Template* popUpTemplate = State()._messageBox.Find(popUpName);
  platform::SceneObject* canvas = MesCanvas();
  // Tested before anything is instantiated, so a failed request leaves nothing on the canvas. The
  // component test is also what allows `popUp` to be used below without a null check.
  if (!popUpTemplate || !canvas || !popUpTemplate->HasComponent("InfoPopUP")) {
    MessageCanvasMarker::DisableLoadScreen();
    CustomDebugger::Debugger::Error("<MessageManager> [GenerateMessage] Cannot open the pop-up " + popUpName);
    return;
  }
  platform::SceneObject& instance = popUpTemplate->Instantiate(canvas);
  instance.SetActive(true);
  // Asks for the place after all other children, so the new pop-up comes above the earlier ones.
  instance.SetSiblingIndex(static_cast<int>(canvas->Children().size()));
  MessageCanvasMarker::DisableLoadScreen();
  InfoPopUP* popUp = instance.Get<InfoPopUP>();
  State()._messageObject = popUp;
  popUp->Initialize(header, message, messageButtons, std::move(closeButtonDel), closeDisableTime,
                    additionalInfo);
  SetPopUpIsOpened(true);
}

// Either source is enough: the flag covers panels that are not in the list, and the list covers
// pop-ups still open after another one has cleared the flag.
bool MessageManager::PopUpIsOpened() { return State().PopUpIsOpened || TopPopUp(); }
void MessageManager::SetPopUpIsOpened(bool opened) { State().PopUpIsOpened = opened; }

InfoPopUP* MessageManager::TopPopUp() {
  MessageState& state = State();
  state.Prune();
  return state.open.empty() ? nullptr : state.open.back().Get();
}

void MessageManager::Opened(InfoPopUP& popUp) {
  // Removing first keeps each pop-up in the list once and moves a reopened one to the top: A, B
  // becomes B, A when A opens again.
  Closed(popUp);
  State().open.emplace_back(&popUp);
}

void MessageManager::Closed(const InfoPopUP& popUp) {
  std::erase_if(State().open,
                [&popUp](const platform::Ref<InfoPopUP>& open) { return open.Get() == &popUp; });
}
InfoPopUP* MessageManager::MessageObject() { return State()._messageObject.Get(); }

platform::SceneObject* MessageManager::MesCanvas() {
  MessageCanvasMarker* marker = MessageCanvasMarker::Instance();
  return marker ? &marker->Object() : nullptr;
}

}  // namespace UI::Messages
