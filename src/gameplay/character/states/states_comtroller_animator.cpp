/*
 * Turns slash-separated text into writes to animator parameters. Each command method splits its
 * text into an `AnimatorCommand` and asks it for pieces by position, so a missing or unreadable
 * piece throws before the write that needs it. Values come either from the text itself or from
 * `updateParameters`, which this code only reads.
 */
#include "gameplay/character/states/states_comtroller_animator.h"

#include "platform/animation/animator.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/scene/types/type.h"

namespace Gameplay {
namespace {

/// The pieces of an animator command. Asking for one that is missing or does not parse throws.
class AnimatorCommand {
 public:
  explicit AnimatorCommand(std::string_view text) : text_(text), pieces_(platform::Split(text, '/')) {}

  const std::string& Text(std::size_t index) const {
    if (index >= pieces_.size()) Fail();
    return pieces_[index];
  }

  template <class T>
  T Parsed(std::size_t index, std::optional<T> (*parse)(std::string_view)) const {
    // `Text` checks the index first, so a missing piece and an unreadable one end in the same
    // error.
    const std::optional<T> value = parse(Text(index));
    if (!value) Fail();
    return *value;
  }

 private:
  [[noreturn]] void Fail() const {
    throw std::runtime_error("cannot read the animator command \"" + std::string(text_) + "\"");
  }

  // A view kept for the error message: the command must not outlive the caller's text, which is
  // why the methods below hold it as a local.
  std::string_view text_;
  std::vector<std::string> pieces_;
};

}  // namespace

VELTO_COMPONENT(StatesComtrollerAnimator);

void StatesComtrollerAnimator::Describe(platform::Type<StatesComtrollerAnimator>& type) {
  type.Field("animator", &StatesComtrollerAnimator::animator)
      .Method("InterpolateAnimation", &StatesComtrollerAnimator::InterpolateAnimation)
      .Method("UpdateAnimatorValue", &StatesComtrollerAnimator::UpdateAnimatorValue)
      .Method("SetAnimatorValue", &StatesComtrollerAnimator::SetAnimatorValue);
}

// The pointer leads into the vector, so it is valid only until an entry is added or removed.
float* StatesComtrollerAnimator::FindParameter(std::string_view name) {
  for (auto& [key, value] : updateParameters) {
    if (key == name) return &value;
  }
  return nullptr;
}

void StatesComtrollerAnimator::InterpolateAnimation(std::string_view command) {
  const AnimatorCommand pieces(command);
  const std::string& name = pieces.Text(0);
  // The speed is a rate per second: with a delta of 0.02 and a speed of 5 the share is 0.1, so a
  // float at 0 with target 1 goes to 0.1, then to 0.19.
  const float share = platform::Time::Delta() * pieces.Parsed(2, platform::ParseFloat);
  animator->SetFloat(name,
                     platform::Lerp(animator->GetFloat(name), pieces.Parsed(1, platform::ParseFloat), share));
}

void StatesComtrollerAnimator::UpdateAnimatorValue(std::string_view command) {
  const AnimatorCommand pieces(command);
  const std::string& name = pieces.Text(0);
  const std::string& type = pieces.Text(1);
  const float* value = FindParameter(name);
  // A parameter that has not been stored yet leaves the animator as it is. The pieces were read
  // before this, so a malformed command throws even then.
  if (!value) return;
  if (type == "bool") animator->SetBool(name, *value > 0);
  if (type == "int") animator->SetInteger(name, platform::RoundToInt(*value));
  if (type == "float") animator->SetFloat(name, *value);
}

void StatesComtrollerAnimator::SetAnimatorValue(std::string_view command) {
  const AnimatorCommand pieces(command);
  const std::string& name = pieces.Text(0);
  const std::string& type = pieces.Text(1);
  // The third piece is read only inside the branch that needs it, which lets "jump/trigger" do
  // without one. A type that matches no branch does nothing.
  if (type == "bool") animator->SetBool(name, pieces.Parsed(2, platform::ParseBool));
  if (type == "int") animator->SetInteger(name, pieces.Parsed(2, platform::ParseInt));
  if (type == "float") animator->SetFloat(name, pieces.Parsed(2, platform::ParseFloat));
  if (type == "trigger") animator->SetTrigger(name);
}

}  // namespace Gameplay
