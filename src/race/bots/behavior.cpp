/*
 * Keeps a table from a behaviour's short name to the two functions that make its parts. Add fills
 * it during static initialisation; Sync and Async cut the short name out of a full class name and
 * call the matching maker.
 */
#include "race/bots/behavior.h"

#include <map>

namespace AI::Behaviors {
namespace {

struct Makers {
  BehaviorRegistry::MakeSync sync;
  BehaviorRegistry::MakeAsync async;
};

/// Filled before `main` and only read after, like the registry of described types.
std::map<std::string, Makers, std::less<>>& Known() {
  // A static local is built on first use, so Add works whichever file's initialiser runs first.
  static std::map<std::string, Makers, std::less<>> known;
  return known;
}

const Makers* Find(const std::string& className, std::string_view part) {
  constexpr std::string_view prefix = "AI.Behaviors.";
  if (!className.starts_with(prefix) || !className.ends_with(part)) return nullptr;
  // "AI.Behaviors.Simple.SyncProcess" has 31 characters; without the 13 of the prefix and the 12
  // of the part, the 6 of "Simple" remain.
  const std::string type = className.substr(prefix.size(), className.size() - prefix.size() - part.size());
  const auto found = Known().find(type);
  return found == Known().end() ? nullptr : &found->second;
}

}  // namespace

bool BehaviorRegistry::Add(const std::string& type, MakeSync sync, MakeAsync async) {
  Known()[type] = {std::move(sync), std::move(async)};
  return true;
}

std::unique_ptr<SyncProcess> BehaviorRegistry::Sync(const std::string& className, ai_Controller& controller) {
  const Makers* makers = Find(className, ".SyncProcess");
  return makers ? makers->sync(controller) : nullptr;
}

std::unique_ptr<AsyncProcess> BehaviorRegistry::Async(const std::string& className,
                                                      ai_Controller& controller) {
  const Makers* makers = Find(className, ".AsyncProcess");
  return makers ? makers->async(controller) : nullptr;
}

}  // namespace AI::Behaviors
