#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// A JSON value whose objects keep their members in order. Reading it as a kind that it is not gives
/// that kind's empty value, so untrusted input is checked with the `Is` tests and never throws.
class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;

  // Out of line, like everything that touches the variant: that keeps this header cheap to use.
  Json();
  Json(std::nullptr_t);  ///< Null too, rather than a text made from a null pointer.
  Json(bool value);
  Json(int value);
  Json(std::int64_t value);
  Json(float value);  ///< Keeps the float's shortest decimal form: 0.1f is written as 0.1.
  Json(double value);
  Json(const char* value);
  Json(std::string_view value);
  Json(std::string value);
  Json(Array value);
  Json(Object value);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  /// None when the text is not JSON or is nested absurdly deep; `error` then says where.
  static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
  /// Compact, or indented when `pretty`. Bytes that are not UTF-8 become replacement characters.
  std::string Dump(bool pretty = false) const;

  bool IsNull() const;
  bool IsBool() const;
  bool IsInteger() const;
  bool IsNumber() const;  ///< Whole or not.
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  bool Bool() const;
  std::int64_t Integer() const;
  double Number() const;
  const std::string& String() const;
  const Array& Items() const;
  const Object& Members() const;

  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  const Json& operator[](std::string_view key) const;  ///< Null when there is no such member.

  // These first turn a value of another kind into an empty array or object.
  Array& EditItems();
  Object& EditMembers();
  Json& Set(std::string_view key, Json value);  ///< Returns the member.
  void Erase(std::string_view key);

  bool operator==(const Json& other) const;

  /// Keeps only the last member of each key, where it stands, as readers of a text or a packet do.
  static void KeepLastOfEachKey(Object& members);

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value_;
};

}  // namespace platform
