#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/base/value.h"
#include "platform/scene/types/reader.h"

namespace platform {

class Component;
struct TypeInfo;

/// Who may make a remote call.
enum class From { Anyone, Owner, Master };

/// Who made a remote call, as the relay vouches for it. A remote method may take it as its last parameter.
struct Sender {
  int id = 0;
  double time = 0;  ///< The network time at which the call was made.
};

/// What can be done with a value whose type is known only at run time.
struct ValueKind {
  const std::type_info* type;
  void (*read)(const Reader& reader, void* value);
  Json (*write)(const void* value);
  std::shared_ptr<void> (*create)();
  const void* (*unbox)(const Value& value);  ///< Null unless the value is of this type.
  const TypeInfo& (*record)();               ///< Null unless the type is described.
};

/// A pointer to a member or a function, with its type forgotten.
using ErasedPointer = std::array<unsigned char, 16>;

struct MethodInfo {
  std::string_view name;
  std::vector<const ValueKind*> params;
  bool isStatic = false;
  std::optional<From> remote;
  ErasedPointer pointer{};
  Value (*call)(const ErasedPointer& pointer, void* self, const void* const* args) = nullptr;

  bool TakesSender() const { return !params.empty() && *params.back()->type == typeid(Sender); }
};

struct FieldInfo {
  std::string_view name;
  const ValueKind* kind;
  ErasedPointer pointer{};
  void* (*address)(const ErasedPointer& pointer, void* self) = nullptr;
};

/// The one description of a type. It serves asset loading, wires, remote calls and the tuning panel.
struct TypeInfo {
  std::string_view name;
  std::size_t index = 0;  ///< A small number of its own.
  const TypeInfo* base = nullptr;
  void* (*toBase)(void* self) = nullptr;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> setters;
  std::vector<MethodInfo> methods;

  // Of components.
  Component* (*create)() = nullptr;
  int order = 0;
  bool updates = false;
  bool updatesLate = false;
  bool hearsMoves = false;  ///< Has an `OnMoved` of its own.

  bool Is(std::string_view typeName) const { return name == typeName || (base && base->Is(typeName)); }
};

/// A described value, or a field of one.
struct Instance {
  const TypeInfo* type = nullptr;  ///< Null for a value that has no fields.
  void* address = nullptr;
  const ValueKind* kind = nullptr;  ///< Set for a field.

  static Instance Of(Component& component);

  Instance Base() const { return {type->base, type->base && address ? type->toBase(address) : nullptr}; }
  std::optional<Instance> Field(std::string_view name) const;

  /// The field when it is a `T`, else null.
  template <class T>
  T* As() const {
    return kind && *kind->type == typeid(T) ? static_cast<T*>(address) : nullptr;
  }
};

/// A method together with what it is called on.
struct BoundMethod {
  const MethodInfo* info;
  void* self;

  Value Call(const void* const* args) const { return info->call(info->pointer, self, args); }
  /// Reads the arguments as the declared types first, and throws `ReadError` when they do not fit.
  void CallWithData(const Json::Array& args, const Sender& sender) const;
};

/// Every method of that name, the most derived type's first.
std::vector<BoundMethod> FindMethods(Instance instance, std::string_view name);
/// The method's result (empty unless it is a number or a text); none when no method fits the arguments.
std::optional<Value> CallByName(Component& component, std::string_view name, const Args& args = {});

void ReadFields(const Reader& reader, Instance instance);
Json WriteFields(Instance instance);

}  // namespace platform
