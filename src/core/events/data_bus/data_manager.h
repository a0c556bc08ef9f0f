#pragma once

#include <string>
#include <string_view>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace DataManagingSystem {

/// Hears the values that are pushed under its id, from its start to its destruction.
class DataChangeResiever : public platform::Component {
 public:
  static void Describe(platform::Type<DataChangeResiever>& type);

  /// The throttle. Each call counts as one frame, since producers that throttle push in every frame.
  bool CanBeUpdated(float cooldown);
  virtual void DataChanged(float) {}
  virtual void DataChanged(const std::string&) {}
  virtual void DataChanged(bool) {}
  virtual void DataChanged(platform::Vec3) {}

  void OnStart() override;
  void OnDestroy() override;

  std::string id;

 private:
  float cooldownTimer_ = 0;
  bool cooldownIsDirty_ = true;
};

/// Carries changing values to views that their producers do not know. A cooldown is in seconds.
class DataManager {
 public:
  static void RegisterResiever(DataChangeResiever& resiever);
  static void RemoveResiever(DataChangeResiever& resiever);

  static void UpdateData(std::string_view id, float data, float updateCooldown = 0);
  static void UpdateData(std::string_view id, const std::string& data, float updateCooldown = 0);
  static void UpdateData(std::string_view id, bool data, float updateCooldown = 0);
  static void UpdateData(std::string_view id, platform::Vec3 data, float updateCooldown = 0);
  static void UpdateData(std::string_view, const char*, float = 0) = delete;  ///< Would become a bool.
};

}  // namespace DataManagingSystem
