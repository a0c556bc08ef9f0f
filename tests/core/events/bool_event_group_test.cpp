/*
 * Drives event groups built from JSON and compares what the recorder heard, in order. Each test
 * spawns a junction with the fields it needs, invokes it from code and takes the notes, which
 * empties the recorder for the next check. The last test needs no scene and calls the filters
 * directly.
 */
#include "core/events/zalt_events_upgraded.h"
#include "support/app_test.h"
#include "support/recorder.h"

namespace Helpers {
namespace {

using support::Recorder;

struct BoolGroups : support::AppTest {
  // The fields are pasted in as the component's JSON members, so they must come without outer
  // braces.
  ZaltEventsUpgraded& Junction(const std::string& fields) {
    return *Spawn(R"({"components": {"ZaltEventsUpgraded": {)" + fields + "}}}").Get<ZaltEventsUpgraded>();
  }
};

TEST_F(BoolGroups, EntriesFilterAndInvert) {
  // Each expected text has what is heard for true before the bar and what is heard for false after
  // it. Filters look at the incoming value, before inversion: onlyTrue with inversed turns true
  // into "no" and drops false. An entry with both filters lets only true through.
  const std::pair<std::string, std::string> cases[] = {
      {R"("Recorder.Flag")", "yes | no "},
      {R"(["Recorder.Flag", {"action": "Recorder.Flag", "inversed": true}])", "yes no | no yes "},
      {R"({"action": "Recorder.Flag", "onlyTrue": true, "inversed": true})", "no | "},
      {R"({"action": "Recorder.Flag", "onlyFalse": true, "inversed": true})", "| yes "},
      {R"({"events": [{"action": "Recorder.Flag", "onlyFalse": true, "onlyTrue": true}]})", "yes | "}};
  for (const auto& [group, heard] : cases) {
    const ZaltEventsUpgraded& junction = Junction(R"("boolEvent": )" + group);
    junction.InvokeBoolean(true);
    Recorder::Note("|");
    junction.InvokeBoolean(false);
    EXPECT_EQ(Recorder::Take(), heard) << group;
  }
}

TEST_F(BoolGroups, DelayedValuesArriveInOrderAndOutliveTheirSender) {
  ZaltEventsUpgraded& junction =
      Junction(R"j("boolEvent": [{"action": "Recorder.Flag", "delay": 0.5}, "Recorder.Note(now)"])j");
  junction.InvokeBoolean(true);
  junction.InvokeBoolean(false);
  // The sender is gone before its delayed values are due, so they can't depend on it.
  junction.Object().Destroy();
  // At 0.45 seconds only the undelayed entry has been heard, once per call. The next wait passes
  // the 0.5 mark and brings both values in the order they were sent.
  Wait(0.45);
  EXPECT_EQ(Recorder::Take(), "now now ");
  Wait(0.1);
  EXPECT_EQ(Recorder::Take(), "yes no ");
}

TEST_F(BoolGroups, ConditionsAnswerTheirGroups) {
  const ZaltEventsUpgraded& junction = Junction(R"(
      "conditions": [{"id": "ask", "condition": "Recorder.Agree", "action": "Recorder.Flag"}],
      "conditionActions": [{"condition": {"filterInfo": "less", "value": 3}, "action": "Recorder.Flag"},
                           {"condition": {"filterInfo": "equals", "value": 3}, "action": "Recorder.Flag"},
                           {"condition": {"filterInfo": "more", "value": 3}, "action": "Recorder.Flag"}])");
  // The value loses its fraction before it is compared with 3: 2.9 counts as 2 and is less, 3.9
  // counts as 3 and is equal, and only 4.0 is more. Each value gives three answers, one per
  // condition.
  for (const float value : {2.9f, 3.9f, 4.0f}) junction.InvokeConditionActions(value);
  EXPECT_EQ(Recorder::Take(), "yes no no no yes no no no yes ");
  // An id that no condition has is passed over in silence.
  junction.InvokeCondition("other");
  junction.InvokeCondition("ask");
  EXPECT_EQ(Recorder::Take(), "yes ");
}

TEST(Filters, BoundOnlyWhenActive) {
  using Utility::FilterInfo;
  const Utility::FilterVector2 bounds{{true, FilterInfo::more, 0}, {true, FilterInfo::less, 10}};
  // "more" with 0 raises -3 to 0, and "less" with 10 lowers 12 to 10.
  EXPECT_EQ(bounds.FilterData({-3, 12}), platform::Vec2(0, 10));
  EXPECT_EQ(bounds.FilterData({4, 4}), platform::Vec2(4, 4));
  // An inactive filter bounds nothing, and neither does an active "equals", so both numbers come
  // back unchanged.
  const Utility::FilterVector2 idle{{false, FilterInfo::more, 0}, {true, FilterInfo::equals, 10}};
  EXPECT_EQ(idle.FilterData({-3, 12}), platform::Vec2(-3, 12));
}

}  // namespace
}  // namespace Helpers
