/*
 * Picks one random catalogue item for each group, writes the picks as JSON text and hands that
 * text to the figure. Generate goes through GenerateFromString itself, so drawn and received
 * outfits are put on by the same path.
 */
#include "race/bots/bot_outfit.h"

#include "core/data/catalog/total_items_storage.h"
#include "platform/base/random_source.h"
#include "platform/scene/app.h"
#include "platform/scene/types/type.h"

namespace AI {

VELTO_COMPONENT(BotOutfit);

void BotOutfit::Describe(platform::Type<BotOutfit>& type) {
  type.Field("figure", &BotOutfit::figure)
      .Field("groups", &BotOutfit::groups)
      .Method("Generate", &BotOutfit::Generate)
      .Method("GenerateFromString", &BotOutfit::GenerateFromString);
}

// A group of which the catalogue has nothing is left as the figure has it.
std::string BotOutfit::Generate() {
  const Customization::TotalItemsStorage::IdsByType& items =
      Customization::TotalItemsStorage::ActiveItemsDict();
  platform::Json::Array containers;
  for (const std::string& group : groups) {
    const auto found = items.find(group);
    if (found == items.end() || found->second.empty()) continue;
    platform::Json container = platform::Json::Object{};
    container.Set("groupId", group);
    container.Set("info", platform::Random().Pick(found->second));
    containers.push_back(std::move(container));
  }
  // With no group filled the array is empty, and the text is still applied and returned.
  platform::Json outfit = platform::Json::Object{};
  outfit.Set("syncContainers", std::move(containers));
  std::string text = outfit.Dump();
  GenerateFromString(text);
  return text;
}

void BotOutfit::GenerateFromString(const std::string& sync) {
  // The figure is called by method name, so its component must offer a method of exactly this
  // name. Without a figure nothing is put on, yet Generate still returns its text.
  if (figure) platform::CallByName(*figure, "GenerateFromString", {sync});
}

}  // namespace AI
