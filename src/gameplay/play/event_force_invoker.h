#pragma once

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/base/value.h"
#include "platform/scene/component.h"

namespace Gameplay {

/// Raises an event of the global bus from a wired control, with arguments written in the scene.
class EventForceInvoker : public platform::Component {
 public:
  enum class VType { Bool, Int, Float, String };

  /// One argument, as text, and the type it is raised as.
  struct Value {
    static void Describe(platform::Type<Value>& type);
    const std::type_info& CalculateType() const;
    /// The argument; none when the text does not read as the type.
    std::optional<platform::Value> Converted() const;

    std::string value;
    VType type = VType::String;
  };

  static void Describe(platform::Type<EventForceInvoker>& type);

  /// `eventKey` with the values; nothing when one of them does not read as its type.
  void Invoke();
  void Invoke(bool value);
  /// Raises `parseData` itself, without arguments.
  void Invoke(const std::string& parseData);
  std::optional<platform::Args> GenerateValues();

  std::string eventKey;
  std::vector<Value> values;
};

}  // namespace Gameplay
