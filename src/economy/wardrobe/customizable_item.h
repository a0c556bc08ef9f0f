#pragma once

#include <string>
#include <vector>

#include "core/events/bool_event_group.h"
#include "core/events/typed_events.h"
#include "platform/scene/component.h"

namespace Customization {

/// One part of a character that shows a choice of its group: a slot for a model, a set of materials, a
/// label. A host tells it what to show on behalf of a generator, which is the host's own id or the id that
/// a loaded model was given.
class CustomizableItem : public platform::Component {
 public:
  static void Describe(platform::Type<CustomizableItem>& type);

  /// The ids that a host may choose from.
  virtual std::vector<std::string> AvailableValues() const { return AvailableValues_; }
  virtual void SetAvailableValues(std::vector<std::string> values) { AvailableValues_ = std::move(values); }
  virtual std::vector<std::string> PotentionalValues() const { return PotentionalValues_; }
  virtual void SetPotentionalValues(std::vector<std::string> values) {
    PotentionalValues_ = std::move(values);
  }
  /// `isInicializator` is true for the local player's own choice and false for a peer's.
  virtual void UpdateItem(const std::string& /*generatorId*/, const std::string& /*info*/,
                          bool /*isInicializator*/) {}
  virtual void Deactivate() {}
  virtual void Activate() {}

  std::string groupId;
  std::vector<std::string> AvailableValues_;
  std::vector<std::string> PotentionalValues_;
};

/// Offers what the player wears in its group.
class CustomContainer : public CustomizableItem {
 public:
  static void Describe(platform::Type<CustomContainer>& type);
  std::vector<std::string> AvailableValues() const override;
};

/// Raises events with the id it is told to show.
class CurrentItemDisplay : public CustomContainer {
 public:
  static void Describe(platform::Type<CurrentItemDisplay>& type);
  void UpdateItem(const std::string& generatorId, const std::string& info, bool isInicializator) override;
  void Activate() override { onActivate.Invoke(true); }
  void Deactivate() override { onActivate.Invoke(false); }

  Helpers::BoolEventGroup onActivate;
  Utility::StringZaltEvent onInitialized;
};

/// Switches parts on and off by the id it shows: each entry is on for the ids it lists.
class CustomizableGeneratingItem : public CustomContainer {
 public:
  struct CustomizableEvent {
    static void Describe(platform::Type<CustomizableEvent>& type);
    std::vector<std::string> itemIds;
    Helpers::BoolEventGroup onActivate;
  };

  static void Describe(platform::Type<CustomizableGeneratingItem>& type);
  void UpdateItem(const std::string& generatorId, const std::string& info, bool isInicializator) override;

  std::vector<CustomizableEvent> events;
};

}  // namespace Customization
