/*
 * Opens and closes a list of entries built from the options. A click on the control toggles it,
 * and a click on an entry goes through `Choose`, which stores the value, tells listeners and hides
 * the list.
 */
#include "platform/ui/controls/dropdown.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace platform {

VELTO_COMPONENT(Dropdown);

void Dropdown::Describe(Type<Dropdown>& type) {
  type.Base<Control>()
      .Field("value", &Dropdown::value)
      .Field("list", &Dropdown::list)
      .Field("entryTemplate", &Dropdown::entryTemplate)
      .Field("onValueChanged", &Dropdown::onValueChanged)
      .Method("Show", &Dropdown::Show)
      .Method("Hide", &Dropdown::Hide);
}

void Dropdown::OnClick(const Pointer& /*pointer*/) {
  AnyClicked().Invoke();
  if (shown_) {
    Hide();
  } else {
    Show();
  }
}

void Dropdown::OnDestroy() {
  if (blocker_) blocker_->Destroy();
}

// Entries are made anew at each opening, so changes to the options show up the next time, not in a
// list already open.
void Dropdown::Show() {
  if (shown_ || !list) return;
  shown_ = true;
  BuildList();
  blocker_ = CreateBlocker();
  list->SetActive(true);
}

void Dropdown::Hide() {
  if (!shown_) return;
  shown_ = false;
  if (list) list->SetActive(false);
  SceneObject* blocker = blocker_;
  // Emptied before the virtual call, so an override that comes back here finds no blocker to
  // destroy twice.
  blocker_ = nullptr;
  DestroyBlocker(blocker);
}

// An index out of range changes nothing and leaves the list open. Listeners already read the new
// value, and choosing the current entry again still raises the event.
void Dropdown::Choose(int index) {
  if (index < 0 || index >= static_cast<int>(options.size())) return;
  value = index;
  onValueChanged.Invoke(index);
  Hide();
}

void Dropdown::BuildList() {
  for (SceneObject* entry : entries_) {
    if (entry) entry->Destroy();
  }
  entries_.clear();
  if (!entryTemplate) return;
  for (std::size_t i = 0; i < options.size(); ++i) {
    SceneObject& entry = entryTemplate.Instantiate(list.Get());
    entries_.emplace_back(&entry);
    if (auto* label = entry.Find("Label") ? entry.Find("Label")->Get<Text>() : nullptr)
      label->text = options[i].text;
    if (SceneObject* icon = entry.Find("Icon")) {
      if (auto* image = icon->Get<Image>()) image->sprite = options[i].image;
      icon->SetActive(static_cast<bool>(options[i].image));
    }
    if (auto* button = entry.Get<Button>()) {
      const int index = static_cast<int>(i);
      // The index is captured by value, because the loop's own is gone by the time of a click.
      button->onClick.AddListener(this, [this, index] { Choose(index); });
    }
  }
}

SceneObject* Dropdown::CreateBlocker() { return nullptr; }

void Dropdown::DestroyBlocker(SceneObject* blocker) {
  if (blocker) blocker->Destroy();
}

}  // namespace platform
