/*
 * Serves the news list and remembers which entries were seen, as one preference text of ids joined
 * by ';'. Writing goes through a list cached in a slot: NewsAreShown appends to it and saves it
 * back whole. Available bypasses that cache and splits the preference itself, so both sides depend
 * on the same key and separator.
 */
#include "engagement/news/news_storage.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/scene/app.h"
#include "platform/scene/preferences.h"
#include "platform/scene/types/type.h"

namespace UI::Messages {
namespace {

// An empty optional means that the preference was not read yet in this run, which differs from a
// list that was read and holds no ids.
struct ShownSlot {
  std::optional<std::vector<std::string>> shownNews;
};

}  // namespace

VELTO_CATALOGUE(NewsStorage);

void NewsStorage::ActionBlock::Describe(platform::Type<ActionBlock>& type) {
  type.Field("displayName", &ActionBlock::displayName).Field("value", &ActionBlock::value);
}

void NewsStorage::NewsContainer::Describe(platform::Type<NewsContainer>& type) {
  type.Base<BaseItem>().Field("actions", &NewsContainer::actions);
}

bool NewsStorage::NewsContainer::Available() const {
  if (!active) return false;
  // Without the preference nothing was ever marked as seen, so every active entry qualifies.
  if (!platform::Preferences::Has(kShownKey)) return true;
  const std::vector<std::string> seen = platform::Split(platform::Preferences::GetString(kShownKey), ';');
  return std::ranges::find(seen, id) == seen.end();
}

void NewsStorage::Describe(platform::Type<NewsStorage>& type) { type.Field("news", &NewsStorage::news); }

NewsStorage* NewsStorage::Storage() { return GetStorage<NewsStorage>(); }

const std::vector<NewsStorage::NewsContainer>& NewsStorage::News() {
  static const std::vector<NewsContainer> kNone;
  const NewsStorage* storage = Storage();
  return storage ? storage->news : kNone;
}

std::vector<std::string>& NewsStorage::ShownNews() {
  std::optional<std::vector<std::string>>& shownNews = platform::Slot<ShownSlot>().shownNews;
  if (!shownNews) {
    if (platform::Preferences::Has(kShownKey)) {
      shownNews = platform::Split(platform::Preferences::GetString(kShownKey), ';');
    } else {
      shownNews.emplace();
      SaveShown(*shownNews);
    }
  }
  return *shownNews;
}

void NewsStorage::SaveShown(const std::vector<std::string>& ids) {
  platform::Preferences::Set(kShownKey, platform::Join(ids, ";"));
  // Flushed at once, so that an abrupt end of the run does not lose the ids.
  platform::Preferences::Flush();
}

void NewsStorage::NewsAreShown(const std::vector<NewsContainer>& entries) {
  std::vector<std::string> ids;
  for (const NewsContainer& entry : entries) {
    // Removes repeats within this batch: the ids a, b, a are added as a, b. Ids already in the
    // stored list are not looked up here; TryShowLatest passes on only entries that were still
    // unseen.
    if (std::ranges::find(ids, entry.id) == ids.end()) ids.push_back(entry.id);
  }
  // A reference to the cache, so the appended ids also stay in memory for the next call.
  std::vector<std::string>& shown = ShownNews();
  shown.insert(shown.end(), ids.begin(), ids.end());
  SaveShown(shown);
}

const NewsStorage::NewsContainer* NewsStorage::GetAd(std::string_view id) {
  const auto found = std::ranges::find(News(), id, &NewsContainer::id);
  return found == News().end() ? nullptr : &*found;
}

}  // namespace UI::Messages
