/*
 * Turns arguments written as text in the scene into typed values and raises them on the global
 * event bus. `Invoke()` has `GenerateValues` convert each entry through `Converted`, and calls the
 * bus only if the whole list converts. The two overloads with a parameter skip `values`: one sends
 * its bool under `eventKey`, the other uses its text as the key.
 */
#include "gameplay/play/event_force_invoker.h"

#include <charconv>

#include "core/events/ges_main.h"
#include "platform/base/log.h"
#include "platform/base/names.h"
#include "platform/base/text.h"
#include "platform/scene/types/type.h"

namespace Gameplay {
namespace {

using GlobalEventSystem::ges_Main;

// The whole text has to be the number. For int, "12" gives 12, while "12a" stops at the 'a' and
// gives none, as do empty text, a leading space or plus sign, and a number out of range.
template <class Number>
std::optional<Number> ReadNumber(const std::string& text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, problem] = std::from_chars(text.data(), end, number);
  if (problem != std::errc() || stop != end || text.empty()) return std::nullopt;
  return number;
}

}  // namespace

VELTO_COMPONENT(EventForceInvoker);

void EventForceInvoker::Value::Describe(platform::Type<Value>& type) {
  type.Field("value", &Value::value).Field("type", &Value::type);
}

const std::type_info& EventForceInvoker::Value::CalculateType() const {
  switch (type) {
    case VType::Bool:
      return typeid(bool);
    case VType::Int:
      return typeid(int);
    case VType::Float:
      return typeid(float);
    case VType::String:
      break;
  }
  return typeid(std::string);
}

std::optional<platform::Value> EventForceInvoker::Value::Converted() const {
  switch (type) {
    case VType::Bool: {
      // Case does not matter, so "True" and "TRUE" read as true, but "1" or "yes" gives none.
      const std::string lower = platform::ToLower(value);
      if (lower != "true" && lower != "false") return std::nullopt;
      return platform::Value(lower == "true");
    }
    case VType::Int:
      if (const std::optional<int> number = ReadNumber<int>(value)) return platform::Value(*number);
      return std::nullopt;
    case VType::Float:
      if (const std::optional<float> number = ReadNumber<float>(value)) return platform::Value(*number);
      return std::nullopt;
    case VType::String:
      break;
  }
  return platform::Value(value);
}

void EventForceInvoker::Describe(platform::Type<EventForceInvoker>& type) {
  using Self = EventForceInvoker;
  type.Field("eventKey", &Self::eventKey)
      .Field("values", &Self::values)
      .Method(
          "Invoke", +[](Self& self) { self.Invoke(); })
      .Method(
          "Invoke", +[](Self& self, bool value) { self.Invoke(value); })
      .Method(
          "Invoke", +[](Self& self, const std::string& parseData) { self.Invoke(parseData); });
}

void EventForceInvoker::Invoke() {
  // Without entries the event goes out with no arguments; this is a valid call, unlike a failed
  // conversion.
  if (values.empty()) return ges_Main::Call(eventKey, {});
  if (const std::optional<platform::Args> arguments = GenerateValues()) ges_Main::Call(eventKey, *arguments);
}

void EventForceInvoker::Invoke(bool value) { ges_Main::Call(eventKey, {value}); }

void EventForceInvoker::Invoke(const std::string& parseData) { ges_Main::Call(parseData, {}); }

// All or nothing: with entries Int "3" and Int "x", the 3 is dropped too, because listeners read
// arguments by position and a shortened list would shift them.
std::optional<platform::Args> EventForceInvoker::GenerateValues() {
  platform::Args temp;
  for (const Value& entry : values) {
    std::optional<platform::Value> converted = entry.Converted();
    if (!converted) {
      platform::LogError("<EventForceInvoker> [GenerateValues] \"" + entry.value + "\" is not a " +
                         std::string(platform::EnumName(entry.type)) + ", so " + eventKey + " is not raised");
      return std::nullopt;
    }
    temp.push_back(std::move(*converted));
  }
  return temp;
}

}  // namespace Gameplay
