/*
 * Fills a pop-up with its texts and buttons, locks its closing for a while, and handles Back while
 * it is on top. `Initialize` starts the lock routine and builds the row of buttons, and the
 * listeners set in `Build` lead back to `Close`. `Close` and the enable and disable callbacks keep
 * the list of open pop-ups in `MessageManager` current, and that list decides which pop-up may
 * react to Back.
 */
#include "core/ui/messages/info_pop_up.h"

#include "core/log/debugger.h"
#include "core/ui/messages/message_manager.h"
#include "platform/base/format.h"
#include "platform/input/input.h"
#include "platform/scene/app.h"
#include "platform/scene/types/type.h"

namespace UI::Messages {
namespace {

// Accepts null, so a pop-up may leave out the parts that are shown and hidden through here.
void SetShown(platform::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

VELTO_COMPONENT(InfoMesButtonUI);
VELTO_COMPONENT(InfoPopUP);

void InfoMesButtonUI::Describe(platform::Type<InfoMesButtonUI>& type) {
  type.Field("valueField", &InfoMesButtonUI::valueField)
      .Field("button", &InfoMesButtonUI::button)
      .Field("myRenderer", &InfoMesButtonUI::myRenderer)
      .Field("valueIcon", &InfoMesButtonUI::valueIcon);
}

// Two methods share the name "Close": the one without an argument respects the lock, the other
// takes the force flag.
void InfoPopUP::Describe(platform::Type<InfoPopUP>& type) {
  type.Base<ShowHideWindow>()
      .Field("headerField", &InfoPopUP::headerField)
      .Field("messageField", &InfoPopUP::messageField)
      .Field("buttonsParent", &InfoPopUP::buttonsParent)
      .Field("buttonPrefab", &InfoPopUP::buttonPrefab)
      .Field("closeButton", &InfoPopUP::closeButton)
      .Field("closeActivateTimerObject", &InfoPopUP::closeActivateTimerObject)
      .Field("closeActivateTimer", &InfoPopUP::closeActivateTimer)
      .Method("Close", &InfoPopUP::CloseUnforced)
      .Method("Close", &InfoPopUP::Close);
}

void InfoPopUP::Initialize(const std::string& header, const std::string& message,
                           const std::vector<MessageButton>& messageButtons, MessageDelegate closeButtonDel,
                           float closeDisableTime, const platform::Args& additionalInfo) {
  ShowCountdown(false);
  // Without a close button no lock starts and `closeDelegate` stays as it was, so Back can close
  // the pop-up at once.
  if (closeButton) {
    if (closeButtonDel) closeDelegate = std::move(closeButtonDel);
    StartRoutine(CloseLock(closeDisableTime));
  }
  if (headerField) headerField->text = header;
  if (messageField) messageField->text = message;
  // Hides the whole row first, so buttons beyond the number needed now stay hidden.
  if (buttonsParent) {
    for (platform::SceneObject* child : buttonsParent->Children()) child->SetActive(false);
  }
  // Runs after the texts are set, so an override can replace them, and before the return below, so
  // it also runs for a pop-up without a button row.
  UpdateFunctionality(additionalInfo);
  if (!buttonsParent) return;
  for (std::size_t k = 0; k < messageButtons.size(); ++k) {
    // The row is read again on each pass because `Instantiate` may have added to it. With a
    // pattern and one button in the row, message 0 reuses child 1, while message 1 finds no child
    // 2 and gets a new element.
    const auto& row = buttonsParent->Children();
    platform::SceneObject* element = k + 1 < row.size() ? row[k + 1] : nullptr;
    if (!element && buttonPrefab) element = &buttonPrefab.Instantiate(buttonsParent);
    if (element) Build(*element, messageButtons[k]);
  }
}

void InfoPopUP::Build(platform::SceneObject& element, const MessageButton& description) {
  element.SetActive(true);
  const InfoMesButtonUI* parts = element.Get<InfoMesButtonUI>();
  platform::Button* button = parts && parts->button ? parts->button.Get() : element.Get<platform::Button>();
  if (button) {
    // The element may be reused, and its earlier listeners would otherwise run along with the new
    // ones.
    button->onClick.RemoveAllListeners();
    if (description.isCloseButton) button->onClick.AddListener(this, [this] { Close(true); });
    if (description.messageDelegate) button->onClick.AddListener(this, description.messageDelegate);
  }
  if (parts && parts->valueIcon) {
    parts->valueIcon->sprite = description.icon;
    parts->valueIcon->Object().SetActive(static_cast<bool>(description.icon));
  }
  if (parts && parts->valueField) {
    // An empty name still shows the label, just without text; only a missing name hides it.
    parts->valueField->Object().SetActive(description.name.has_value());
    parts->valueField->text = description.name.value_or("");
    parts->valueField->color = description.textColor;
  }
  // Sent last, so the called methods find the label and icon already set and can change them.
  for (const ButtonActionMessage& action : description.optionalActionMessages) {
    const bool received = element.Send(action.methodName, {action.value});
    if (!received && action.options == ButtonActionMessage::Options::RequireReceiver) {
      CustomDebugger::Debugger::Error("<InfoPopUP> [Initialize] Nothing takes " + action.methodName);
    }
  }
}

void InfoPopUP::Close(bool force) {
  // An object already being destroyed is skipped, so a second close does not run `closeDelegate`
  // again.
  if (Object().Doomed() || (!closeAllowed && !force)) return;
  if (closeDelegate) closeDelegate();
  // Clears only the flag; other pop-ups still open keep counting through the manager's list.
  MessageManager::SetPopUpIsOpened(false);
  MessageManager::Closed(*this);
  Object().Destroy();
}

void InfoPopUP::OnEnable() {
  ShowHideWindow::OnEnable();
  MessageManager::Opened(*this);
}

// A hidden pop-up must not keep taking Back. After `Close` the entry is already gone and this
// changes nothing.
void InfoPopUP::OnDisable() { MessageManager::Closed(*this); }

// One Back closes one thing: the pop-up on top takes the press, even while its lock refuses it.
void InfoPopUP::OnUpdate() {
  // Comes before the key test, which returns early on most frames.
  ScaleStep();
  if (!platform::Input::KeyPressed(platform::Key::Escape) || MessageManager::TopPopUp() != this) return;
  // Must precede `Close`: once this pop-up has left the list, the menu's navigator could act on
  // the same press.
  platform::Input::Consume(platform::Key::Escape);
  Close(false);
}

void InfoPopUP::ShowCountdown(bool shown) { SetShown(closeActivateTimerObject, shown); }

platform::Routine InfoPopUP::CloseLock(float closeDisableTime) {
  closeAllowed = false;
  float timer = 0;
  SetShown(closeButton, false);
  // With a time of 3 the loop runs until `timer` passes 2, and at 0.6 the text shows 2.4 rounded
  // to 2. A time below 1 skips the loop, so no countdown appears.
  while (closeDisableTime >= timer + 1) {
    timer += platform::Time::Delta();
    ShowCountdown(true);
    if (closeActivateTimer)
      closeActivateTimer->text = std::to_string(platform::RoundToInt(closeDisableTime - timer));
    co_await platform::Seconds(platform::Time::Delta());
  }
  ShowCountdown(false);
  // Without a delegate the button stays hidden, yet Back works again because `closeAllowed` is set
  // either way.
  SetShown(closeButton, static_cast<bool>(closeDelegate));
  closeAllowed = true;
}

}  // namespace UI::Messages
