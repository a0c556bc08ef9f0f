#pragma once

#include <deque>

#include "platform/realtime/views/pose.h"
#include "platform/realtime/views/stream.h"
#include "platform/scene/component.h"

namespace platform::realtime {

/// Makes the copies of a networked object follow the owner's. They replay its path a moment late, so that
/// there is nearly always a later pose to move towards, also when a packet is lost.
class TransformView : public Component, public IStreamed {
 public:
  static void Describe(Type<TransformView>& type);

  void WriteStream(StreamWriter& stream) override;
  void ReadStream(StreamReader& stream) override;
  void OnUpdate() override;

  float delay = 0.15f;        ///< Seconds behind the newest pose. Less than two stream intervals stutters.
  float teleportSpeed = 150;  ///< Units a second. A faster move is shown as a jump.

 private:
  struct Sample {
    double time;
    Pose pose;
  };

  void AdvancePlayhead();
  Pose PoseAtPlayhead() const;

  std::deque<Sample> samples_;
  double newestArrived_ = 0;  ///< In game time.
  double playhead_ = 0;       ///< In the owner's network time.
};

}  // namespace platform::realtime
