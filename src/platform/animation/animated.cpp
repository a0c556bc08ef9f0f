/*
 * Poses all running Animated components from one callback in the Animate phase; each registers
 * itself in OnCreate.
 */
#include "platform/animation/animated.h"

#include "platform/scene/app.h"

namespace platform {
namespace {

struct AnimatedComponents {
  AnimatedComponents() {
    App::Current().Every(Phase::Animate, [this] { AnimateAll(); });
  }

  void AnimateAll() {
    std::erase_if(all, [](const Ref<Animated>& component) { return component.Gone(); });
    // Counting by index stays valid if a component's Animate creates another, which appends to
    // this list.
    for (std::size_t i = 0; i < all.size(); ++i) {
      Animated& component = *all[i];
      if (component.Running()) Guarded("Animation", [&component] { component.Animate(); });
    }
  }

  std::vector<Ref<Animated>> all;
};

}  // namespace

void Animated::OnCreate() { Slot<AnimatedComponents>().all.emplace_back(this); }

}  // namespace platform
