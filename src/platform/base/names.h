#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

/// The names of types and enumerators, taken from the compiler so that nobody has to repeat them.
namespace platform {
namespace detail {

/// What follows the last "::" or "= " in a function signature that ends "[... = a::b::Name]".
constexpr std::string_view LastName(std::string_view signature) {
  signature.remove_suffix(1);
  return signature.substr(signature.find_last_of(": ") + 1);
}

template <class T>
constexpr const char* TypeSignature() {
  return __PRETTY_FUNCTION__;
}

template <auto Enumerator>
constexpr const char* ValueSignature() {
  return __PRETTY_FUNCTION__;
}

/// A value without an enumerator is printed as a cast. A trailing '_' only keeps a name clear of a keyword.
constexpr std::string_view EnumeratorName(std::string_view signature) {
  const std::string_view name = LastName(signature);
  if (name.find(')') != name.npos || (name[0] >= '0' && name[0] <= '9')) return {};
  return name.ends_with('_') ? name.substr(0, name.size() - 1) : name;
}

template <class E, int... Values>
constexpr auto EnumNames(std::integer_sequence<int, Values...>) {
  return std::array{EnumeratorName(ValueSignature<static_cast<E>(Values)>())...};
}

}  // namespace detail

/// Without its namespaces.
template <class T>
inline constexpr std::string_view kTypeName = detail::LastName(detail::TypeSignature<T>());

/// By value, for an `enum class` with values from 0 to 31; empty where there is no enumerator.
template <class E>
inline constexpr auto kEnumNames = detail::EnumNames<E>(std::make_integer_sequence<int, 32>());

template <class E>
constexpr std::string_view EnumName(E value) {
  const auto index = static_cast<std::size_t>(value);
  return index < kEnumNames<E>.size() ? kEnumNames<E>[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  for (std::size_t i = 0; i < kEnumNames<E>.size() && !name.empty(); ++i) {
    if (kEnumNames<E>[i] == name) return static_cast<E>(i);
  }
  return {};
}

/// The enumerator with that number, for numbers that come from outside.
template <class E>
constexpr std::optional<E> EnumFromNumber(long long number) {
  if (number < 0 || number >= std::ssize(kEnumNames<E>) || kEnumNames<E>[number].empty()) return {};
  return static_cast<E>(number);
}

}  // namespace platform
