#pragma once

#include <tuple>

#include "platform/scene/types/type_info.h"

namespace platform::realtime {

/// Collects what one component streams. Using it needs types/type.h.
class StreamWriter {
 public:
  template <class... Values>
  void Write(const Values&... values) {
    (values_.push_back(Encode(values)), ...);
  }
  const Json::Array& Values() const { return values_; }

 private:
  static Json Encode(float value) {
    return static_cast<double>(value);
  }  // This way it packs into four bytes.
  template <class T>
  static Json Encode(const T& value) {
    return ToJson(value);
  }

  Json::Array values_;
};

/// What the same component on the owner's side wrote, which may be anything. Using it needs types/type.h.
class StreamReader {
 public:
  StreamReader(const Json::Array& values, Sender sender) : values_(values), sender_(sender) {}

  const Sender& From() const { return sender_; }

  /// Takes the next values. When one is missing or of another type, none is changed and the result is false.
  template <class... Values>
  bool Read(Values&... values) {
    std::tuple<std::optional<Values>...> read{Next<Values>()...};
    const auto assign = [&](auto&... each) {
      return (each.has_value() && ...) && ((values = std::move(*each)), ..., true);
    };
    return std::apply(assign, read);
  }

 private:
  template <class T>
  std::optional<T> Next() {
    return next_ < values_.size() ? FromJson<T>(values_[next_++]) : std::nullopt;
  }

  const Json::Array& values_;
  Sender sender_;
  std::size_t next_ = 0;
};

/// A component beside a `NetworkView` whose state the owner sends to the others many times a second,
/// unreliably. All that one object streams must fit about a thousand bytes.
class IStreamed {
 public:
  virtual ~IStreamed() = default;
  virtual void WriteStream(StreamWriter& stream) = 0;
  virtual void ReadStream(StreamReader& stream) = 0;
};

}  // namespace platform::realtime
