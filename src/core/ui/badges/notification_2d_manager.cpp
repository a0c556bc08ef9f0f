/*
 * Keeps the list of chains in the preferences and counts them for each registered badge. Adding or
 * disabling a chain changes the list, saves it and recounts every badge from 0, so no count is
 * ever adjusted on its own. Badges register themselves, on start or through `Initialize`. Without
 * an active manager, chains are neither added nor removed and badges aren't registered.
 */
#include "core/ui/badges/notification_2d_manager.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/scene/preferences.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"

namespace Notification2d {
namespace {

constexpr std::string_view kChainsPreference = "Notification2dChains";

Notification2dManager* Active() {
  Notification2dManager* manager = Notification2dManager::Instance();
  return manager && manager->active ? manager : nullptr;
}

}  // namespace

VELTO_COMPONENT(NotificationChainElement);
VELTO_COMPONENT(Notification2dManager);

void NotificationChainElement::Describe(platform::Type<NotificationChainElement>& type) {
  type.Field("key", &NotificationChainElement::key)
      .Field("body", &NotificationChainElement::body)
      .Field("ammountField", &NotificationChainElement::_ammountField)
      .Method("Initialize", &NotificationChainElement::Initialize)
      .Method("DisableChain", &NotificationChainElement::DisableChain);
}

void NotificationChainElement::OnStart() {
  // Hidden first, so a badge that is then refused, or finds no active manager, doesn't show.
  DisableUI();
  // A badge without a key waits for `Initialize`. If that ran before the start, registering again
  // counts the badge anew and shows it if needed.
  if (!key.empty()) Notification2dManager::RegisterChainElement(*this);
}

void NotificationChainElement::Initialize(const std::string& newKey) {
  key = newKey;
  Notification2dManager::RegisterChainElement(*this);
}

void NotificationChainElement::DisableChain() { Notification2dManager::DisableChain(key); }

void NotificationChainElement::EnableUI() {
  if (body) body->SetActive(true);
}

void NotificationChainElement::DisableUI() {
  if (body) body->SetActive(false);
}

void NotificationChainElement::IncreaseAmmount() {
  ++Ammount;
  // The text found is kept for later counts. If there is none, the badge still shows, only without
  // its number.
  if (!_ammountField) _ammountField = Object().GetBelow<platform::Text>(true);
  if (_ammountField) _ammountField->text = std::to_string(Ammount);
}

void Notification2dManager::Describe(platform::Type<Notification2dManager>& type) {
  type.Field("active", &Notification2dManager::active);
}

Notification2dManager* Notification2dManager::Instance() {
  return platform::Singleton<Notification2dManager>();
}

void Notification2dManager::OnStart() {
  // The manager outlives the scenes while badges may go with theirs, which is why `DropGone` runs
  // before the badge list is used.
  Object().KeepAcrossScenes();
  if (!active || !platform::Preferences::Has(kChainsPreference)) return;
  notificationChains = platform::Split(platform::Preferences::GetString(kChainsPreference), ';');
}

void Notification2dManager::Store() {
  // "a/b" and "a/c" are stored as "a/b;a/c", so a chain must not contain ';' itself, or it would
  // come back as two.
  platform::Preferences::Set(kChainsPreference, platform::Join(notificationChains, ";"));
  platform::Preferences::Flush();
}

void Notification2dManager::DropGone() {
  std::erase_if(chainElementsList,
                [](const platform::Ref<NotificationChainElement>& element) { return !element; });
}

void Notification2dManager::AddNotificationChain(const std::string& chain) {
  Notification2dManager* manager = Active();
  // A chain that is already listed isn't added again, so it counts once however often it is
  // reported.
  if (!manager || std::ranges::count(manager->notificationChains, chain) > 0) return;
  manager->notificationChains.push_back(chain);
  manager->Store();
  UpdateChains();
}

void Notification2dManager::DisableChain(const std::string& key) {
  Notification2dManager* manager = Active();
  if (!manager || manager->notificationChains.empty()) return;
  // The last parts must match: disabling "customization/skins" leaves "customization/skins/s1" in
  // place, and a badge for "customization" goes on counting it.
  std::erase_if(manager->notificationChains,
                [&](const std::string& chain) { return CheckChain(chain, key, true); });
  manager->Store();
  UpdateChains();
}

void Notification2dManager::UpdateChains() {
  Notification2dManager* manager = Active();
  if (!manager) return;
  manager->DropGone();
  // Goes over a copy, since showing a badge may start others that register and so change the list.
  for (const platform::Ref<NotificationChainElement>& element : std::vector(manager->chainElementsList))
    if (element) UpdateChainElement(*element);
}

void Notification2dManager::RegisterChainElement(NotificationChainElement& element) {
  Notification2dManager* manager = Active();
  if (!manager) return;
  // Also needed for the key comparison below, which follows each reference without testing it.
  manager->DropGone();
  const auto& list = manager->chainElementsList;
  // A tile of a list is handed one item after another: already registered, it is counted for its new key,
  // or it would go on showing the last item's badge.
  const bool registered = std::ranges::any_of(
      list, [&](const platform::Ref<NotificationChainElement>& other) { return other.Get() == &element; });
  // Stops newcomers only: a badge that is already registered may move to a key that another one
  // holds.
  if (!registered && std::ranges::any_of(list, [&](const platform::Ref<NotificationChainElement>& other) {
        return other->key == element.key;
      })) {
    return;
  }
  if (!registered) manager->chainElementsList.emplace_back(&element);
  UpdateChainElement(element);
}

void Notification2dManager::UpdateChainElement(NotificationChainElement& element) {
  element.DisableUI();
  // Resets the number but not the label, whose old text stays unseen until the next count rewrites
  // it.
  element.ResetAmmount();
  Notification2dManager* manager = Active();
  if (!manager) return;
  for (const std::string& chain : manager->notificationChains) {
    if (!CheckChain(chain, element.key, false)) continue;
    element.EnableUI();
    element.IncreaseAmmount();
  }
}

// Parts are compared whole, and their order doesn't matter. For the chain "customization/skins/s1"
// the key "customization/skins" matches, but not with `ifIsLast`, as "s1" differs from "skins".
// The key "customization/s1" matches both ways although it leaves out the middle part.
bool Notification2dManager::CheckChain(const std::string& chain, const std::string& key, bool ifIsLast) {
  const std::vector<std::string> chainParts = platform::Split(chain, '/');
  const std::vector<std::string> keyParts = platform::Split(key, '/');
  const bool contained = std::ranges::all_of(
      keyParts, [&](const std::string& part) { return std::ranges::count(chainParts, part) > 0; });
  return contained && (!ifIsLast || chainParts.back() == keyParts.back());
}

}  // namespace Notification2d
