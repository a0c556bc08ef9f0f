#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/scene/event.h"

namespace DataBaseSystem {

/// Reading the catalogue lines of a `GetScriptables` reply.
struct DBExtensions {
  /// The JSON of that catalogue: the payloads of its lines, joined; empty when there is none.
  static std::string ParseData(std::string_view reply, std::string_view name);
  /// Registers the text as the server's copy of the class, to be merged on first use. False, with an error
  /// line, when it is not an object of that class.
  static bool TryRegisterStorageData(std::string_view json, std::string_view className);
};

/// The start-up step that fetches the catalogues that changed on the server since the last fetch, keeps
/// them, and hands every kept copy to the catalogue registry.
class ServerStorageLoader : public platform::Component {
 public:
  /// What is kept in the preference "DBLoaderCash".
  struct CashedDataContainer {
    static void Describe(platform::Type<CashedDataContainer>& type);
    void Update(const std::string& name, const std::string& json) { data[name] = json; }
    void Save();

    platform::DateTime lastUpdate;  ///< Of the last fetch that brought something.
    std::map<std::string, std::string> data;
  };

  struct DataUpdateSettings {
    static void Describe(platform::Type<DataUpdateSettings>& type);

    std::vector<std::string> targetIds;
    std::string lastDataUpdate;  ///< "yyyy-MM-dd HH:mm:ss"
  };

  static void Describe(platform::Type<ServerStorageLoader>& type);
  static ServerStorageLoader* Instance();
  static CashedDataContainer& CashedData();

  void StartLoading();
  void DataLoaded(const std::optional<std::string>& reply, const DataUpdateSettings& request);

  void OnStart() override;

  std::vector<std::string> storagesToLoad;  ///< Class names with their namespaces, as "MapsSystem.MapsList".
  platform::Event<> onLoadingFinsih;
};

}  // namespace DataBaseSystem
