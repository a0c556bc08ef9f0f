#pragma once

#include <optional>
#include <string>

#include "platform/render/atmosphere.h"
#include "platform/render/lighting_scenario.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Lighting {

/// Lights a map with a scenario baked apart from it: lightmaps for its still renderers, light for its probes
/// and, when given, a sky. The scenario is a file that the baker writes and the map names.
class ChangeLightmap : public platform::Component {
 public:
  using LightingScenarioData = platform::LightingScenarioData;
  using RendererInfo = platform::RendererInfo;

  static void Describe(platform::Type<ChangeLightmap>& type);
  /// The first that woke, while it lives.
  static ChangeLightmap* Instance();

  void OnCreate() override;
  void OnDestroy() override;

  void Load();
  void Load(const std::string& folderName);
  const std::string& resourceFolder() const { return m_resourceFolder; }

  // Authoring: where a scenario's files are kept and how they are written and read again.
  std::string GetResourcesDirectory(const std::string& dir) const;
  bool CheckResourcesDirectoryExists(const std::string& dir) const;
  void CreateResourcesDirectory(const std::string& dir) const;
  void WriteJsonFile(const std::string& path, const std::string& json);
  std::string GetJsonFile(const std::string& f) const;
  LightingScenarioData LoadJsonData();

  std::optional<platform::Atmosphere> SkyBox;
  std::string jsonFileName = "mapconfig.txt";
  std::string m_resourceFolder = "LightMapData_1";
  std::string absoluteName;
  LightingScenarioData lightingScenariosData;
  bool loadOnAwake = false;
  bool verbose = false;
};

}  // namespace Lighting
