#pragma once

#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/value.h"
#include "platform/render/sprite.h"
#include "platform/scene/event.h"

namespace Utility {

using FloatZaltEvent = platform::Event<float>;
using IntZaltEvent = platform::Event<int>;
using StringZaltEvent = platform::Event<std::string>;
using Vector2ZaltEvent = platform::Event<platform::Vec2>;
using Vector3ZaltEvent = platform::Event<platform::Vec3>;
using SpriteZaltEvent = platform::Event<platform::Sprite>;

/// Turns values into a text and passes it on. In an asset, a wire alone stands for one with "{0}".
struct StringZaltEventFormated {
  static void Describe(platform::Type<StringZaltEventFormated>& type);
  void Read(const platform::Reader& reader);
  void Invoke(const platform::Args& data) const;

  std::string format = "{0}";
  StringZaltEvent action;
};

/// In an asset: a list of entries, or one entry alone.
struct StringZaltEventFormatedGroup {
  void Read(const platform::Reader& reader);
  void Invoke(const platform::Args& data) const;

  std::vector<StringZaltEventFormated> events;
};

}  // namespace Utility
