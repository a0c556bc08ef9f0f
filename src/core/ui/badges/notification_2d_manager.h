#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace platform {
class Text;
}

namespace Notification2d {

/// A badge: a dot with the number of new things that lie under its '/'-separated key.
class NotificationChainElement : public platform::Component {
 public:
  static void Describe(platform::Type<NotificationChainElement>& type);

  void Initialize(const std::string& newKey);
  void DisableChain();
  void EnableUI();
  void DisableUI();
  void IncreaseAmmount();
  void ResetAmmount() { Ammount = 0; }

  void OnStart() override;

  std::string key;
  platform::Ref<platform::SceneObject> body;    ///< Shown while the count is above 0.
  platform::Ref<platform::Text> _ammountField;  ///< "ammountField" in data; else the first text below.
  int Ammount = 0;
};

/// Remembers where new things are, as '/'-separated chains such as "customization/skins/s1", and has every
/// badge count the chains under its key until the player looks. While `active` is off it does nothing.
class Notification2dManager : public platform::Component {
 public:
  static void Describe(platform::Type<Notification2dManager>& type);
  static Notification2dManager* Instance();

  static void AddNotificationChain(const std::string& chain);
  /// Removes the chains that hold every part of `key` and end with its last part.
  static void DisableChain(const std::string& key);
  static void UpdateChains();
  /// Registers a badge and counts it. One registered already is counted again; one whose key another badge
  /// holds is left out and stays hidden.
  static void RegisterChainElement(NotificationChainElement& element);
  static void UpdateChainElement(NotificationChainElement& element);
  /// Every part of `key` is a part of `chain`; with `ifIsLast` both also end alike.
  static bool CheckChain(const std::string& chain, const std::string& key, bool ifIsLast);

  void OnStart() override;

  bool active = true;
  std::vector<std::string> notificationChains;
  std::vector<platform::Ref<NotificationChainElement>> chainElementsList;

 private:
  void Store();
  void DropGone();
};

}  // namespace Notification2d
