/*
 * Offers static methods by name for wires to call, and turns what they are given into text. `Note`
 * gathers that text in one slot, and `Take` hands it over and empties it.
 */
#include "support/recorder.h"

#include "core/events/conditions.h"
#include "platform/base/format.h"
#include "platform/scene/types/type.h"

namespace support {
namespace {

struct RecordedNotes {
  std::string text;
};

}  // namespace

VELTO_COMPONENT(Recorder);

void Recorder::Describe(platform::Type<Recorder>& type) {
  // The plus signs below turn lambdas into plain function pointers. "Agree" notes nothing and
  // answers its condition with true at once.
  type.Method("Note", &Recorder::Note)
      .Method(
          "Flag", +[](bool flag) { Note(flag ? "yes" : "no"); })
      .Method(
          "Number", +[](float number) { Note(platform::ToText(number)); })
      .Method(
          "Vector", +[](platform::Vec3 vector) { Note(platform::ToText(platform::Value(vector))); })
      .Method(
          "Agree", +[](const Helpers::ConditionAnswer& answer) { answer(true); });
}

void Recorder::Note(const std::string& what) { platform::Slot<RecordedNotes>().text += what + " "; }
std::string Recorder::Take() { return std::exchange(platform::Slot<RecordedNotes>().text, {}); }

}  // namespace support
