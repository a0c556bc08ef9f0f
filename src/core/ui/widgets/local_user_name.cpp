#include "core/ui/widgets/local_user_name.h"

#include "core/net/social/social_api_main.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "platform/ui/text.h"

VELTO_COMPONENT(LocalUserName);

void LocalUserName::Describe(platform::Type<LocalUserName>& /*type*/) {}

// The name can change from the settings while the menu shows.
void LocalUserName::OnUpdate() {
  auto* text = Object().Get<platform::Text>();
  const std::string name = SocialSystem::SocialApiMain::GetLocalUserName();
  if (text && !name.empty() && text->text != name) text->text = name;
}
