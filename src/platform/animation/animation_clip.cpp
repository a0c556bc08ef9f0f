/*
 * Reads clips from data and samples their tracks. Each key, whatever its written form, becomes a
 * Vec4, so that one curve function serves every property; Sample turns a share of the clip into a
 * place between two keys and curves through them.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/types/type.h"

namespace platform {
namespace {

/// A colour, up to four numbers, or one number for all of them.
Vec4 ReadKey(const Reader& reader) {
  if (reader.Data().IsNumber()) return Vec4(reader.As<float>());
  if (reader.Data().IsString()) {
    const auto color = reader.As<Color>();
    return {color.r, color.g, color.b, color.a};
  }
  auto numbers = reader.As<std::vector<float>>();
  if (numbers.size() > 4) reader.Fail("a key has at most four numbers");
  // Numbers left out become 0: [1, 2] is stored as (1, 2, 0, 0).
  numbers.resize(4);
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ReadTracks(const std::string& object, const Reader& properties,
                std::vector<AnimationClip::Track>& tracks) {
  properties.ForEachMember([&](const std::string& property, const Reader& keys) {
    AnimationClip::Track track{object, property, {}};
    keys.ForEachItem([&](const Reader& key) { track.keys.push_back(ReadKey(key)); });
    // Sample relies on this: with no keys, its remainder by the key count would divide by zero.
    if (track.keys.empty()) keys.Fail("a track needs a key");
    tracks.push_back(std::move(track));
  });
}

// The curve runs from b at t = 0 to c at t = 1; a and d only shape the slopes there.
Vec4 CatmullRom(Vec4 a, Vec4 b, Vec4 c, Vec4 d, float t) {
  return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

}  // namespace

VELTO_ASSET(AnimationClip);

Vec4 AnimationClip::Sample(const Track& track, float progress) const {
  const int count = static_cast<int>(track.keys.size());
  // With four keys, a loop has four spans, the last leading from key 3 back to key 0, so 0.75
  // lands on key 3. Without a loop there are three spans: 0.5 gives 1.5, midway between keys 1 and
  // 2.
  const float place = loop ? glm::fract(progress) * count : Clamp01(progress) * (count - 1);
  const int first = static_cast<int>(place);
  const auto key = [&](int offset) {
    // Adding the count keeps the index from going negative for the key before the first.
    return track.keys[loop ? (first + offset + count) % count : std::clamp(first + offset, 0, count - 1)];
  };
  return CatmullRom(key(-1), key(0), key(1), key(2), place - first);
}

void AnimationClip::Read(const Reader& reader) {
  reader.ForEachMember([this](const std::string& key, const Reader& member) {
    if (key == "length") {
      length = member.As<float>();
      if (length <= 0) member.Fail("a length is above 0");
    } else if (key == "loop") {
      loop = member.As<bool>();
    } else if (key == "tracks") {
      member.ForEachMember(
          [this](const std::string& object, const Reader& of) { ReadTracks(object, of, tracks); });
    } else if (!key.starts_with('$')) {
      member.Fail("a clip has no such field");
    }
  });
}

}  // namespace platform
