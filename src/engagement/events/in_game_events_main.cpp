/*
 * Grants the rewards of live events and announces one event at a time through a pop-up. Progress
 * is kept as each event's stored state, from available through granted to shown, so a later call
 * continues where this one stopped: events that were granted but not announced get their turn
 * then.
 */
#include "engagement/events/in_game_events_main.h"

#include "core/data/catalog/total_items_storage.h"
#include "core/log/debugger.h"
#include "core/ui/messages/message_manager.h"
#include "economy/main_kwip_manager.h"
#include "economy/market/qz_marketplace_ui.h"
#include "engagement/events/in_game_events_storage.h"
#include "platform/scene/assets/template.h"

namespace InGameEventsSystem {
namespace {

constexpr std::string_view kRewardPopUp = "RewardPopUp";

void OpenAnnouncement(const InGameEvent& target) {
  if (target.displayPopUpName == kRewardPopUp) {
    const std::optional<SectionItem> reward =
        Customization::TotalItemsStorage::GetItem(target.actionInfo, true, false);
    if (reward)
      Marketplace::QZMarketplaceUI::ShowRewardPopUp(*reward, target.displayName, target.description);
    return;
  }
  // The name may come from the server: only a pop-up that the game ships is opened.
  const platform::Template popUp = platform::Template::Load(target.displayPopUpName);
  if (!popUp || !popUp.HasComponent("InfoPopUP")) {
    CustomDebugger::Debugger::Warning("<InGameEventsMain> [DisplayEvent] " + target.id +
                                      " names no pop-up: \"" + target.displayPopUpName + "\"");
    return;
  }
  UI::Messages::MessageManager::GenerateMessage(
      target.displayName, target.description, {}, [] {}, 0, target.displayPopUpName);
}

}  // namespace

bool InGameEventsMain::DisplayAvailableEvent() {
  if (!InGameEventsStorage::DataAvailable()) return false;
  InGameEventsStorage::ClearNotUsed();
  const InGameEvent* target = nullptr;
  for (const InGameEvent& event : InGameEventsStorage::Events()) {
    const EventState state = event.State();
    if (state == EventState::NonAvailable || state == EventState::Shown) continue;
    // Granting covers the whole list in one pass, while only the first event not yet shown becomes
    // the target. If A was granted earlier and B after it is new, B is granted here and A is
    // announced.
    if (state == EventState::Available) ParseEventAction(event);
    if (!target) target = &event;
  }
  if (!target) return false;
  DisplayEvent(*target);
  return true;
}

void InGameEventsMain::DisplayEvent(const InGameEvent& target) {
  // The state is read afresh. Coming from DisplayAvailableEvent it is already Parsed, so nothing
  // is granted a second time; a tap in the event list may arrive while the grant is still due.
  if (target.State() == EventState::Available) ParseEventAction(target);
  OpenAnnouncement(target);
  // Stored even when OpenAnnouncement opened nothing, so an event with an unusable pop-up name
  // does not hold up those behind it.
  target.SetState(EventState::Shown);
}

void InGameEventsMain::ParseEventAction(const InGameEvent& target) {
  SectionItemBase reward;
  reward.id = target.id;
  reward.action = target.action;
  reward.itemId = target.actionInfo;
  MainKwipManager::ParseAction(reward, Utility::SavePriority::NotImportant, false);
  target.SetState(EventState::Parsed);
}

}  // namespace InGameEventsSystem
