/*
 * Connects sliders, toggles and vector controls to tuning parameters by id. UpdateValue turns the
 * value of a control into text and hands it to TestSettingEditor; RefreshValue goes the other way,
 * from field to control. A vector control is made of sliders with axis names as ids: these are
 * meant to match no parameter, so the vector gathers their values and writes them as one.
 * Initialize has to come before UpdateValue, since it sets the id.
 */
#include "devtools/tuning/testing_controls.h"

#include <fmt/core.h>

#include "devtools/tuning/test_setting_editor.h"
#include "platform/base/format.h"
#include "platform/scene/types/type.h"

namespace TestingSystem {
namespace {

// Each name serves as both id and header of an axis slider, in the order of Axes().
constexpr std::string_view kAxisNames[] = {"x", "y", "z"};

/// To two decimals, halves to even.
float Rounded(float value) { return static_cast<float>(platform::RoundToInt(value * 100.0) / 100.0); }

void SetText(const platform::Ref<platform::Text>& text, std::string value) {
  if (text) text->text = std::move(value);
}

}  // namespace

void TestingControl::Describe(platform::Type<TestingControl>& type) {
  type.Field("header", &TestingControl::header).Field("Id", &TestingControl::Id);
}

void TestingSlider::Describe(platform::Type<TestingSlider>& type) {
  type.Base<TestingControl>()
      .Field("slider", &TestingSlider::slider)
      .Field("valueField", &TestingSlider::valueField)
      .Field("minField", &TestingSlider::minField)
      .Field("maxField", &TestingSlider::maxField)
      .Method("UpdateValue", &TestingSlider::UpdateValue)
      .Method("TypeValue", &TestingSlider::TypeValue);
}

void TestingSlider::Initialize(const EditingParameter& parameter, const TunableField& field) {
  Initialize(parameter.id, parameter.displayName, field.Float(), parameter.min, parameter.max);
}

// Takes plain values instead of a field, so that a vector can set up its axis sliders, which have
// no field of their own.
void TestingSlider::Initialize(const std::string& id, const std::string& displayName, float value, float min,
                               float max) {
  Id = id;
  if (slider) {
    slider->min = min;
    slider->max = max;
    slider->ShowValue(value);
  }
  SetText(header, displayName);
  ShowRounded(value);
  SetText(minField, "MIN: " + platform::ToText(min));
  SetText(maxField, "MAX: " + platform::ToText(max));
}

void TestingSlider::RefreshValue(float value) {
  if (slider) slider->ShowValue(value);
  ShowRounded(value);
}

void TestingSlider::UpdateValue() {
  if (!slider) return;
  ShowRounded(slider->Value());
  // The box shows two decimals but the unrounded value is sent: 0.126 shows as 0.13 and is written
  // as 0.126. For an axis slider no parameter has the id, and the call changes nothing.
  TestSettingEditor::UpdateValue(Id, platform::ToText(slider->Value()));
}

void TestingSlider::TypeValue(const std::string& text) {
  const std::optional<float> typed = platform::ParseFloat(text);
  if (typed && TestSettingEditor::ParameterExist(Id)) {
    // The typed text is passed on as it is, with no check against min and max here. The field is
    // then read back, so the box shows what it really holds even if the text was refused.
    TestSettingEditor::UpdateValue(Id, text);
    if (const std::optional<TunableField> field = TestSettingEditor::GetParamValue(Id)) RefreshValue(*field);
  } else if (typed && slider) {
    slider->SetValue(*typed);  // A sub-slider of a vector: the vector reports the change.
  } else {
    // For a text that is no number, or with no slider to take it, the box returns to the slider's
    // value, or to 0 without one.
    ShowRounded(slider ? slider->Value() : 0);
  }
}

void TestingSlider::ShowRounded(float value) {
  // Halves go to the even digit: 0.125 becomes 12.5, then 12, and shows as 0.12, while 0.375 shows
  // as 0.38.
  if (valueField) valueField->ShowValue(platform::ToText(Rounded(value)));
}

void TestingToggle::Describe(platform::Type<TestingToggle>& type) {
  type.Base<TestingControl>()
      .Field("toggle", &TestingToggle::toggle)
      .Method("UpdateValue", &TestingToggle::UpdateValue);
}

void TestingToggle::Initialize(const EditingParameter& parameter, const TunableField& field) {
  Id = parameter.id;
  SetText(header, parameter.displayName);
  RefreshValue(field);
}

void TestingToggle::RefreshValue(const TunableField& field) {
  if (toggle) toggle->ShowOn(field.Bool());
}

void TestingToggle::UpdateValue() {
  if (toggle) TestSettingEditor::UpdateValue(Id, platform::ToText(toggle->IsOn()));
}

void TestingVector::Describe(platform::Type<TestingVector>& type) {
  type.Base<TestingControl>().Method("UpdateValue", &TestingVector::UpdateValue);
}

void TestingVector::Initialize(const EditingParameter& parameter, const TunableField& field) {
  Id = parameter.id;
  SetText(header, parameter.displayName);
  temp = field.Floats();
  const std::vector<TestingSlider*> axes = Axes();
  // All axes share the parameter's range, and an axis for which the field has no component starts
  // at 0.
  for (std::size_t i = 0; i < axes.size(); ++i) {
    if (axes[i])
      axes[i]->Initialize(std::string(kAxisNames[i]), std::string(kAxisNames[i]),
                          i < temp.size() ? temp[i] : 0, parameter.min, parameter.max);
  }
}

void TestingVector::RefreshValue(const TunableField& field) {
  const std::vector<float> components = field.Floats();
  const std::vector<TestingSlider*> axes = Axes();
  // Stops at the shorter of the two lists; axes beyond the field's components keep what they show.
  for (std::size_t i = 0; i < axes.size() && i < components.size(); ++i) {
    if (axes[i]) axes[i]->RefreshValue(components[i]);
  }
}

void TestingVector::UpdateValue() {
  temp.clear();
  for (TestingSlider* axis : Axes()) {
    // A missing axis or slider counts as 0 and is not skipped, so later values keep their place:
    // with no y, sliders at 1 and 3 give 1, 0, 3.
    const float value = axis && axis->slider ? axis->slider->Value() : 0;
    if (axis) axis->RefreshValue(value);
    temp.push_back(value);
  }
  // Two values make a Vec2 and any other count is read as three, so Axes() must return two or
  // three entries.
  const platform::Value vector = temp.size() == 2
                                     ? platform::Value(platform::Vec2(temp[0], temp[1]))
                                     : platform::Value(platform::Vec3(temp[0], temp[1], temp[2]));
  TestSettingEditor::UpdateValue(Id, platform::ToText(vector));
}

void TestingVector2::Describe(platform::Type<TestingVector2>& type) {
  type.Base<TestingVector>().Field("x", &TestingVector2::x).Field("y", &TestingVector2::y);
}

void TestingVector3::Describe(platform::Type<TestingVector3>& type) {
  type.Base<TestingVector>()
      .Field("x", &TestingVector3::x)
      .Field("y", &TestingVector3::y)
      .Field("z", &TestingVector3::z);
}

VELTO_COMPONENT(TestingSlider);
VELTO_COMPONENT(TestingToggle);
VELTO_COMPONENT(TestingVector2);
VELTO_COMPONENT(TestingVector3);

}  // namespace TestingSystem
