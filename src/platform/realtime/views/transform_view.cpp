/*
 * The owner's side writes its pose, and the other side queues the poses with their times and
 * replays them behind a moving playhead. Each update moves the playhead, drops the samples it has
 * passed and blends the two at the front of the queue. ReadStream keeps the times strictly rising,
 * which the division by their span relies on.
 */
#include "platform/realtime/views/transform_view.h"

#include <cmath>

#include "platform/realtime/views/network_view.h"
#include "platform/scene/types/type.h"

namespace platform::realtime {
namespace {

constexpr std::size_t kMaxSamples = 32;
constexpr double kResyncSeconds = 0.5;
constexpr double kCatchUpPerSecond = 2;

}  // namespace

VELTO_COMPONENT(TransformView);

void TransformView::Describe(Type<TransformView>& type) {
  type.Field("delay", &TransformView::delay).Field("teleportSpeed", &TransformView::teleportSpeed).Order(-10);
}

void TransformView::WriteStream(StreamWriter& stream) {
  stream.Write(Pose{Object().Position(), Object().Rotation()}.Pack());
}

void TransformView::ReadStream(StreamReader& stream) {
  Json packed;
  const std::optional<Pose> pose = stream.Read(packed) ? Pose::Unpack(packed) : std::nullopt;
  if (!pose) return;
  // Streams arrive in order, so an earlier time means that the owner's clock was corrected.
  const double time = stream.From().time;
  while (!samples_.empty() && samples_.back().time >= time) samples_.pop_back();
  if (samples_.size() == kMaxSamples) samples_.pop_front();
  samples_.push_back({time, *pose});
  newestArrived_ = Time::Now();
}

void TransformView::OnUpdate() {
  const NetworkView* view = Object().Get<NetworkView>();
  // Once the object is ours, queued poses must not pull it back along the former owner's path.
  if (!view || view->IsMine()) samples_.clear();
  if (samples_.empty()) return;
  AdvancePlayhead();
  const Pose pose = PoseAtPlayhead();
  Object().SetPosition(pose.position);
  Object().SetRotation(pose.rotation);
}

void TransformView::AdvancePlayhead() {
  playhead_ += Time::Delta();
  // The target is the owner's estimated time now, less the delay. With a newest sample of 10.0
  // that arrived 0.05 s ago and a delay of 0.15, it is 9.9; a playhead at 9.8 is 0.1 behind.
  const double error = samples_.back().time + (Time::Now() - newestArrived_) - delay - playhead_;
  // A small error is worked off gradually: 0.1 s at a delta of 0.02 moves the playhead by 0.004.
  // One above half a second is closed at once.
  playhead_ += std::abs(error) > kResyncSeconds ? error : error * kCatchUpPerSecond * Time::Delta();
  while (samples_.size() > 1 && samples_[1].time <= playhead_) samples_.pop_front();
}

Pose TransformView::PoseAtPlayhead() const {
  const Sample& from = samples_.front();
  if (samples_.size() == 1) return from.pose;
  const Sample& to = samples_[1];
  const double span = to.time - from.time;
  // At 150 units a second and a span of 0.1 s, a move beyond 15 units holds the old pose until the
  // playhead reaches the new one.
  if (glm::distance(from.pose.position, to.pose.position) > teleportSpeed * span) return from.pose;
  const float share = Clamp01(static_cast<float>((playhead_ - from.time) / span));
  return {Lerp(from.pose.position, to.pose.position, share),
          glm::slerp(from.pose.rotation, to.pose.rotation, share)};
}

}  // namespace platform::realtime
