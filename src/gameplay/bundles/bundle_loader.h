#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace ResourcesLoader {

/// Keeps itself across scene loads, reads the versions once a run, and then serves the bundle requests.
class BundleLoader : public platform::Component {
 public:
  static void Describe(platform::Type<BundleLoader>& type);
  void OnStart() override;
  void OnUpdate() override;
};

/// Asks for a list of resource paths when its scene starts, and counts how many arrived.
class PreloadResources : public platform::Component {
 public:
  static void Describe(platform::Type<PreloadResources>& type);
  static PreloadResources* Instance();
  void OnCreate() override;
  void OnStart() override;
  /// Every path has been answered, with its object or with none.
  bool Settled() const { return started_ && answered_ == ResourcePaths.size(); }

  std::vector<std::string> ResourcePaths;
  float Progress = 0;  ///< From 0 to 100.

 private:
  bool started_ = false;
  std::size_t loaded_ = 0;
  std::size_t answered_ = 0;
};

}  // namespace ResourcesLoader
