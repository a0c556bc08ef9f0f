/*
 * Picks at compile time how a C++ type is turned into JSON and back. `ReadValue` and `ToJson` each
 * walk a chain of type tests in which the first match wins, and both go through the chain again
 * for what a list, optional or map holds. `KindOf` and `ParamKindOf` wrap them in tables of
 * function pointers, through which code that knows a type only at run time reads and writes
 * values.
 */
#pragma once

#include <map>

#include "platform/base/names.h"
#include "platform/scene/assets/resources.h"
#include "platform/scene/assets/wire.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/plain_values.h"
#include "platform/scene/types/type_info.h"

/// How each kind of C++ value is read from JSON and written to it. Include type.h rather than this.
namespace platform {
namespace detail {

template <class T, template <class...> class Family>
inline constexpr bool kIsA = false;
template <template <class...> class Family, class... Params>
inline constexpr bool kIsA<Family<Params...>, Family> = true;

template <class T>
concept Record = requires {
  &T::Describe;
}
&&!std::is_base_of_v<Entity, T>;

template <class T>
concept Plain = requires(const Reader& reader, T& value) {
  ReadPlain(reader, value);
};

// Has to agree with the branches of `ToJson`, since `KindOf` fills in `write` only where this
// holds. A container is as writable as what it holds: a vector of `std::shared_ptr` is not, so
// `WriteFields` leaves such a field out.
template <class T>
constexpr bool IsWritable() {
  if constexpr (kIsA<T, std::vector> || kIsA<T, std::optional>) {
    return IsWritable<typename T::value_type>();
  } else if constexpr (kIsA<T, std::map>) {
    return IsWritable<typename T::mapped_type>();
  } else {
    return Plain<T> || std::is_enum_v<T> || Record<T> || requires(const T& value) { value.Write(); };
  }
}

template <class T>
void ReadRef(const Reader& reader, Ref<T>& ref) {
  // Null is tested first because `Text` fails on anything but a string.
  if (reader.Data().IsNull() || reader.Text().empty()) {
    ref = nullptr;
  } else if constexpr (std::is_same_v<T, SceneObject>) {
    ref = &ResolveObject(reader, reader.Text());
  } else {
    const auto fits = [](Component* component) { return dynamic_cast<T*>(component) != nullptr; };
    ref = static_cast<T*>(&ResolveComponent(reader, kTypeName<T>, fits));
  }
}

template <class T>
void ReadShared(const Reader& reader, std::shared_ptr<T>& shared) {
  using Asset = std::remove_const_t<T>;
  if (reader.Data().IsNull()) {
    shared = nullptr;
  } else if (reader.Data().IsString() && reader.Source().asset) {
    // Only in an asset does a text name a resource. In plain data the same text is read as the
    // value itself, so a record fails there with "expected an object".
    shared = Resources::Load<Asset>(reader.Text());
    if (!shared) reader.Fail("there is no resource \"" + reader.Text() + "\"");
  } else {
    // Filled before it is assigned, so a failure keeps the old pointer, and others who share the
    // old value see no change.
    const auto inPlace = std::make_shared<Asset>();
    ReadValue(reader, *inPlace);
    shared = inPlace;
  }
}

template <class T>
void DeleteAs(void* value) {
  delete static_cast<T*>(value);
}

}  // namespace detail

template <class T>
void ReadValue(const Reader& reader, T& value) {
  using namespace detail;
  if constexpr (requires { value.Read(reader); }) {
    value.Read(reader);
  } else if constexpr (Plain<T>) {
    ReadPlain(reader, value);
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(ReadEnum(reader, kEnumNames<T>));
  } else if constexpr (Record<T>) {
    ReadFields(reader, {&TypeOf<T>(), &value});
  } else if constexpr (kIsA<T, Ref>) {
    ReadRef(reader, value);
  } else if constexpr (kIsA<T, std::shared_ptr>) {
    ReadShared(reader, value);
  } else if constexpr (kIsA<T, std::optional>) {
    // In a record read from plain data a null never gets here, because `ReadFields` passes it over
    // and the optional keeps its value.
    reader.Data().IsNull() ? value.reset() : void(value = reader.As<typename T::value_type>());
  } else if constexpr (kIsA<T, std::vector>) {
    value.clear();
    reader.ForEachItem([&](const Reader& item) { value.push_back(item.As<typename T::value_type>()); });
  } else if constexpr (kIsA<T, std::map>) {
    value.clear();
    reader.ForEachMember(
        [&](const std::string& key, const Reader& member) { ReadValue(member, value[key]); });
  } else {
    // Fails at run time rather than at compile time because `KindOf` instantiates this even for
    // types with no data form, such as a `Sender` parameter.
    reader.Fail("such a value cannot be given as data");
  }
}

/// Records become objects of their fields in order, without references and events; enumerators are numbers.
template <class T>
Json ToJson(const T& value) {
  using namespace detail;
  if constexpr (requires { value.Write(); }) {
    return value.Write();
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else if constexpr (Record<T>) {
    return WriteFields({&TypeOf<T>(), const_cast<T*>(&value)});
  } else if constexpr (kIsA<T, std::optional>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (kIsA<T, std::vector>) {
    Json::Array items;
    for (const auto& item : value) items.push_back(ToJson<typename T::value_type>(item));
    return items;
  } else if constexpr (kIsA<T, std::map>) {
    Json::Object members;
    for (const auto& [key, member] : value) members.emplace_back(key, ToJson(member));
    return members;
  } else {
    return WritePlain(value);
  }
}

template <class T>
const ValueKind* KindOf() {
  static constexpr ValueKind kKind = [] {
    ValueKind kind{&typeid(T),
                   [](const Reader& reader, void* value) { ReadValue(reader, *static_cast<T*>(value)); }};
    if constexpr (detail::IsWritable<T>())
      kind.write = [](const void* value) { return ToJson(*static_cast<const T*>(value)); };
    // Stored, not called: a record with a method that takes its own type would otherwise enter
    // `TypeOf` again while its description is still being built.
    if constexpr (detail::Record<T>) kind.record = &TypeOf<T>;
    return kind;
  }();
  return &kKind;
}

/// The kind of a parameter, which can also be made and taken out of a `Value`.
template <class T>
const ValueKind* ParamKindOf() {
  static const ValueKind kKind = [] {
    ValueKind kind = *KindOf<T>();
    // A `std::shared_ptr<void>` made from a `void*` cannot know the destructor, hence the typed
    // deleter.
    kind.create = [] { return std::shared_ptr<void>(static_cast<void*>(new T()), &detail::DeleteAs<T>); };
    kind.unbox = [](const Value& value) -> const void* { return value.As<T>(); };
    return kind;
  }();
  return &kKind;
}

}  // namespace platform
