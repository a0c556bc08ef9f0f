#pragma once

#include <cstring>

#include "platform/scene/event.h"
#include "platform/scene/types/codec.h"
#include "platform/scene/types/registry.h"

/// Lets assets name a component. Put it in the component's source file, inside its namespace.
#define VELTO_COMPONENT(T)                           \
  [[maybe_unused]] static const bool kComponent##T = \
      ::platform::TypeRegistry::AddComponent(#T, &::platform::TypeOf<T>)

/// Lets a resource say `"$type": "T"`, so that it is checked with all the others.
#define VELTO_ASSET(T)                                                               \
  [[maybe_unused]] static const bool kAsset##T = ::platform::TypeRegistry::AddAsset( \
      #T, [](std::string_view name) { ::platform::Resources::Require<T>(name); })

namespace platform {
namespace detail {

template <class Pointer>
ErasedPointer Erase(Pointer pointer) {
  static_assert(sizeof pointer <= sizeof(ErasedPointer));
  ErasedPointer erased{};
  std::memcpy(erased.data(), &pointer, sizeof pointer);
  return erased;
}

template <class Pointer>
Pointer Restore(const ErasedPointer& erased) {
  Pointer pointer;
  std::memcpy(&pointer, erased.data(), sizeof pointer);
  return pointer;
}

/// How the argument for a parameter is held: a pointer as a `Ref`, a view as a text.
template <class Param, class Bare = std::remove_cvref_t<Param>>
using Held =
    std::conditional_t<std::is_pointer_v<Bare>, Ref<std::remove_const_t<std::remove_pointer_t<Bare>>>,
                       std::conditional_t<std::is_same_v<Bare, std::string_view>, std::string, Bare>>;

/// `Self` is void for a static function.
template <class Self, class Pointer, class... Params>
struct Caller {
  static Value Call(const ErasedPointer& pointer, void* self, const void* const* args) {
    return Spread(Restore<Pointer>(pointer), static_cast<Self*>(self), args,
                  std::index_sequence_for<Params...>());
  }

  template <std::size_t... Index>
  static Value Spread(Pointer function, [[maybe_unused]] Self* self, [[maybe_unused]] const void* const* args,
                      std::index_sequence<Index...>) {
    const auto call = [&]() -> decltype(auto) {
      if constexpr (std::is_void_v<Self>) {
        return function(*static_cast<const Held<Params>*>(args[Index])...);
      } else if constexpr (std::is_member_pointer_v<Pointer>) {
        return (self->*function)(*static_cast<const Held<Params>*>(args[Index])...);
      } else {
        return function(*self, *static_cast<const Held<Params>*>(args[Index])...);
      }
    };
    using Result = std::remove_cvref_t<decltype(call())>;
    if constexpr (std::is_arithmetic_v<Result> || std::is_same_v<Result, std::string>) {
      return call();
    } else {
      call();
      return {};
    }
  }

  static MethodInfo Info(std::string_view name, Pointer function) {
    return {name, {ParamKindOf<Held<Params>>()...}, std::is_void_v<Self>, {}, Erase(function), &Call};
  }
};

template <class Described>
Described* DescribedBy(void (*)(Type<Described>&));

}  // namespace detail

/// Builds the description of `T`, a component or a plain record, inside `T::Describe`. Names are literals.
template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : info_(info) {}

  /// Takes over the fields, methods and order of a described base class.
  template <class B>
  Type& Base() {
    info_.base = &TypeOf<B>();
    info_.toBase = [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); };
    info_.order = info_.base->order;
    return *this;
  }

  /// Numbers, texts, vectors, colours, dates, enumerations, records, `Ref`s, `Event`s, resources
  /// (`std::shared_ptr`), types with a `Read` member, and lists, optionals and text-keyed maps of these.
  template <class M, class C>
  Type& Field(std::string_view name, M C::*member) {
    info_.fields.push_back({name, KindOf<M>(), detail::Erase(member), &Address<M, C>});
    return *this;
  }

  /// A field that data sets through a method. On a component that happens before `OnCreate`.
  template <class Setter>
  Type& Property(std::string_view name, Setter setter) {
    Method(name, setter);
    info_.setters.push_back(std::move(info_.methods.back()));
    info_.methods.pop_back();
    return *this;
  }

  // What wires and calls by name can reach. A name can be given several times; pick an overload with
  // `Method<float>(...)`. A function is static unless its first parameter is `T&`, as in `+[](T& self)
  // {...}`.
  template <class... Params, class R, class C>
  Type& Method(std::string_view name, R (C::*method)(Params...)) {
    return Add(detail::Caller<T, decltype(method), Params...>::Info(name, method));
  }
  template <class... Params, class R, class C>
  Type& Method(std::string_view name, R (C::*method)(Params...) const) {
    return Add(detail::Caller<T, decltype(method), Params...>::Info(name, method));
  }
  template <class... Params, class R>
  Type& Method(std::string_view name, R (*function)(T&, Params...)) {
    return Add(detail::Caller<T, decltype(function), Params...>::Info(name, function));
  }
  template <class... Params, class R>
  Type& Method(std::string_view name, R (*function)(Params...)) {
    return Add(detail::Caller<void, decltype(function), Params...>::Info(name, function));
  }

  /// A method that peers can call, only as `from` and only with arguments of the declared types.
  template <class Function>
  Type& Remote(std::string_view name, Function function, From from) {
    Method(name, function);
    info_.methods.back().remote = from;
    return *this;
  }

  /// Components with a lower order start and update first. The default is 0.
  Type& Order(int order) {
    info_.order = order;
    return *this;
  }

 private:
  template <class M, class C>
  static void* Address(const ErasedPointer& member, void* self) {
    return &(static_cast<T*>(self)->*detail::Restore<M C::*>(member));
  }

  Type& Add(MethodInfo method) {
    info_.methods.push_back(std::move(method));
    return *this;
  }

  TypeInfo& info_;
};

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo kInfo = [] {
    TypeInfo info{.name = kTypeName<T>, .index = TypeRegistry::NextIndex()};
    Type<T> type(info);
    if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<T, Component>) {
      using Untouched = void (Component::*)();
      type.template Base<Component>();
      info.updates = !std::is_same_v<decltype(&T::OnUpdate), Untouched>;
      info.updatesLate = !std::is_same_v<decltype(&T::OnLateUpdate), Untouched>;
      info.hearsMoves = !std::is_same_v<decltype(&T::OnMoved), Untouched>;
      if constexpr (std::is_default_constructible_v<T>) info.create = []() -> Component* { return new T(); };
    }
    using Described = std::remove_pointer_t<decltype(detail::DescribedBy(&T::Describe))>;
    if constexpr (std::is_same_v<Described, T>) {
      T::Describe(type);
    } else {
      type.template Base<Described>();
    }
    return info;
  }();
  return kInfo;
}

}  // namespace platform
