#pragma once

#include <string>
#include <vector>

#include "devtools/tuning/editing_parameter.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/text.h"

namespace TestingSystem {

/// A control of the tuning panel, which reports to it under `Id`.
class TestingControl : public platform::Component {
 public:
  static void Describe(platform::Type<TestingControl>& type);

  /// Set up by the panel for one parameter, from the current value of its field.
  virtual void Initialize(const EditingParameter& parameter, const TunableField& field) = 0;
  /// Shows the field's value without reporting it.
  virtual void RefreshValue(const TunableField& field) = 0;

  platform::Ref<platform::Text> header;
  std::string Id;
};

/// A number between two bounds; its value field also takes a typed number, which may lie beyond them.
class TestingSlider : public TestingControl {
 public:
  static void Describe(platform::Type<TestingSlider>& type);

  void Initialize(const EditingParameter& parameter, const TunableField& field) override;
  void Initialize(const std::string& id, const std::string& displayName, float value, float min, float max);
  void RefreshValue(const TunableField& field) override { RefreshValue(field.Float()); }
  void RefreshValue(float value);
  /// The slider moved: the value goes to the panel.
  void UpdateValue();
  /// A typed text. One that is not a number changes nothing.
  void TypeValue(const std::string& text);

  platform::Ref<platform::Slider> slider;
  platform::Ref<platform::InputField> valueField;
  platform::Ref<platform::Text> minField;
  platform::Ref<platform::Text> maxField;

 private:
  void ShowRounded(float value);
};

class TestingToggle : public TestingControl {
 public:
  static void Describe(platform::Type<TestingToggle>& type);

  void Initialize(const EditingParameter& parameter, const TunableField& field) override;
  void RefreshValue(const TunableField& field) override;
  void UpdateValue();

  platform::Ref<platform::Toggle> toggle;
};

/// Two or three sliders, one for each component; the field receives each component to one decimal.
class TestingVector : public TestingControl {
 public:
  static void Describe(platform::Type<TestingVector>& type);

  void Initialize(const EditingParameter& parameter, const TunableField& field) override;
  void RefreshValue(const TunableField& field) override;
  /// A sub-slider moved: the whole vector goes to the panel.
  void UpdateValue();

 protected:
  virtual std::vector<TestingSlider*> Axes() const = 0;

  std::vector<float> temp;  ///< The vector last reported.
};

class TestingVector2 : public TestingVector {
 public:
  static void Describe(platform::Type<TestingVector2>& type);

  platform::Ref<TestingSlider> x;
  platform::Ref<TestingSlider> y;

 private:
  std::vector<TestingSlider*> Axes() const override { return {x, y}; }
};

class TestingVector3 : public TestingVector {
 public:
  static void Describe(platform::Type<TestingVector3>& type);

  platform::Ref<TestingSlider> x;
  platform::Ref<TestingSlider> y;
  platform::Ref<TestingSlider> z;

 private:
  std::vector<TestingSlider*> Axes() const override { return {x, y, z}; }
};

}  // namespace TestingSystem
