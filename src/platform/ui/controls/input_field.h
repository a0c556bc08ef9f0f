#pragma once

#include "platform/ui/controls/control.h"
#include "platform/ui/text.h"

namespace platform {

/// One line of text that the player can edit. Enter, Escape or a touch elsewhere ends the editing.
class InputField : public Control {
 public:
  static void Describe(Type<InputField>& type);

  Ref<Text> label;  ///< Held at the left of a masking parent, and as wide as its text.
  Ref<SceneObject> placeholder;
  int characterLimit = 200;
  bool password = false;
  Event<std::string> onChanged;
  Event<std::string> onEndEdit;
  Event<std::string> onSubmit;  ///< On Enter, after `onEndEdit`.

  std::string Value() const;
  void SetValue(const std::string& text);   ///< Raises `onChanged` when that is a change.
  void ShowValue(const std::string& text);  ///< Raises nothing.

  bool Focused() const { return focused_; }
  /// Takes the keyboard with the whole text selected, so that typing replaces it.
  void Focus();
  void Unfocus();

  void OnCreate() override { ShowValue(Value()); }
  void OnUpdate() override;
  void OnDisable() override;
  void OnClick(const Pointer& pointer) override;
  void Arrange(Vec2 size) override;
  void Draw(const Placement& placement, DrawList& list) const override;

 private:
  void Apply(Key key);
  void Insert(const std::string& text);
  void Edit(std::size_t begin, std::size_t end, const std::u32string& inserted);
  Rect CaretCell() const;

  std::u32string characters_;
  std::size_t caret_ = 0;
  bool focused_ = false;
  bool allSelected_ = false;
  std::int64_t focusFrame_ = 0;
};

}  // namespace platform
