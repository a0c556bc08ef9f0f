/*
 * Records what a component is told, as text in a slot of the app, so that tests can compare a
 * whole sequence of calls with one string. Its description also offers fields, overloaded methods
 * and a remote method by name.
 */
#pragma once

#include "platform/scene/types/type.h"

namespace platform {

enum class ProbeMood { calm, auto_ };

/// What the probes of the current app have been told, each as "name.what ".
struct ProbeTrace {
  std::string text;
};

// Leaves an empty string behind, so each call returns just what was noted since the one before.
inline std::string TakeTrace() { return std::exchange(Slot<ProbeTrace>().text, {}); }

/// Notes every call that it gets.
class Probe : public Component {
 public:
  // Note is registered twice, with one argument and with a repeat count; a count of zero or less
  // notes nothing. The plus sign turns a lambda without captures into a plain function pointer.
  static void Describe(Type<Probe>& type) {
    type.Field("size", &Probe::size)
        .Field("mood", &Probe::mood)
        .Field("tint", &Probe::tint)
        .Field("peer", &Probe::peer)
        .Field("onFlag", &Probe::onFlag)
        .Method("Note", &Probe::Note)
        .Method(
            "Note",
            +[](Probe& self, const std::string& what, int times) {
              for (int i = 0; i < times; ++i) self.Note(what);
            })
        .Method(
            "Flag", +[](Probe& self, bool flag) { self.Note(flag ? "yes" : "no"); })
        .Remote("Greet", &Probe::Greet, From::Master);
  }

  // Reads the name at the time of the call, so a renamed object shows its new name from then on.
  void Note(const std::string& what) { Slot<ProbeTrace>().text += Object().name + "." + what + " "; }
  // A count of 2 from sender 5 is noted as "2from5".
  void Greet(int count, const Sender& sender) {
    Note(std::to_string(count) + "from" + std::to_string(sender.id));
  }

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  float size = 1;
  ProbeMood mood = ProbeMood::calm;
  Color tint;
  Ref<Probe> peer;
  Event<bool> onFlag;
};

}  // namespace platform
