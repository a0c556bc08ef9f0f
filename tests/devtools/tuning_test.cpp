/*
 * Runs two in-game editors against live components: a panel that shows chosen fields as controls,
 * and a table editor for a character's acceleration steps. The panel tests build a panel from JSON
 * parameters over a probe component, change values through controls or texts, and read the probe's
 * fields back. The step tests type into rows and compare the character's table, which changes only
 * when the rows are applied or a stored table is loaded. Both editors keep their data in
 * preferences, whose exact text is checked too. Steps of the app stand between spawning or
 * deleting objects and looking at the result.
 */
#include <gtest/gtest.h>

#include "devtools/tuning/acleration_steps_editor.h"
#include "devtools/tuning/test_setting_editor.h"
#include "devtools/tuning/testing_controls.h"
#include "platform/input/input.h"
#include "platform/scene/preferences.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "support/app_test.h"

namespace TestingSystem {

/// What the panel tunes in these tests.
class TuningProbe : public platform::Component {
 public:
  // A nested value, so that a parameter can name a field two keys deep.
  struct Inner {
    static void Describe(platform::Type<Inner>& type) { type.Field("depth", &Inner::depth); }
    float depth = 2;
  };
  // The names given here are the ones that the parameters' keys use to find a field.
  static void Describe(platform::Type<TuningProbe>& type) {
    type.Field("speed", &TuningProbe::speed)
        .Field("on", &TuningProbe::on)
        .Field("offset", &TuningProbe::offset)
        .Field("look", &TuningProbe::look)
        .Field("inner", &TuningProbe::inner)
        .Field("events", &TuningProbe::events);
  }
  float speed = 1.5f;
  bool on = false;
  platform::Vec3 offset{1, 2, 3};
  platform::Vec2 look{0.5f, 0.5f};
  Inner inner;
  // Described like the others, but an event has no value that a control could show.
  platform::Event<> events;
};
VELTO_COMPONENT(TuningProbe);

namespace {

using CharacterModule::Kwip::KwipCharacterManager;
using AcelerationStep = AclerationStepsEditor::Step;

class TuningTest : public support::AppTest {
 protected:
  /// A panel with these parameters, over a probe.
  TestSettingEditor& SpawnPanel(const std::string& parameters) {
    // The probe is spawned before the panel, whose parameters name its class as their target.
    probe = Spawn(R"({"name": "Probed", "components": {"TuningProbe": {}}})").Get<TuningProbe>();
    platform::SceneObject& panel = Spawn(R"({"components": {"Canvas": {}, "TestSettingEditor": {
        "sliderPrefab": "devtools/TuningSlider", "slidersContent": "Sliders",
        "togglePrefab": "devtools/TuningToggle", "togglesContent": "Toggles",
        "vector3Prefab": "devtools/TuningVector3", "vector3Content": "Vectors",
        "vector2Prefab": "devtools/TuningVector2", "vector2Content": "Vectors",
        "parameters": [)" + parameters + R"(]}},
        "children": [{"name": "Sliders"}, {"name": "Toggles"}, {"name": "Vectors"}]})");
    // A step passes before the panel is returned, so the tests find its controls in place.
    Step();
    return *panel.Get<TestSettingEditor>();
  }
  // The path goes into the JSON as it is, so the caller supplies quotes and commas: "inner",
  // "depth" with their quotes become two further keys after the class name. The bounds are 0 and
  // 1.5 for each parameter.
  static std::string Parameter(const std::string& id, const std::string& path, const std::string& type) {
    return R"({"id": ")" + id + R"(", "displayName": ")" + id + R"(", "baseTargetClass": "TuningProbe",
               "valueKeys": ["TuningProbe", )" +
           path + R"(], "type": ")" + type + R"(", "min": 0, "max": 1.5})";
  }
  // A control's scene object carries the id of its parameter as its name, which is how it is found
  // here.
  template <class Control>
  Control& ControlOf(const std::string& id) {
    platform::SceneObject* object = platform::FindObject(id);
    EXPECT_NE(object, nullptr) << id;
    return *object->Get<Control>();
  }
  static std::string Shown(const platform::Ref<platform::InputField>& field) { return field->Value(); }

  TuningProbe* probe = nullptr;
};

TEST_F(TuningTest, ControlsShowTheFieldsAndWriteThemAtOnce) {
  // The last two parameters are wrong on purpose: one names no field and the other names an event.
  SpawnPanel(Parameter("speed", R"("speed")", "slider") + "," + Parameter("on", R"("on")", "toggle") + "," +
             Parameter("offset", R"("offset")", "vector3") + "," + Parameter("look", R"("look")", "vector2") +
             "," + Parameter("depth", R"("inner", "depth")", "slider") + "," +
             Parameter("missing", R"("nothing")", "slider") + "," +
             Parameter("event", R"("events")", "slider"));

  auto& speed = ControlOf<TestingSlider>("speed");
  EXPECT_EQ(speed.minField->text, "MIN: 0");
  EXPECT_EQ(speed.maxField->text, "MAX: 1.5");
  EXPECT_EQ(Shown(speed.valueField), "1.5");
  // The text is shortened for display, while the field gets the exact 0.125.
  speed.slider->SetValue(0.125f);
  EXPECT_EQ(Shown(speed.valueField), "0.12");
  EXPECT_EQ(probe->speed, 0.125f);

  // A typed number may go past the slider's maximum of 1.5 and reaches the field as 7.5. Text that
  // is no number leaves the field alone, and the input then shows 1.5, the slider's upper bound.
  speed.TypeValue("7.5");
  EXPECT_EQ(probe->speed, 7.5f);
  speed.TypeValue("fast");
  EXPECT_EQ(probe->speed, 7.5f);
  EXPECT_EQ(Shown(speed.valueField), "1.5");

  ControlOf<TestingToggle>("on").toggle->SetOn(true);
  EXPECT_TRUE(probe->on);

  auto& offset = ControlOf<TestingVector3>("offset");
  // Moving one slider writes the whole vector from the three controls. From (1, 2, 3), y becomes
  // 0.26 rounded to 0.3, and z, which was not touched, drops from 3 to the bound 1.5.
  offset.y->slider->SetValue(0.26f);
  EXPECT_EQ(probe->offset,
            platform::Vec3(1, 0.3f, 1.5f));  // Each component to one decimal, held to the bounds.
  // 1.04 is rounded to one decimal, so x becomes 1, and y keeps its 0.5.
  ControlOf<TestingVector2>("look").x->TypeValue("1.04");
  EXPECT_EQ(probe->look, platform::Vec2(1, 0.5f));

  ControlOf<TestingSlider>("depth").slider->SetValue(0.75f);
  EXPECT_EQ(probe->inner.depth, 0.75f);
  // A parameter whose field cannot be tuned gets no control, and the others on the panel still
  // work.
  EXPECT_EQ(platform::FindObject("missing"), nullptr);
  EXPECT_EQ(platform::FindObject("event"), nullptr);
}

TEST_F(TuningTest, ValueTextsFitTheFieldOrChangeNothing) {
  SpawnPanel(Parameter("speed", R"("speed")", "slider") + "," + Parameter("on", R"("on")", "toggle") + "," +
             Parameter("offset", R"("offset")", "vector3"));
  struct Case {
    std::string id, text;
    bool taken;
  };
  // Spaces around a number and the case of "TRUE" do not matter. A decimal comma, an empty text,
  // "1" for a toggle, and a vector without brackets or with two numbers are refused, as is an
  // unknown id.
  const Case cases[] = {
      {"speed", " 2.25 ", true},   {"speed", "2,5", false},      {"speed", "", false},
      {"on", "TRUE", true},        {"on", "1", false},           {"offset", "(4, 5.5, 6)", true},
      {"offset", "(4, 5)", false}, {"offset", "4, 5, 6", false}, {"nobody", "1", false},
  };
  for (const Case& each : cases) {
    // An unknown id has no parameter to ask, so there is no earlier text to compare with.
    const std::optional<std::string> before = TestSettingEditor::GetParamValue(each.id)
                                                  ? TestSettingEditor::GetParamValue(each.id)->Text()
                                                  : std::nullopt;
    EXPECT_EQ(TestSettingEditor::UpdateValue(each.id, each.text), each.taken) << each.id << " " << each.text;
    if (!each.taken && before) {
      EXPECT_EQ(TestSettingEditor::GetParamValue(each.id)->Text(), before) << each.text;
    }
  }
  // Each field holds the last text that was taken, so the refused ones after it left no trace.
  EXPECT_EQ(probe->speed, 2.25f);
  EXPECT_TRUE(probe->on);
  EXPECT_EQ(probe->offset, platform::Vec3(4, 5.5f, 6));
}

TEST_F(TuningTest, SavesOnePlacePerIdLoadsOnRequestAndCopiesTheLines) {
  // The first and third parameters share the id "speed" but point at different fields, speed and
  // inner.depth.
  TestSettingEditor& panel = SpawnPanel(Parameter("speed", R"("speed")", "slider") + "," +
                                        Parameter("offset", R"("offset")", "vector3") + "," +
                                        Parameter("speed", R"("inner", "depth")", "slider"));
  panel.CopyToClipboard();
  // The copied text has a line for each parameter, so the repeated id appears twice, with 1.5 and
  // with 2.
  EXPECT_EQ(platform::Input::Clipboard(), "speed:1.5\noffset:(1.0, 2.0, 3.0)\nspeed:2\n");

  probe->offset = {1.25f, 2, 3};
  // The saved form has one entry per id. The entry for "speed" stands in the first one's place but
  // holds "2", the value of the later parameter. Vector components are written with one decimal,
  // so 1.25 is stored as 1.3.
  panel.Save();
  EXPECT_EQ(platform::Preferences::GetString(TestSettingEditor::kPreference),
            R"({"containers":[{"id":"speed","paramType":0,"data":"2"},)"
            R"x({"id":"offset","paramType":2,"data":"(1.3, 2.0, 3.0)"}]})x");

  // The fields are moved away from the stored values first, so that only a real load can bring
  // them back.
  probe->speed = 9;
  probe->offset = {};
  panel.LoadSavedData();
  EXPECT_EQ(probe->speed, 2);  // The first parameter of the id takes the stored value.
  EXPECT_EQ(probe->inner.depth, 2);
  EXPECT_EQ(probe->offset, platform::Vec3(1.3f, 2, 3));
  // Loading refreshes the control as well as the field.
  EXPECT_EQ(Shown(ControlOf<TestingSlider>("speed").valueField), "2");
}

TEST_F(TuningTest, WithoutParametersThereIsNothingToShowOrCopy) {
  TestSettingEditor& panel = SpawnPanel("");
  panel.Save();
  // A panel without parameters still stores an empty list.
  EXPECT_EQ(platform::Preferences::GetString(TestSettingEditor::kPreference), R"({"containers":[]})");
  // A text is put on the clipboard first, to show that copying nothing replaces it with an empty
  // text.
  platform::Input::SetClipboard("before");
  panel.CopyToClipboard();
  EXPECT_EQ(platform::Input::Clipboard(), "");
  // Loading an empty list must simply return, and the test ends here if it does.
  panel.LoadSavedData();
}

class StepEditorTest : public support::AppTest {
 protected:
  // The character is spawned before the editor, which fills its rows from the character's table.
  // The "Header" child stands first among the rows, so the step rows begin at index 1.
  void SetUp() override {
    manager = Spawn(R"({"components": {"CharacterController": {"height": 1.8, "radius": 0.4},
        "StatesController": {"baseController": true, "syncEnabled": false, "stateModes": [{"states": [{"name": "idle"}]}]},
        "KwipCharacterManager": {"acelerationSteps": [{"speedBorder": 0, "aceleration": 1.6},
            {"speedBorder": 9, "aceleration": 1}, {"speedBorder": 11, "aceleration": 0.6}]}}})")
                  .Get<KwipCharacterManager>();
    editor =
        Spawn(
            R"({"components": {"Canvas": {}, "AclerationStepsEditor": {"row": "devtools/StepRow", "content": "Rows"}},
        "children": [{"name": "Rows", "children": [{"name": "Header"}]}]})")
            .Get<AclerationStepsEditor>();
    Step();
  }
  std::vector<platform::SceneObject*> Rows() const { return editor->content->Children(); }
  // Goes through the input field, as a player's typing would, and changes only the row until the
  // editor applies it.
  static void Type(platform::SceneObject* row, const std::string& field, const std::string& text) {
    row->Find(field)->Get<platform::InputField>()->SetValue(text);
  }
  static std::string Shown(platform::SceneObject* row, const std::string& field) {
    return row->Find(field)->Get<platform::InputField>()->Value();
  }
  // Reads the character's own table, not the rows, so a test can tell an applied edit from a typed
  // one.
  std::vector<std::pair<float, float>> Table() const {
    std::vector<std::pair<float, float>> table;
    for (const AcelerationStep& step : manager->acelerationSteps)
      table.emplace_back(step.speedBorder, step.aceleration);
    return table;
  }

  KwipCharacterManager* manager = nullptr;
  AclerationStepsEditor* editor = nullptr;
};

TEST_F(StepEditorTest, RowsFollowTheTableAndReplaceItOnlyWhenAllAreNumbers) {
  // One header and three steps.
  ASSERT_EQ(Rows().size(), 4U);
  EXPECT_EQ(Shown(Rows()[3], "border"), "11");
  EXPECT_EQ(Shown(Rows()[1], "value"), "1.6");
  // Initialising again must replace the rows, not add three more.
  editor->Initialize();
  EXPECT_EQ(Rows().size(), 4U);

  Type(Rows()[1], "border", "20");  // Kept in the rows' order, unsorted.
  Type(Rows()[2], "value", "fast");
  // A single unreadable cell refuses the whole update, so the valid border of 20 in the other row
  // is not applied either.
  EXPECT_FALSE(editor->UpdateValue());
  EXPECT_EQ(Table(), (std::vector<std::pair<float, float>>{{0, 1.6f}, {9, 1}, {11, 0.6f}}));

  Type(Rows()[2], "value", "2.5");
  // The new row goes to the end, at index 4, after the header and the three steps.
  editor->NewValue();
  Type(Rows()[4], "border", "30");
  Type(Rows()[4], "value", "0.01");
  // Removes the row with border 11 while the new row is still behind it.
  editor->DeleteValue(*Rows()[3]);
  // The deleted row leaves only with the next step, so the update waits for it.
  Step();
  EXPECT_TRUE(editor->UpdateValue());
  // The table follows the order of the rows, so border 20 stays before 9.
  EXPECT_EQ(Table(), (std::vector<std::pair<float, float>>{{20, 1.6f}, {9, 2.5f}, {30, 0.01f}}));

  // The indexes 1, 2 and 3 all work because deleted rows stay among the children until the next
  // step. Were they removed at once, the list would shrink under the loop and the indexes would
  // miss rows.
  for (int i = 0; i < 3; ++i) editor->DeleteValue(*Rows()[1 + i]);
  Step();
  // No rows left is a valid table: the character's steps become empty.
  EXPECT_TRUE(editor->UpdateValue());
  EXPECT_TRUE(manager->acelerationSteps.empty());
}

TEST_F(StepEditorTest, KeepsTheCharactersTableAndRestoresItIntoTheFirstRows) {
  AclerationStepsEditor::Load();  // Nothing stored: nothing changes.
  EXPECT_EQ(Table().size(), 3U);

  manager->acelerationSteps = {{0, 5}, {12, 0.5f}};
  Type(Rows()[1], "value", "99");  // Not applied, so not kept.
  // Saving reads the character's table, so the 99 typed into a row is not stored.
  AclerationStepsEditor::Save();
  EXPECT_EQ(platform::Preferences::GetString(AclerationStepsEditor::kPreference),
            R"({"steps":[{"speedBorder":0.0,"aceleration":5.0},{"speedBorder":12.0,"aceleration":0.5}]})");

  manager->acelerationSteps = {};
  // Loading writes the character's table and the rows together.
  AclerationStepsEditor::Load();
  EXPECT_EQ(Table(), (std::vector<std::pair<float, float>>{{0, 5}, {12, 0.5f}}));
  EXPECT_EQ(Shown(Rows()[1], "value"), "5");
  EXPECT_EQ(Shown(Rows()[2], "border"), "12");
  // Two steps fill the first two rows, and the third row is left over and switched off.
  EXPECT_FALSE(Rows()[3]->Active());
  // Rows that are switched off are not read: the update gives two steps, not three.
  EXPECT_TRUE(editor->UpdateValue());
  EXPECT_EQ(Table().size(), 2U);
}

}  // namespace
}  // namespace TestingSystem
