#pragma once

#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/assets/template.h"
#include "platform/ui/controls/control.h"

namespace platform {

/// A control that opens a list of entries, each a text with an optional picture; choosing one makes it the
/// value and closes the list. The list is an object of the scene, shown while open, and each entry a copy
/// of `entryTemplate` with a `Button`, a `Label` text and an `Icon` image, added after the list's own
/// children. A specialisation can make a
/// blocker when the list opens, to catch touches beside it; by default there is none, and a second click on
/// the control closes the list.
class Dropdown : public Control {
 public:
  struct OptionData {
    std::string text;
    Sprite image;
  };

  static void Describe(Type<Dropdown>& type);

  void OnClick(const Pointer& pointer) override;
  void OnDestroy() override;

  void Show();
  void Hide();
  bool Shown() const { return shown_; }
  void ClearOptions() { options.clear(); }
  void AddOptions(const std::vector<OptionData>& added) {
    options.insert(options.end(), added.begin(), added.end());
  }
  /// What choosing entry `index` does: it becomes the value, the value event is raised and the list closes.
  void Choose(int index);

  std::vector<OptionData> options;
  int value = 0;
  Ref<SceneObject> list;
  Template entryTemplate;
  Event<int> onValueChanged;

 protected:
  /// Fills the list with an entry for each option.
  virtual void BuildList();
  /// The object behind the list, or none.
  virtual SceneObject* CreateBlocker();
  virtual void DestroyBlocker(SceneObject* blocker);

 private:
  std::vector<Ref<SceneObject>> entries_;
  Ref<SceneObject> blocker_;
  bool shown_ = false;
};

}  // namespace platform
