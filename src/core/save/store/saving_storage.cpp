/*
 * Loads the save document on first use, keeps it in one shared state and puts it back into the
 * preferences whole at each change. Edits work on a clone that `Write` stamps, marks and passes to
 * `Keep`, and then the listeners get the stored text unless the priority is `NoSync`. Replacing
 * the whole document also raises `OnReplaced`. `TryResync` decides between the local document and
 * a server's copy by comparing their stamps.
 */
#include "core/save/store/saving_storage.h"

#include <algorithm>

#include "core/app/server_time_pinger.h"
#include "core/events/listener_list.h"
#include "platform/scene/preferences.h"
#include "platform/scene/types/type.h"

namespace Utility {
namespace {

constexpr std::string_view kDocumentKey = "SavingStorage";

struct SaveStoreState {
  std::optional<TotalContainer> data;
  int givenByTheGame = 0;  ///< Open scopes of writes that the player did not cause.
  core::ListenerList<ISaveChangeListener> listeners;
  platform::Event<> onReplaced;
};

SaveStoreState& Store() { return platform::Slot<SaveStoreState>(); }

/// Gives the text that was stored.
std::string Keep(TotalContainer document) {
  // The text has to be made before `document` is moved into the store below.
  std::string text = platform::ToJson(document).Dump();
  platform::Preferences::Set(kDocumentKey, text);
  Store().data = std::move(document);
  Helpers::ServerTimePinger::UpdateLastDate();
  return text;
}

void Write(TotalContainer document, SavePriority priority) {
  document.lastChange = Helpers::ServerTimePinger::GetDateTime();
  // Once true, the mark stays true; otherwise a write sets it while no `GivenByTheGame` scope is
  // open. The scopes are counted so that they can nest: with two open the count is 2, and closing
  // the inner one leaves 1, so writes still do not count as progress.
  document.progress = document.progress || Store().givenByTheGame == 0;
  const std::string text = Keep(std::move(document));
  if (priority != SavePriority::NoSync) SavingStorage::Sync(text, priority);
}

}  // namespace

const TotalContainer& SavingStorage::Data() {
  std::optional<TotalContainer>& data = Store().data;
  if (data) return *data;
  platform::Preferences::Read(kDocumentKey, [&](const platform::Json& text) {
    return (data = TotalContainer::Parse(text.String())).has_value();
  });
  // When nothing readable was stored, an empty document is created in memory only; this call
  // writes nothing to the preferences.
  return data ? *data : data.emplace();
}

std::string SavingStorage::FormatedData() { return platform::ToJson(Data()).Dump(); }

std::optional<SaveContainer> SavingStorage::TryGetValue(std::string_view id) {
  const std::vector<SaveContainer>& saves = Data().saves;
  const auto found = std::ranges::find(saves, id, &SaveContainer::id);
  return found == saves.end() ? std::nullopt : std::optional(*found);
}

std::vector<SaveContainer> SavingStorage::TryGetValues(const std::vector<SaveFilter>& filters) {
  std::vector<SaveContainer> found;
  for (const SaveContainer& container : Data().saves) {
    if (container.CheckFilters(filters)) found.push_back(container);
  }
  return found;
}

void SavingStorage::Save(const SaveContainer& container, SavePriority priority, bool updateFilters) {
  Save(std::vector{container}, std::vector{updateFilters}, priority);
}

void SavingStorage::Save(const std::vector<SaveContainer>& containers, const std::vector<bool>& updateFilters,
                         SavePriority priority) {
  // The changes go into a copy: `at` throws when there are fewer flags than containers, and the
  // document in use is then still unchanged.
  TotalContainer document = Data().Clone();
  for (std::size_t i = 0; i < containers.size(); ++i)
    document.UpdateContainer(containers[i], updateFilters.at(i));
  Write(std::move(document), priority);
}

void SavingStorage::Remove(std::string_view id) {
  TotalContainer document = Data().Clone();
  // An unknown id writes nothing, so `lastChange` does not move and the local copy does not look
  // newer to `TryResync`.
  if (std::erase_if(document.saves, [id](const SaveContainer& container) { return container.id == id; }) >
      0) {
    Write(std::move(document), SavePriority::Important);
  }
}

void SavingStorage::RemoveAll() {
  if (!Data().saves.empty()) SaveTotal({}, SavePriority::Important);
}

void SavingStorage::SaveTotal(TotalContainer document, SavePriority priority) {
  Write(std::move(document), priority);
  // Raised after the write, so that whoever reads again gets the new document.
  OnReplaced().Invoke();
}

bool SavingStorage::SaveTotal(std::string_view text) {
  std::optional<TotalContainer> document = TotalContainer::Parse(text);
  if (!document) return false;
  // `Keep` instead of `Write`, so the document retains the `lastChange` and `progress` it came
  // with.
  Keep(std::move(*document));
  OnReplaced().Invoke();
  return true;
}

SavingStorage::Resync SavingStorage::TryResync(std::string_view serverText,
                                               const std::function<void(const std::string&)>& resend) {
  std::optional<TotalContainer> remote = TotalContainer::Parse(serverText);
  if (!remote) return Resync::Unreadable;
  // The local copy has to be strictly newer: one stamped 10:05 is resent against a remote one of
  // 10:00, while equal stamps adopt the remote.
  if (resend && Data().progress && remote->lastChange < Data().lastChange) {
    resend(FormatedData());
    return Resync::LocalIsNewer;
  }
  // `NoSync` keeps the adopted document from going straight back as an upload. `Write` still gives
  // it a new stamp.
  SaveTotal(std::move(*remote), SavePriority::NoSync);
  return Resync::Adopted;
}

SavingStorage::GivenByTheGame::GivenByTheGame() { ++Store().givenByTheGame; }
SavingStorage::GivenByTheGame::~GivenByTheGame() { --Store().givenByTheGame; }

bool SavingStorage::HoldsProgress() { return Data().progress; }

platform::Event<>& SavingStorage::OnReplaced() { return Store().onReplaced; }

void SavingStorage::RegisterListener(ISaveChangeListener& listener) { Store().listeners.Add(listener); }

void SavingStorage::Sync(const std::string& text, SavePriority priority) {
  for (ISaveChangeListener* listener : Store().listeners.Living()) listener->SavesChanged(text, priority);
}

}  // namespace Utility
