/*
 * Draws a random name from the asset's list without the ignored ones, and falls back to a numbered
 * guest name.
 */
#include "race/bots/name_generator.h"

#include <algorithm>

#include "platform/base/random_source.h"
#include "platform/scene/app.h"
#include "platform/scene/assets/resources.h"
#include "platform/scene/types/type.h"

namespace NameGenerator {

VELTO_ASSET(ng_Storage);

void ng_Storage::Describe(platform::Type<ng_Storage>& type) { type.Field("NameBase", &ng_Storage::NameBase); }

std::string ng_Main::Get(const std::vector<std::string>& ignoreList) {
  // Loaded once per app; a missing list is looked for again on the next request.
  const std::shared_ptr<ng_Storage> Storage =
      platform::Resources::Load<ng_Storage>("NameGeneratorStorageAsset");
  std::vector<std::string> candidates;
  if (Storage) {
    // Repeats in NameBase are copied too, which gives them their greater weight; one entry in
    // ignoreList removes every copy of that name.
    std::ranges::copy_if(Storage->NameBase, std::back_inserter(candidates), [&](const std::string& name) {
      return std::ranges::find(ignoreList, name) == ignoreList.end();
    });
  }
  // Covers a missing asset, an empty list and a list whose names are all ignored, so Pick below
  // has at least one candidate.
  if (candidates.empty()) return "Guest#" + std::to_string(platform::Random().Int(0, 9999));
  return platform::Random().Pick(candidates);
}

}  // namespace NameGenerator
