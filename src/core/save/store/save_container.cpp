/*
 * Holds the rules for reading, matching and merging the save document, all in memory: nothing here
 * touches the preferences. Text becomes a document through `Parse`, records are picked by their
 * tags, and `UpdateContainer` merges one record by its id.
 */
#include "core/save/store/save_container.h"

#include <algorithm>

#include "platform/scene/types/type.h"

namespace Utility {

void SaveContainer::Describe(platform::Type<SaveContainer>& type) {
  type.Field("id", &SaveContainer::id)
      .Field("info", &SaveContainer::info)
      .Field("filters", &SaveContainer::filters);
}

bool SaveContainer::CheckFilters(const std::vector<SaveFilter>& tests) const {
  // Stays false for an empty list of tests, so no filters means no match. A record tagged only `a`
  // passes the tests `a` and `b`, but fails once `b` is strict.
  bool matched = false;
  for (const SaveFilter& test : tests) {
    const bool tagged = std::ranges::count(filters, test.value) > 0;
    if (!tagged && test.strictCheck) return false;
    matched |= tagged;
  }
  return matched;
}

// `Parse` looks up `saves` and `progress` by these names, so a name changed here has to change
// there too.
void TotalContainer::Describe(platform::Type<TotalContainer>& type) {
  type.Field("lastChange", &TotalContainer::lastChange)
      .Field("saves", &TotalContainer::saves)
      .Field("progress", &TotalContainer::progress);
}

std::optional<TotalContainer> TotalContainer::Parse(std::string_view text) {
  const std::optional<platform::Json> json = platform::Json::Parse(text);
  if (!json || !(*json)["saves"].IsArray()) return std::nullopt;
  std::optional<TotalContainer> document = platform::FromJson<TotalContainer>(*json);
  // A save from before the mark counts as progress once it holds anything.
  if (document && !json->Find("progress")) document->progress = !document->saves.empty();
  return document;
}

void TotalContainer::UpdateContainer(const SaveContainer& container, bool updateFilters) {
  const auto existing = std::ranges::find(saves, container.id, &SaveContainer::id);
  if (existing == saves.end()) return saves.push_back(container);
  existing->info = container.info;
  if (updateFilters) existing->filters = container.filters;
}

}  // namespace Utility
