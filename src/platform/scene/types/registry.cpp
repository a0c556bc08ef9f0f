/*
 * Holds one table per kind of entry, component describers and asset loaders, keyed by views of the
 * names, whose text must therefore stay alive.
 */
#include "platform/scene/types/registry.h"

#include <atomic>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

template <class Entry>
std::map<std::string_view, Entry>& Table() {
  // Created on first use, so registrations that run before `main` work in whatever order the
  // source files are initialized.
  static std::map<std::string_view, Entry> table;
  return table;
}

template <class Entry>
bool Register(std::string_view name, Entry entry) {
  // `emplace` never overwrites, so a second type of the same name is noticed here.
  if (Table<Entry>().emplace(name, entry).second) return true;
  throw std::logic_error("two types are registered as " + std::string(name));
}

template <class Entry>
Entry LookUp(std::string_view name) {
  const auto found = Table<Entry>().find(name);
  return found == Table<Entry>().end() ? nullptr : found->second;
}

}  // namespace

bool TypeRegistry::AddComponent(std::string_view name, Describer describe) {
  return Register(name, describe);
}
bool TypeRegistry::AddAsset(std::string_view name, AssetLoader load) { return Register(name, load); }

const TypeInfo* TypeRegistry::FindComponent(std::string_view name) {
  // The description is built when first asked for, not at registration.
  const Describer describe = LookUp<Describer>(name);
  return describe ? &describe() : nullptr;
}

TypeRegistry::AssetLoader TypeRegistry::FindAsset(std::string_view name) { return LookUp<AssetLoader>(name); }
const std::map<std::string_view, TypeRegistry::Describer>& TypeRegistry::Components() {
  return Table<Describer>();
}

std::size_t TypeRegistry::NextIndex() {
  static std::atomic<std::size_t> next;
  return next++;
}

}  // namespace platform
