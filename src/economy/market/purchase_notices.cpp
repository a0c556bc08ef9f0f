#include "economy/market/purchase_notices.h"

#include "core/ui/messages/message_manager.h"

namespace Marketplace {
namespace {

void Tell(const std::string& header, const std::string& message) {
  UI::Messages::MessageManager::GenerateMessage(header, message, {{.name = "Ok", .isCloseButton = true}}, {},
                                                0, "ErrorPopUp");
}

}  // namespace

void TellNoVideo() { Tell("No video", "No video can be shown right now. Try again in a moment."); }

void TellNoPack(CostType currency) {
  Tell(currency == CostType::energy ? "Not enough energy!" : "Not enough money!",
       "No pack can be had right now. Come back later.");
}

}  // namespace Marketplace
