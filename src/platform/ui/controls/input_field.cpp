/*
 * Edits a line held as UTF-32 characters, so that the caret counts characters and not bytes.
 * Keystrokes go through `Apply` or `Insert` to `Edit`, which calls `SetValue` to refresh the label
 * and raise the change event. Focus is what lets keys in: taking it ends the editing of other
 * fields, and losing it raises `onEndEdit`, except when the field is disabled.
 */
#include "platform/ui/controls/input_field.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

constexpr float kCaretWidth = 2;

}  // namespace

VELTO_COMPONENT(InputField);

// The value property fills in the characters alone. `OnCreate` then passes them through
// `ShowValue`, which applies the limit and writes the label.
void InputField::Describe(Type<InputField>& type) {
  type.Base<Control>()
      .Order(-100)  // It takes Escape before the pop-up around it can.
      .Property(
          "value", +[](InputField& field, const std::string& text) { field.characters_ = DecodeUtf8(text); })
      .Field("label", &InputField::label)
      .Field("placeholder", &InputField::placeholder)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("password", &InputField::password)
      .Field("onChanged", &InputField::onChanged)
      .Field("onEndEdit", &InputField::onEndEdit)
      .Field("onSubmit", &InputField::onSubmit)
      .Method("SetValue", &InputField::SetValue)
      .Method("ShowValue", &InputField::ShowValue)
      .Method("Focus", &InputField::Focus);
}

std::string InputField::Value() const { return EncodeUtf8(characters_); }

void InputField::ShowValue(const std::string& text) {
  characters_ = DecodeUtf8(text).substr(0, characterLimit);
  caret_ = characters_.size();
  label->text = password ? EncodeUtf8(std::u32string(characters_.size(), U'•')) : Value();
  if (placeholder) placeholder->SetActive(characters_.empty());
}

void InputField::SetValue(const std::string& text) {
  const std::u32string before = characters_;
  ShowValue(text);
  if (characters_ != before) onChanged.Invoke(Value());
}

void InputField::Focus() {
  if (focused_ || !Running()) return;
  // The others go first, as `Unfocus` switches typing off and would undo the call at the end.
  for (InputField* other : FindAll<InputField>()) other->Unfocus();
  focused_ = allSelected_ = true;
  focusFrame_ = Time::Frame();
  caret_ = characters_.size();
  Input::SetTyping(true);
}

void InputField::Unfocus() {
  // The flag is cleared before the event, so a second call, even from a listener, does not raise
  // it again.
  if (!std::exchange(focused_, false)) return;
  MarkUiChanged(*this);
  Input::SetTyping(false);
  onEndEdit.Invoke(Value());
}

void InputField::OnDisable() {
  Control::OnDisable();
  if (std::exchange(focused_, false)) Input::SetTyping(false);
}

void InputField::OnClick(const Pointer& pointer) {
  if (!focused_) return Focus();
  const float x = label->Area().Placed().ToLocal(pointer.position).x;
  const auto before = [x](const Rect& cell) { return cell.Center().x < x; };
  // The caret goes after the characters whose middle lies left of the click. With middles at 5, 15
  // and 25, a click at 18 puts it at 2.
  caret_ = std::min<std::size_t>(std::ranges::count_if(label->CharacterRects(), before), characters_.size());
  allSelected_ = false;
}

void InputField::OnUpdate() {
  // Its line scrolls to the caret, which typing and clicks move: lay it out again while it is focused.
  if (focused_) MarkUiChanged(*this);
  for (const Touch& touch : Input::Touches()) {
    // `Held` tells a touch on the field itself from one elsewhere.
    if (focused_ && touch.phase == TouchPhase::Began && !Held()) Unfocus();
  }
  for (const auto& stroke : Input::Keystrokes()) {
    // Strokes from the frame that gave focus are skipped, so the key that led to it is not typed.
    // The test is repeated for each stroke, since Enter or Escape can end the editing halfway
    // through.
    if (!focused_ || focusFrame_ == Time::Frame()) return;
    const Key* key = std::get_if<Key>(&stroke);
    key ? Apply(*key) : Insert(std::get<std::string>(stroke));
  }
}

void InputField::Apply(Key key) {
  // Both neighbours stop at the ends of the text, so Backspace at 0 edits an empty range and
  // changes nothing.
  const std::size_t previous = std::max<std::size_t>(caret_, 1) - 1;
  const std::size_t next = std::min(caret_ + 1, characters_.size());
  const auto moveTo = [this](std::size_t caret) {
    caret_ = caret;
    allSelected_ = false;
  };
  Input::Consume(key);
  switch (key) {
    case Key::Backspace:
      return Edit(previous, caret_, {});
    case Key::Delete:
      return Edit(caret_, next, {});
    case Key::Left:
      return moveTo(previous);
    case Key::Right:
      return moveTo(next);
    case Key::Home:
      return moveTo(0);
    case Key::End:
      return moveTo(characters_.size());
    case Key::Escape:
      return Unfocus();
    case Key::Enter:
      // Leaves focus first, so a submit listener may focus this field again and keep it.
      Unfocus();
      return onSubmit.Invoke(Value());
    default:
      if (key == Key::A && Input::KeyHeld(Key::Control)) allSelected_ = true;
      if (key == Key::V && Input::KeyHeld(Key::Control)) Insert(Input::Clipboard());
  }
}

void InputField::Insert(const std::string& text) {
  std::u32string inserted = DecodeUtf8(text);
  // Control characters are dropped to keep the text on one line: a pasted "a", line break, "b"
  // becomes "ab".
  std::erase_if(inserted, [](char32_t character) { return character < U' '; });
  Edit(caret_, caret_, inserted);
}

// Replaces the characters from `begin` up to `end`, or the whole text when it is selected. What
// does not fit is cut from the insertion, not from the text around it: with a limit of 200 and 198
// characters kept, two of five go in.
void InputField::Edit(std::size_t begin, std::size_t end, const std::u32string& inserted) {
  if (std::exchange(allSelected_, false)) std::tie(begin, end) = std::pair(0, characters_.size());
  const std::u32string before = characters_.substr(0, begin);
  const std::u32string after = characters_.substr(end);
  const std::u32string fitting =
      inserted.substr(0, std::max<int>(characterLimit - before.size() - after.size(), 0));
  SetValue(EncodeUtf8(before + fitting + after));
  // Set after `SetValue`, which moves the caret to the end. The bound covers a listener that has
  // shortened the text meanwhile.
  caret_ = std::min(begin + fitting.size(), characters_.size());
}

Rect InputField::CaretCell() const {
  const std::vector<Rect> cells = label->CharacterRects();
  return cells[std::min(caret_, cells.size() - 1)];
}

void InputField::Arrange(Vec2) {
  UiRect& line = label->Area();
  line.size = {label->ContentWidth() + label->size, line.size.y};
  const float window = UiRect::Of(*line.Object().Parent()).Size().x - kCaretWidth;
  // Shifts the line left just far enough to show the caret. In a parent 200 wide the window is
  // 198, so a caret 250 into the line gives -52, while one at 100 gives 0.
  line.position = {focused_ ? std::min(window - (CaretCell().min.x - line.Box().min.x), 0.0f) : 0,
                   line.position.y};
}

void InputField::Draw(const Placement& placement, DrawList& list) const {
  if (!focused_) return;
  Placement line = label->Area().Placed();
  line.tint = placement.tint;
  line.clip = placement.Shown();
  const Rect cell = CaretCell();
  if (allSelected_ && !characters_.empty()) {
    const Color highlight = label->color.WithAlpha(0.25f);
    const Rect all{{line.box.min.x, cell.min.y}, {label->ContentWidth(), cell.size.y}};
    line.Paint(list, {.rect = all, .top = highlight, .bottom = highlight});
  } else if (std::fmod(Time::Now(), 1) < 0.6) {
    line.Paint(list,
               {.rect = {cell.min, {kCaretWidth, cell.size.y}}, .top = label->color, .bottom = label->color});
  }
}

}  // namespace platform
