/*
 * Resolves a path of names to a value inside a live component, then reads or writes that value by
 * asking it for each supported C++ type in turn. Find() is the one place that binds the owner and
 * the field together, and it accepts a field only if Text() can express it. The accessors check
 * Alive() before touching the field, because the value lives in the component and must not be
 * reached once that is gone.
 */
#include "devtools/tuning/tunable_field.h"

#include "platform/base/format.h"
#include "platform/base/math.h"
#include "platform/base/text.h"
#include "platform/scene/scene_object.h"

namespace TestingSystem {
namespace {

/// "(a, b, c)": the first and the last character dropped, the rest split at commas.
template <int N>
std::optional<glm::vec<N, float>> ParseVector(std::string_view text) {
  // Keeps size() - 2 from wrapping round on a one-character text, and substr(1) from throwing on
  // an empty one.
  if (text.size() < 2) return {};
  const std::vector<std::string> parts = platform::Split(text.substr(1, text.size() - 2), ',');
  if (parts.size() != N) return {};
  glm::vec<N, float> vector{};
  for (int i = 0; i < N; ++i) {
    const std::optional<float> part = platform::ParseFloat(parts[i]);
    // One bad number rejects the whole vector, so "(1, x)" leaves the field as it was rather than
    // half written.
    if (!part) return {};
    vector[i] = *part;
  }
  return vector;
}

// Writes only when the field is of type T and the text parsed. For an int field and the text "7",
// the float and double attempts in SetText() fail on their null pointers although "7" parses, and
// the int attempt stores 7.
template <class T, class Parsed>
bool Store(T* field, const std::optional<Parsed>& value) {
  if (!field || !value) return false;
  *field = *value;
  return true;
}

}  // namespace

std::optional<TunableField> TunableField::Find(platform::SceneObject& object,
                                               const std::vector<std::string>& path) {
  if (path.size() < 2) return {};
  platform::Component* component = object.Get(path[0]);
  if (!component) return {};
  std::optional<platform::Instance> field = platform::Instance::Of(*component).Field(path[1]);
  // Each further name steps into the value reached so far, and the loop ends at the first name
  // that is not found.
  for (std::size_t i = 2; field && i < path.size(); ++i) field = field->Field(path[i]);
  if (!field) return {};
  TunableField found;
  // Both members must be set before Text() is called below, since it answers none without an
  // owner.
  found.owner_ = component;
  found.field_ = *field;
  if (!found.Text()) return {};  // A kind of value that has no text, such as an event.
  return found;
}

std::optional<std::string> TunableField::Text() const {
  if (!Alive()) return {};
  if (const auto* number = field_.As<float>()) return platform::ToText(*number);
  if (const auto* number = field_.As<double>()) return platform::ToText(*number);
  if (const auto* number = field_.As<int>()) return std::to_string(*number);
  if (const auto* flag = field_.As<bool>()) return platform::ToText(*flag);
  if (const auto* text = field_.As<std::string>()) return *text;
  if (const auto* vector = field_.As<platform::Vec2>()) return platform::ToText(platform::Value(*vector));
  if (const auto* vector = field_.As<platform::Vec3>()) return platform::ToText(platform::Value(*vector));
  return {};
}

bool TunableField::SetText(std::string_view text) const {
  if (!Alive()) return false;
  // A string field takes any text as it is, so it needs no parsing and cannot fail.
  if (auto* text_field = field_.As<std::string>()) {
    *text_field = text;
    return true;
  }
  return Store(field_.As<float>(), platform::ParseFloat(text)) ||
         Store(field_.As<double>(), platform::ParseDouble(text)) ||
         Store(field_.As<int>(), platform::ParseInt(text)) ||
         Store(field_.As<bool>(), platform::ParseBool(text)) ||
         Store(field_.As<platform::Vec2>(), ParseVector<2>(text)) ||
         Store(field_.As<platform::Vec3>(), ParseVector<3>(text));
}

float TunableField::Float() const {
  // Just a list of one value counts as a number: a vector yields two or three and a dead component
  // none, and both give 0.
  const std::vector<float> floats = Floats();
  return floats.size() == 1 ? floats[0] : 0;
}

bool TunableField::Bool() const {
  const bool* flag = Alive() ? field_.As<bool>() : nullptr;
  return flag && *flag;
}

std::vector<float> TunableField::Floats() const {
  if (!Alive()) return {};
  if (const auto* number = field_.As<float>()) return {*number};
  if (const auto* vector = field_.As<platform::Vec2>()) return {vector->x, vector->y};
  if (const auto* vector = field_.As<platform::Vec3>()) return {vector->x, vector->y, vector->z};
  return {};
}

}  // namespace TestingSystem
