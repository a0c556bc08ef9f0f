#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/types/type_info.h"

namespace TestingSystem {

/// A field of a live component, reached by names through the type descriptions. It reads and takes the
/// field's value as text: numbers in en-US form, "True" or "False", vectors as "(1.0, 2.0)".
class TunableField {
 public:
  /// Names 0 and 1 are a component type on `object` and a field of it, each further name a field of the value
  /// reached so far. None when a name leads nowhere or the field's kind has no text.
  static std::optional<TunableField> Find(platform::SceneObject& object,
                                          const std::vector<std::string>& path);

  bool Alive() const { return owner_ != nullptr; }
  /// The value's text; none when the component is gone or the field is of a kind that has none.
  std::optional<std::string> Text() const;
  /// Takes the value from its text. False, changing nothing, when the text does not fit the field.
  bool SetText(std::string_view text) const;

  float Float() const;                ///< 0 unless it is a number.
  bool Bool() const;                  ///< False unless it is a bool.
  std::vector<float> Floats() const;  ///< Of a vector; of a number, itself.

 private:
  platform::Ref<platform::Component> owner_;
  platform::Instance field_;
};

}  // namespace TestingSystem
