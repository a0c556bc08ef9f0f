#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/json.h"
#include "platform/scene/types/reader.h"

namespace platform {

/// The key-value store in the data folder. `preferences.json` has a twin, written after it, that takes
/// over when the file or one of its values is damaged; what was damaged is set aside and kept.
class Preferences {
 public:
  static bool Has(std::string_view key);
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string fallback = {});
  static void Set(std::string_view key, Json value);
  static void Delete(std::string_view key);

  /// A record that is stored as JSON text; none when there is no readable one. Needs types/type.h.
  template <class T>
  static std::optional<T> GetRecord(std::string_view key) {
    std::optional<T> record;
    Read(key, [&](const Json& text) { return (record = ParseRecord<T>(text.String())).has_value(); });
    return record;
  }
  template <class T>
  static void SetRecord(std::string_view key, const T& record) {
    Set(key, ToJson(record).Dump());
  }

  /// Hands the value to `accept`. One that it refuses is set aside, and the last good one is offered.
  static void Read(std::string_view key, const std::function<bool(const Json&)>& accept);

  /// Writes at the end of the frame, so that all changes of a frame reach the disk together or not at all.
  static void Flush();
  static bool Unsaved();  ///< Some change has not reached the disk.

  Preferences();  ///< Throws when another game is using the data folder.
  ~Preferences();

 private:
  friend class App;

  void Lock(const std::string& folder);
  std::optional<Json> Load(const std::string& path);
  void EndFrame();
  void Write();

  std::string path_;
  int lock_ = -1;
  Json values_ = Json::Object();
  Json lastGood_;
  bool changed_ = false;
  bool flushWanted_ = false;
  double retryTime_ = 0;
};

}  // namespace platform
