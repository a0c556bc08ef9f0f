#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/json.h"
#include "platform/scene/component.h"
#include "platform/scene/types/type_info.h"
#include "session/room_type.h"

namespace MultiplierSystem {

class IRoomUpdateListener;

/// The room record of a map: the room's users, kept by the master, and keyed text packages that anyone may
/// write. Every client holds a copy. It sits beside a network view that has the same id on every client.
class RoomUpdatesController : public platform::Component, public IMultiplierListener {
 public:
  struct InfoPackage {
    static void Describe(platform::Type<InfoPackage>& type);
    bool operator==(const InfoPackage& other) const { return id == other.id && value == other.value; }

    std::string id;
    std::string value;  ///< Usually JSON.
    /// The actor whose write gave the value: for the whole record, the master that sent it. Not sent; a
    /// reader takes from a package only what its writer may say.
    int writer = 0;
  };

  struct Info {
    static void Describe(platform::Type<Info>& type);

    std::vector<UserInfo> users;
    std::vector<InfoPackage> packages;
  };

  struct PackageGroup {
    static void Describe(platform::Type<PackageGroup>& type);

    std::vector<InfoPackage> packages;
  };

  /// What one package and the whole record may hold, so that the record always fits in one message to a
  /// newcomer. A write over either is refused whole.
  static constexpr std::size_t kMaxPackageBytes = 16 * 1024;
  static constexpr std::size_t kMaxRecordBytes = 96 * 1024;
  static constexpr std::size_t kMaxWriterBytes = 32 * 1024;  ///< What one player's packages may hold.

  static void Describe(platform::Type<RoomUpdatesController>& type);
  static RoomUpdatesController* Instance();
  static Info* Data();  ///< Null until this client has the record.

  /// Tells the listener at once when the record exists.
  static void RegisterListener(IRoomUpdateListener& listener);
  static void UpdatePackage(const InfoPackage& package, IRoomUpdateListener* listener = nullptr);
  /// Writes on every client. Writes made before the record arrives wait for it.
  static void UpdatePackages(const std::vector<InfoPackage>& packages,
                             IRoomUpdateListener* listener = nullptr);

  std::vector<RoomType> ControlledTypes() override { return controlledTypes; }
  void MSOnJoinedRoom() override;
  void MSPlayerConnectionChanged(const UserInfo& user, bool connected) override;

  void OnStart() override;
  void OnUpdate() override;

  std::vector<RoomType> controlledTypes{RoomType::race, RoomType::standardMP, RoomType::ofline};

 private:
  void RoomInfoChanged(const std::string& json, const platform::Sender& sender);
  void RoomPackagesUpdated(const std::string& json, const platform::Sender& sender);
  void RoomUserDeleted(int id);

  void CallListeners();
  void Upsert(const InfoPackage& package);
  /// Null when the packages fit, one by one and in the record; otherwise why not.
  std::optional<std::string> Oversize(const std::vector<InfoPackage>& packages, int writer) const;
  void Broadcast(const std::string& method, const platform::Json& argument);
  void UpsertOwn(PackageGroup written);  ///< Packages that the local player wrote.

  std::optional<Info> data_;
  bool connectRequested_ = false;
  bool lobbyAsked_ = false;
  PackageGroup packagesQueue_;  ///< Local writes made before the record existed.
};

/// Reads its state from the room record whenever it changes.
class IRoomUpdateListener {
 public:
  virtual ~IRoomUpdateListener() = default;
  virtual std::vector<RoomType> ControlledTypes() = 0;
  virtual bool CheckNull() { return false; }
  /// The live record. `firstInitialization` is true on the first delivery to this registration.
  virtual void RoomInfoUpdated(RoomUpdatesController::Info& info, bool firstInitialization) = 0;
};

}  // namespace MultiplierSystem
