#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/events/bool_event_group.h"
#include "core/save/store/saving_storage.h"
#include "platform/scene/component.h"

namespace Utility {

/// Keeps the save document in step with the backend's copy: fetched once at start-up, then uploaded after
/// changes, at once for important ones and in batches for the rest. After a sign-in to another account it
/// uploads nothing until the backend says that the account holds nothing or the player has chosen which
/// save to keep, so that a guest's save never overwrites an account's.
class SyncSaves : public platform::Component, public ISaveChangeListener {
 public:
  static void Describe(platform::Type<SyncSaves>& type);
  static SyncSaves* Instance();

  static bool Activated();
  static void SetActivated(bool activated);

  /// The start-up step: `onActivationFinished` tells whether the backend's copy could be fetched.
  void TryActivate();
  void Activate(std::function<void(bool)> result);

  void RegisterListener() override { SavingStorage::RegisterListener(*this); }
  void SavesChanged(const std::string& info, SavePriority priority) override;

  float SyncDelta();  ///< Seconds for which unimportant changes are gathered.
  void TrySend(const std::string& text);
  /// Offers the account's save when the backend holds one; `whenRestored` runs once it replaced this one.
  /// A sign-in to an account that the save does not belong to asks this by itself, with a scene reload.
  static void CheckAndResolveSaveConflicts(std::function<void()> whenRestored);

  void OnStart() override;

  bool syncEnabled = true;
  Helpers::BoolEventGroup onActivationFinished;

 private:
  enum class Fetched { Failed, Nothing, Record };
  /// What a `GetUserInfo` reply holds; `data` is the document of a record.
  static Fetched ReadUserInfo(const std::optional<std::string>& reply, std::string* data, int* responseCode);

  void TakeUserInfo(const std::optional<std::string>& reply, const std::function<void(bool)>& result);
  void AccountChanged();
  /// Lets uploads go again, perhaps with the local document first, and makes the save the account's.
  void Release(bool uploadLocal);
  void DropWaiting();
  platform::Routine UploadAtEndOfFrames();
  void UploadStep();

  std::optional<std::string> syncInfo;
  std::optional<std::string> syncInfoImportant;
  float syndDelta = 0;
  float syncTimer = 0;
  bool awaitingAccount_ = false;
};

}  // namespace Utility
