/*
 * Writes a figure as name, unit, under and atLeast joined by "|", an absent limit leaving its
 * field empty, and reads it back.
 */
#include "figure.h"

#include "platform/base/format.h"
#include "platform/base/text.h"

namespace bench {

std::string Figure::ToKey() const {
  const auto text = [](std::optional<double> limit) { return limit ? platform::ToText(*limit) : ""; };
  return platform::Join({name, unit, text(under), text(atLeast)}, "|");
}

Figure Figure::FromKey(const std::string& key) {
  std::vector<std::string> fields = platform::Split(key, '|');
  // Keeps the four reads below in range when fields are missing.
  fields.resize(4);
  return {fields[0], fields[1], platform::ParseDouble(fields[2]), platform::ParseDouble(fields[3])};
}

}  // namespace bench
