/*
 * Turns the named properties that clips move into numbered channels, each with a rest value and a
 * function that writes it. Bind resolves a clip's tracks to channel numbers, so that mixing needs
 * no lookup by name. A pose starts as a copy of Rest, Mix adds the share of each clip to it, and
 * Apply writes the sum to the objects. One index serves channels_, rest_ and a pose alike, so the
 * first two must grow together.
 */
#include "platform/animation/rig.h"

#include <stdexcept>

#include "platform/base/color.h"
#include "platform/base/text.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type_info.h"
#include "platform/scene/types/watched.h"

namespace platform {
namespace {

struct PropertyAccess {
  Vec4 value;
  std::function<void(Vec4)> write;
};

std::optional<PropertyAccess> AccessPlace(SceneObject& object, std::string_view property) {
  const auto access = [&object](Vec3 value, void (SceneObject::*set)(Vec3)) {
    // The object is held by bare reference here; Apply tests the channel's Ref before it calls
    // this.
    return PropertyAccess{Vec4(value, 0), [&object, set](Vec4 next) { (object.*set)(Vec3(next)); }};
  };
  if (property == "position") return access(object.LocalPosition(), &SceneObject::SetLocalPosition);
  if (property == "scale") return access(object.LocalScale(), &SceneObject::SetLocalScale);
  if (property != "rotation") return {};
  Vec3 angles = object.LocalEuler();
  // Mix works on plain numbers, so the rest angles are measured from 0: halfway from 350 to 10
  // would come out as 180, but halfway from -10 to 10 is 0.
  for (int axis = 0; axis < 3; ++axis) angles[axis] = DeltaAngle(0, angles[axis]);
  return access(angles, &SceneObject::SetLocalEuler);
}

/// The floats that a number, a vector or a colour is made of; none for any other field.
std::vector<float*> FloatsOf(const Instance& field) {
  if (auto* number = field.As<float>()) return {number};
  if (auto* vector = field.As<Vec2>()) return {&vector->x, &vector->y};
  if (auto* vector = field.As<Vec3>()) return {&vector->x, &vector->y, &vector->z};
  if (auto* color = field.As<Color>()) return {&color->r, &color->g, &color->b, &color->a};
  return {};
}

/// A watched field is given whole values, so that each new one is counted.
template <class T>
std::optional<PropertyAccess> AccessWatched(const Ref<Component>& component, const Instance& field) {
  Watched<T>* watched = field.As<Watched<T>>();
  if (!watched) return {};
  Vec4 value;
  if constexpr (std::is_same_v<T, float>) {
    value.x = watched->Get();
  } else {
    value = Vec4(watched->Get(), 0, 0);
  }
  return PropertyAccess{value, [component, watched](Vec4 next) {
                          // The field belongs to the component, so the Ref is tested before the
                          // pointer is used.
                          if (!component) return;
                          if constexpr (std::is_same_v<T, float>) {
                            *watched = next.x;
                          } else {
                            *watched = T(next);
                          }
                        }};
}

std::optional<PropertyAccess> AccessField(SceneObject& object, std::string_view property) {
  const std::vector<std::string> names = Split(property, '.');
  // The property must be a component and a field joined by a single dot; any other number of parts
  // finds nothing.
  const Ref<Component> component = names.size() == 2 ? object.Get(names[0]) : nullptr;
  const std::optional<Instance> field = component ? Instance::Of(*component).Field(names[1]) : std::nullopt;
  if (!field) return {};
  if (std::optional<PropertyAccess> access = AccessWatched<float>(component, *field)) return access;
  if (std::optional<PropertyAccess> access = AccessWatched<Vec2>(component, *field)) return access;
  const std::vector<float*> floats = FloatsOf(*field);
  if (floats.empty()) return {};

  PropertyAccess access;
  for (int i = 0; i < std::ssize(floats); ++i) access.value[i] = *floats[i];
  access.write = [component, floats](Vec4 next) {
    for (int i = 0; component && i < std::ssize(floats); ++i) *floats[i] = next[i];
  };
  return access;
}

}  // namespace

void Rig::Bind(const AnimationClip& clip, SceneObject& root) {
  std::vector<std::size_t> channels;
  for (const AnimationClip::Track& track : clip.tracks) {
    SceneObject* object = track.object == "." ? &root : root.Find(track.object);
    if (!object) throw std::runtime_error(root.Path() + " has no \"" + track.object + "\" to animate");
    channels.push_back(ChannelFor(*object, track.property));
  }
  // Keyed by the clip's address and ordered like its tracks, so a bound clip must stay where it is
  // and keep its tracks as they are. When a track throws, this line is not reached.
  channelsOfTracks_[&clip] = std::move(channels);
}

std::size_t Rig::ChannelFor(SceneObject& object, const std::string& property) {
  // Clips that move the same property share a channel, whose rest value stays the one found when
  // it was first bound.
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    if (channels_[i].object == &object && channels_[i].property == property) return i;
  }
  std::optional<PropertyAccess> access = AccessPlace(object, property);
  if (!access) access = AccessField(object, property);
  if (!access) throw std::runtime_error(object.Path() + " has no \"" + property + "\" to animate");
  channels_.push_back({&object, property, std::move(access->write)});
  rest_.push_back(access->value);
  return channels_.size() - 1;
}

void Rig::Mix(const AnimationClip& clip, float progress, float weight, Pose& pose) const {
  const std::vector<std::size_t>& channels = channelsOfTracks_.at(&clip);
  for (std::size_t i = 0; i < channels.size(); ++i) {
    // Differences from rest can be added in any order: with a rest of 2, clips at 4 and 6 weighted
    // 0.5 each give 2 + 1 + 2 = 5. Where the weights sum to less than 1, the remainder stays at
    // rest.
    pose[channels[i]] += (clip.Sample(clip.tracks[i], progress) - rest_[channels[i]]) * weight;
  }
}

void Rig::Apply(const Pose& pose) const {
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    if (channels_[i].object) channels_[i].write(pose[i]);
  }
}

}  // namespace platform
