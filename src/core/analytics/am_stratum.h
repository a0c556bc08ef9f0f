#pragma once

#include <deque>
#include <map>
#include <string>

#include "platform/scene/component.h"

namespace AppQuellicStratum {

/// The queue in front of the analytics client. Anything can queue at any time; this component sends one
/// record per interval once the client is active.
class am_Stratum : public platform::Component {
 public:
  enum class Types { Event, Error };

  struct EventClass {
    std::string Label;
    Types Type = Types::Event;
    std::map<std::string, std::string> EventDic;

    bool operator==(const EventClass&) const = default;
  };

  static void Describe(platform::Type<am_Stratum>& type);

  /// A label with one key and its value; an empty key or value becomes "event".
  static void Event(std::string l1, std::string l2 = {}, std::string l3 = {});
  /// Left out while an equal report is waiting.
  static void Error(std::string condition, std::string error = {});
  static std::deque<EventClass>& Queue();

  void SendingQueue();
  void QuellicActivated() { Activated = true; }

  void OnStart() override;
  void OnUpdate() override;

  bool Activated = false;
  float SendingTimer = 1;  ///< Seconds between two sends.

 private:
  float untilNextSend_ = 0;
};

}  // namespace AppQuellicStratum
