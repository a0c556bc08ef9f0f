/*
 * Turns layer names into bits: a name's position in the asset "Layers" is its number, and a mask
 * collects these numbers from a list of names.
 */
#include "platform/scene/layers.h"

#include <algorithm>

#include "platform/scene/types/type.h"

namespace platform {
namespace {

struct LayerNames {
  std::vector<std::string> names;

  static void Describe(Type<LayerNames>& type) { type.Field("names", &LayerNames::names); }
};
VELTO_ASSET(LayerNames);

}  // namespace

int LayerIndex(std::string_view name) {
  const std::vector<std::string>& names = Resources::Require<LayerNames>("Layers")->names;
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) throw std::invalid_argument("unknown layer \"" + std::string(name) + "\"");
  return static_cast<int>(found - names.begin());
}

void LayerMask::Read(const Reader& reader) {
  *this = {};
  // The entries apply in order, so a later one wins: "*", "!UI" gives every layer but UI, while
  // "!UI", "*" gives all of them.
  for (const std::string& name : reader.As<std::vector<std::string>>()) {
    *this = name == "*"             ? All()
            : name.starts_with('!') ? Without(LayerIndex(name.substr(1)))
                                    : With(LayerIndex(name));
  }
}

}  // namespace platform
