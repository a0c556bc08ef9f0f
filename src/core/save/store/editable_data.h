#pragma once

#include <string>

namespace Utility {

/// A counter in the save document.
class EditableData {
 public:
  /// The one object for that id, which lives as long as the app.
  static EditableData& GetFromStorage(const std::string& id);

  explicit EditableData(std::string id) : id_(std::move(id)) {}

  float Current();  ///< 0 until it is first saved.
  void SetCurrent(float value);
  void Update(float value, float min, float max);  ///< Adds, and holds the sum to the limits.
  void Set(float value);
  void Reset();

  float LastUpdate = 0;        ///< What the last `Update` added.
  float LastBeforeUpdate = 0;  ///< The value before the last `Update` or `Set`.

 private:
  std::string RecordId() const { return "ed_" + id_; }

  std::string id_;
  bool dirty_ = true;
  float current_ = 0;
};

}  // namespace Utility
