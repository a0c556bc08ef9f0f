#pragma once

#include <map>
#include <string>

#include "platform/scene/assets/template.h"

namespace core {

/// Templates by name, each loaded once. A name without a template is tried again on the next call.
class TemplateCache {
 public:
  const platform::Template* Find(const std::string& name) {
    if (!templates_.contains(name)) {
      if (platform::Template loaded = platform::Template::Load(name))
        templates_.emplace(name, std::move(loaded));
    }
    const auto found = templates_.find(name);
    return found == templates_.end() ? nullptr : &found->second;
  }

 private:
  std::map<std::string, platform::Template, std::less<>> templates_;
};

}  // namespace core
