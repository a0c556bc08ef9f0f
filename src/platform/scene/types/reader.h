#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/json.h"

namespace platform {

class Reader;
class SceneObject;

/// Data that is not what its reader expects. The message names the file and the place.
struct ReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Where data comes from, which decides what it may do.
struct ReadSource {
  std::string_view file;
  /// An asset may name resources, objects and methods, and must not have unknown fields. Anything else (a
  /// save, a reply, a peer's message) is plain data, in which unknown fields and nulls are passed over.
  bool asset = false;
  SceneObject* object = nullptr;                     ///< From which names are looked up.
  const std::vector<SceneObject*>* roots = nullptr;  ///< What is being loaded together with it.
};

// Defined in type.h.
template <class T>
void ReadValue(const Reader& reader, T& value);
template <class T>
Json ToJson(const T& value);

/// A position in JSON data that is being turned into values. A type that needs a form of its own has the
/// members `void Read(const Reader&)` and, when it is also written, `Json Write() const`.
class Reader {
 public:
  Reader(const Json& data, const ReadSource& source) : data_(data), source_(source) {}
  Reader(const Json& data, const Reader& parent, std::string key);

  const Json& Data() const { return data_; }
  const ReadSource& Source() const { return source_; }
  Reader operator[](std::string_view key) const { return {data_[key], *this, std::string(key)}; }

  template <class T>
  T As() const {
    T value{};
    ReadValue(*this, value);
    return value;
  }
  const std::string& Text() const;

  // What a callback throws is reported at its item or member.
  void ForEachItem(const std::function<void(const Reader&)>& read) const;
  void ForEachMember(const std::function<void(const std::string&, const Reader&)>& read) const;

  [[noreturn]] void Fail(const std::string& problem) const;

 private:
  std::string Place() const;
  void Try(const std::function<void()>& read) const;

  const Json& data_;
  const ReadSource& source_;
  const Reader* parent_ = nullptr;
  std::string key_;
};

/// Plain data as a `T`; none when it is null or does not fit, and `error` then says where.
template <class T>
std::optional<T> FromJson(const Json& data, std::string* error = nullptr) {
  try {
    const ReadSource source;
    const Reader reader(data, source);
    if (data.IsNull()) reader.Fail("expected a value");
    return reader.As<T>();
  } catch (const ReadError& failure) {
    if (error) *error = failure.what();
    return std::nullopt;
  }
}

/// The same for JSON text.
template <class T>
std::optional<T> ParseRecord(std::string_view text, std::string* error = nullptr) {
  const std::optional<Json> data = Json::Parse(text, error);
  return data ? FromJson<T>(*data, error) : std::nullopt;
}

}  // namespace platform
