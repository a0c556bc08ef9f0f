/*
 * Loads the shipped assets to prove that each name is unique and each asset can be read. A first
 * pass collects the names and the templates that assets refer to; the second hands each name to
 * CheckAsset, which needs that set complete.
 */
#include <set>

#include "platform/scene/assets/expansion.h"
#include "platform/scene/assets/object_builder.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/scenes.h"
#include "platform/scene/types/registry.h"
#include "support/app_test.h"

namespace platform {
namespace {

using ShippedAssets = support::AppTest;

// Recurses through array items and object members, so a "template" string counts at any depth.
void CollectUsedTemplates(const Json& data, std::set<std::string>& names) {
  if (data["template"].IsString()) names.insert(data["template"].String());
  for (const Json& item : data.Items()) CollectUsedTemplates(item, names);
  for (const auto& [key, member] : data.Members()) CollectUsedTemplates(member, names);
}

/// Reads every field and resolves every wire, but wakes nothing.
void CheckAsset(const std::string& name, bool usedElsewhere) {
  const Document& document = *Resources::Find(name);
  if (const Json* type = document.json.Find("$type")) {
    const TypeRegistry::AssetLoader load = TypeRegistry::FindAsset(type->String());
    // A failed assertion leaves CheckAsset here, before the empty loader could be called.
    ASSERT_TRUE(load) << document.file << ": unknown $type";
    load(name);
  } else if (Scenes::Exists(name)) {
    const ObjectBuilder dormant(document.file, ExpandScene(document), nullptr);
  } else if (Template::Load(name) && !usedElsewhere) {
    // Only a template that no asset refers to is expanded on its own; for the others
    // Template::Load is the whole check.
    const ReadSource source{.file = document.file, .asset = true};
    const Json object = ExpandTemplate(Reader(document.json, source));
    const ObjectBuilder dormant(document.file, {&object, 1}, nullptr);
  }
}

TEST_F(ShippedAssets, EveryOneLoadsUnderANameOfItsOwn) {
  std::set<std::string> names;
  std::set<std::string> used;
  for (const std::string& name : Resources::Names()) {
    EXPECT_TRUE(names.insert(name).second) << "two asset folders have " << name;
    Guarded(name, [&] { CollectUsedTemplates(Resources::Find(name)->json, used); });
  }
  for (const std::string& name : names) Guarded(name, [&] { CheckAsset(name, used.contains(name)); });
}

}  // namespace
}  // namespace platform
