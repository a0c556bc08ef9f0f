/*
 * Drives one LayerPlayer per controller layer from a shared set of parameters. Setting a
 * controller only resets the state; the layers are built by Bind at the next Animate or Play. Each
 * frame the clips pose the objects first, then listeners set hand goals, then the arms reach for
 * them.
 */
#include "platform/animation/animator.h"

#include "platform/scene/types/type.h"

namespace platform {

VELTO_COMPONENT(Animator);

void Animator::Describe(Type<Animator>& type) {
  type.Property("controller", &Animator::SetController)
      .Field("rightArm", &Animator::rightArm)
      .Field("leftArm", &Animator::leftArm)
      .Method("SetTrigger", &Animator::SetTrigger)
      .Method("Play", &Animator::Play);
}

void Animator::SetController(std::shared_ptr<const AnimationController> controller) {
  // The players point into the old controller, which therefore outlives them here.
  std::swap(controller_, controller);
  Rebind();
}

void Animator::Rebind() {
  // The rest pose has to be written back before the players that hold it are cleared.
  for (const LayerPlayer& layer : layers_) layer.RestoreRest();
  layers_.clear();
  bound_ = false;
  parameters_ = {};
  if (!controller_) return;
  for (const auto& [name, value] : controller_->parameters) parameters_.entries[name].value = value;
}

void Animator::Bind() {
  // The flag is set only once there is a controller, so an earlier call without one does not block
  // binding later.
  if (!controller_ || std::exchange(bound_, true)) return;
  for (const AnimationController::Layer& layer : controller_->layers) layers_.emplace_back(layer, Object());
}

void Animator::Animate() {
  Bind();
  for (LayerPlayer& layer : layers_) {
    // Layers run in order, so a trigger used up by one already reads 0 for those after it.
    layer.FollowConditions(parameters_);
    layer.Advance(Time::Delta(), parameters_);
  }
  for (IkListener* listener : Object().GetAll<IkListener>()) listener->OnAnimatorIK();
  rightArm.Reach(rightHand);
  leftArm.Reach(leftHand);
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = parameters_.entries.find(name);
  return found == parameters_.entries.end() ? 0 : found->second.value;
}

// The whole entry is replaced, so a plain SetFloat also clears a pending trigger mark.
void Animator::Set(std::string_view name, AnimationParameters::Entry entry) {
  const auto found = parameters_.entries.find(name);
  if (found != parameters_.entries.end()) found->second = entry;
}

void Animator::Play(std::string_view state) {
  Bind();
  const AnimationController::State* found =
      layers_.empty() ? nullptr : FindState(controller_->layers[0], state);
  if (!found)
    throw std::runtime_error(Object().Path() + " has no animation state \"" + std::string(state) + "\"");
  layers_[0].Enter(*found, 0);
  // A step of zero seconds poses the objects now instead of at the next Animate.
  layers_[0].Advance(0, parameters_);
}

std::string_view Animator::CurrentState() const {
  return layers_.empty() ? std::string_view() : layers_[0].Current().name;
}

}  // namespace platform
