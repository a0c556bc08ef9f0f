/*
 * Keeps one shared object per catalogue class name and settles on first request what that object
 * is. A dirty entry is a server copy that still has to meet its asset: `Resolve` loads the asset,
 * lets it merge the copy and stores the result as clean, so later requests skip both steps. JSON
 * text becomes such an object through the parser registered for its class.
 */
#include "core/data/sorted_scriptable.h"

#include <map>

#include "platform/base/text.h"
#include "platform/scene/app.h"

namespace {

struct StorageDataInfo {
  SortedScriptable::Pointer data;
  bool isDirty = false;
};

auto& RegisteredStorages() { return platform::Slot<std::map<std::string, StorageDataInfo, std::less<>>>(); }

/// Filled before `main`, and the same for every app.
auto& CatalogueParsers() {
  // A local static is built on first use, so classes in other source files can add parsers during
  // static initialisation in whatever order it runs.
  static std::map<std::string_view, SortedScriptable::Pointer (*)(std::string_view, std::string*)> parsers;
  return parsers;
}

}  // namespace

bool SortedScriptable::ItemComparer::operator()(const ISorted& a, const ISorted& b) const {
  if (a.SortingId() != b.SortingId()) return a.SortingId() < b.SortingId();
  return platform::CompareText(a.Name(), b.Name()) < 0;
}

void SortedScriptable::RegisterStorage(Pointer data, std::string_view className, bool isDirty,
                                       bool replaceIfExist) {
  // Without `replaceIfExist` the entry already there wins, dirty or clean.
  if (!data || (!replaceIfExist && RegisteredStorages().contains(className))) return;
  RegisteredStorages()[std::string(className)] = {std::move(data), isDirty};
}

SortedScriptable* SortedScriptable::Resolve(std::string_view className, std::string_view resourceName,
                                            Pointer (*load)(std::string_view)) {
  const auto entry = RegisteredStorages().find(className);
  const bool registered = entry != RegisteredStorages().end();
  // The key is the class alone, so once an object is clean `resourceName` no longer matters.
  if (registered && !entry->second.isDirty) return entry->second.data.get();

  Pointer live = load(resourceName);
  // Without an asset, the server's copy is used as it is.
  if (registered) live = live ? live->CompareLocalAndRemoteData(entry->second.data) : entry->second.data;
  // A null `live` is not stored, so the next request tries the load again.
  RegisterStorage(live, className, false, true);
  return live.get();
}

SortedScriptable::Pointer SortedScriptable::ParseStorage(std::string_view className, std::string_view json,
                                                         std::string* error) {
  const auto parser = CatalogueParsers().find(className);
  if (parser != CatalogueParsers().end()) return parser->second(json, error);
  if (error) *error = "there is no catalogue class " + std::string(className);
  return nullptr;
}

bool SortedScriptable::AddParser(std::string_view className,
                                 Pointer (*parse)(std::string_view, std::string*)) {
  // A second parser for the same name is dropped, and the result is false.
  return CatalogueParsers().emplace(className, parse).second;
}
