/*
 * Moves the save document between the local store and the backend. `Activate` fetches the
 * backend's copy and lets `TakeUserInfo` adopt it or queue the local one; from then on
 * `SavesChanged` collects texts that `UploadStep` sends at the end of a frame. Uploads need
 * `Activated` to be set and no account change to be pending. An account change sets that hold, and
 * `CheckAndResolveSaveConflicts` lifts it through `Release` once it is settled whose save counts.
 */
#include "core/save/sync/sync_saves.h"

#include "core/app/scene_loader.h"
#include "core/app/server_time_pinger.h"
#include "core/events/event_keys.h"
#include "core/events/ges_main.h"
#include "core/log/debugger.h"
#include "core/net/http/hnet_main.h"
#include "core/net/http/request_classes.h"
#include "core/net/social/social_api_main.h"
#include "core/settings/remote/rms_main.h"
#include "core/ui/messages/message_manager.h"
#include "platform/base/text.h"
#include "platform/scene/preferences.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "platform/services/secret_id.h"

namespace Utility {
namespace {

using CustomDebugger::Debugger;
using HttpNetworking::hnet_Main;
using HttpNetworking::RequestTypes;

/// Whose save the device holds: a fingerprint of the account, or empty for a guest's.
constexpr std::string_view kSaveOwnerPreference = "SaveOwner";

struct SyncState {
  bool Activated = false;
  bool asking = false;  ///< The restore question is on its way or open.
};

// The fingerprint is compared with the stored owner, so the account id itself is not written to
// the preferences here.
std::string CurrentOwner() {
  const std::string account = HttpNetworking::RequestClasses::AccountId();
  return account.empty() ? "" : platform::Fingerprint(account);
}

}  // namespace

VELTO_COMPONENT(SyncSaves);

void SyncSaves::Describe(platform::Type<SyncSaves>& type) {
  type.Field("syncEnabled", &SyncSaves::syncEnabled)
      .Field("onActivationFinished", &SyncSaves::onActivationFinished)
      .Method("TryActivate", &SyncSaves::TryActivate);
}

SyncSaves* SyncSaves::Instance() { return platform::Singleton<SyncSaves>(); }

bool SyncSaves::Activated() { return platform::Slot<SyncState>().Activated; }
void SyncSaves::SetActivated(bool activated) { platform::Slot<SyncState>().Activated = activated; }

void SyncSaves::OnStart() {
  // The upload routine and the account listener belong to this object, so it has to outlive a
  // scene change.
  Object().KeepAcrossScenes();
  SocialSystem::SocialApiMain::OnAccountChanged().AddListener(this, [this] { AccountChanged(); });
  StartRoutine(UploadAtEndOfFrames());
}

void SyncSaves::TryActivate() {
  const platform::Ref<SyncSaves> self(this);
  Activate([self](bool activated) {
    if (self) self->onActivationFinished.Invoke(activated);
  });
}

void SyncSaves::Activate(std::function<void(bool)> result) {
  // With sync off or no server reached, start-up goes on as a success, but `Activated` is not set
  // here, so changes stay local.
  if (!syncEnabled || !Helpers::ServerTimePinger::ServerConnectionReached()) {
    result(true);
    return;
  }
  // Until activation `SavesChanged` ignores what it is told. Changes made during the request are
  // still in the store, which is read when the reply arrives.
  RegisterListener();
  const platform::Ref<SyncSaves> self(this);
  hnet_Main::Send(RequestTypes::GetUserInfo, [self, result](const HttpNetworking::Reply& reply) {
    if (self) self->TakeUserInfo(reply, result);
  });
}

SyncSaves::Fetched SyncSaves::ReadUserInfo(const std::optional<std::string>& reply, std::string* data,
                                           int* responseCode) {
  const platform::Json record = HttpNetworking::ReplyJson(reply);
  // A record comes first: its document may hold any text, "error code" too.
  if (record.IsObject() && record["Data"].IsString()) {
    if (const auto info =
            platform::ParseRecord<HttpNetworking::ResponseClasses::GetUserInfo>(record.Dump())) {
      *data = info->Data;
      *responseCode = info->ResponseCode;
      return Fetched::Record;
    }
  }
  // The two outcomes must stay apart: `Nothing` is the backend's own answer and leads to an upload
  // of the local save, while `Failed` covers a missing or unexpected reply, after which the
  // account may well hold a save.
  return reply && HttpNetworking::IsErrorAnswer(*reply) ? Fetched::Nothing : Fetched::Failed;
}

void SyncSaves::TakeUserInfo(const std::optional<std::string>& reply,
                             const std::function<void(bool)>& result) {
  std::string data;
  int responseCode = 0;
  const Fetched fetched = ReadUserInfo(reply, &data, &responseCode);
  if (fetched == Fetched::Record) {
    const platform::Ref<SyncSaves> self(this);
    const auto resend = [self](const std::string& text) {
      if (self && Activated()) self->syncInfoImportant = text;
    };
    // Set before `TryResync`, because `resend` runs inside that call and queues the text only when
    // `Activated` is true. An unreadable copy takes it back, so nothing is uploaded over it.
    SetActivated(true);
    if (SavingStorage::TryResync(data, resend) == SavingStorage::Resync::Unreadable) {
      SetActivated(false);
      Debugger::Error("<SyncSaves> [Activate] The backend's save cannot be read");
      result(false);
      return;
    }
  } else if (fetched == Fetched::Nothing) {
    SetActivated(true);
    SocialSystem::SocialApiMain::SetIsNewUser(true);
    // The backend holds no save, so the local document is queued as the first one.
    syncInfoImportant = SavingStorage::FormatedData();
  }
  result(fetched != Fetched::Failed);
}

// Each text is the whole document, so the latest one stands for every earlier one. A text that waits for the
// end of the frame takes later ones too: the batch it drops when it goes out may not hold the last change.
void SyncSaves::SavesChanged(const std::string& info, SavePriority priority) {
  if (!Activated()) return;
  (priority == SavePriority::Important || syncInfoImportant ? syncInfoImportant : syncInfo) = info;
}

float SyncSaves::SyncDelta() {
  constexpr const char* kKey = "networking_SyncDelta";
  if (syndDelta > 0) return syndDelta;
  syndDelta = RemoteSettingsStr::rms_Main::Exist(kKey) ? RemoteSettingsStr::rms_Main::GetFloat(kKey) : 0;
  // Only a positive setting is cached. While it is missing or not positive the answer is 5, and it
  // is looked up again at the next call, so settings that load late still take effect.
  return syndDelta > 0 ? syndDelta : 5;
}

platform::Routine SyncSaves::UploadAtEndOfFrames() {
  while (true) {
    co_await platform::EndOfFrame();
    UploadStep();
  }
}

void SyncSaves::UploadStep() {
  // Texts that arrive while the account is unsettled stay queued, each newer one replacing the
  // older.
  if (!Activated() || awaitingAccount_) return;
  if (syncInfoImportant) {
    TrySend(*syncInfoImportant);
    // The important text is at least as new as the batched one, so both can go. The queue does not
    // wait for the reply; the next change brings the whole document again.
    DropWaiting();
  } else if (syncInfo) {
    syncTimer += platform::Time::Delta();
    // The timer runs only while a batched text waits. Starting from 0 with a delay of 5, a change
    // now and another 3 seconds later give one upload just after 5 seconds, holding the later
    // text.
    if (syncTimer <= SyncDelta()) return;
    TrySend(*syncInfo);
    syncTimer = 0;
    syncInfo.reset();
  }
}

void SyncSaves::DropWaiting() {
  syncInfo.reset();
  syncInfoImportant.reset();
}

void SyncSaves::TrySend(const std::string& text) {
  hnet_Main::Send(
      RequestTypes::SendUserInfo,
      [](const HttpNetworking::Reply& reply) {
        // Success is exactly a byte order mark followed by `ok`; other replies raise no event.
        if (reply && reply->starts_with(platform::kByteOrderMark) &&
            platform::WithoutByteOrderMark(*reply) == "ok") {
          GlobalEventSystem::ges_Main::Call(GlobalEventSystem::Keys::kUserInfoSended, {});
        }
      },
      text);
}

void SyncSaves::AccountChanged() {
  if (platform::Preferences::GetString(kSaveOwnerPreference) == CurrentOwner()) return;
  // Set before asking, because the account is already the new one: an upload now would put this
  // save over that account's.
  awaitingAccount_ = true;
  CheckAndResolveSaveConflicts(SceneManagment::SceneLoader::RestartCurrent);
}

void SyncSaves::Release(bool uploadLocal) {
  awaitingAccount_ = false;
  platform::Preferences::Set(kSaveOwnerPreference, CurrentOwner());
  platform::Preferences::Flush();
  if (!uploadLocal) return;
  // Also in a run whose start could not fetch the save: the player has chosen, and the account is known.
  DropWaiting();
  TrySend(SavingStorage::FormatedData());
}

// A sign-in both changes the account and reports its success, and each asks: the question is put once.
void SyncSaves::CheckAndResolveSaveConflicts(std::function<void()> whenRestored) {
  if (std::exchange(platform::Slot<SyncState>().asking, true)) return;
  hnet_Main::Send(RequestTypes::GetUserInfo, [whenRestored](const HttpNetworking::Reply& reply) {
    std::string data;
    int responseCode = 0;
    const Fetched fetched = ReadUserInfo(reply, &data, &responseCode);
    SyncSaves* self = Instance();
    const auto answered = [] { platform::Slot<SyncState>().asking = false; };
    // A failed request ends the question but not the hold, so after an account change uploads wait
    // until a later question is settled.
    if (fetched == Fetched::Failed) return answered();
    // A record is offered only with response code 1. Otherwise there is nothing to choose between,
    // and the local save is uploaded.
    if (fetched == Fetched::Nothing || responseCode != 1) {
      answered();
      if (self) self->Release(true);
      return;
    }
    const auto restore = [data, whenRestored, answered] {
      answered();
      SyncSaves* sync = Instance();
      // Without a `resend`, a readable server copy is adopted even when the local one is newer. An
      // unreadable one ends here, and uploads that were held stay held.
      if (SavingStorage::TryResync(data, {}) != SavingStorage::Resync::Adopted) return;
      if (sync) {
        // The queued texts hold the document that was just replaced and would overwrite the
        // account's save.
        sync->DropWaiting();
        sync->Release(false);
      }
      // Runs last, so that the owner is already stored when the scene reloads.
      if (whenRestored) whenRestored();
    };
    const auto keepLocal = [answered] {
      answered();
      if (SyncSaves* sync = Instance()) sync->Release(true);
    };
    // A save that holds nothing the player did has nothing to keep: the account's progress is taken.
    if (!SavingStorage::HoldsProgress()) return restore();
    UI::Messages::MessageManager::GenerateMessage(
        "Warning", "You have saved account, do you want to restore?",
        {{.name = "Yes", .messageDelegate = restore, .isCloseButton = true},
         {.name = "No", .messageDelegate = keepLocal, .isCloseButton = true}},
        answered, 0, "ErrorPopUp");
  });
}

}  // namespace Utility
