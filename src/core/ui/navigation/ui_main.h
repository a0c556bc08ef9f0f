#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/routine.h"
#include "platform/ui/controls/button.h"

/// The menu's navigator: opens and closes its sections by '/'-separated paths, and Back closes the path that
/// was opened last while no pop-up is open. When the menu starts it puts on the menu's music and shows at
/// most one announcement.
class UIMain : public platform::Component {
 public:
  struct UiSection {
    static void Describe(platform::Type<UiSection>& type);

    std::string path;  ///< One section name.
    platform::Event<> open;
    platform::Event<> close;
  };

  static void Describe(platform::Type<UIMain>& type);
  /// The navigator of the loaded menu, or none.
  static UIMain* Instance();
  /// Opens a path on the loaded menu's navigator; nothing happens outside the menu.
  static void GoToSection(const std::string& path);

  void OpenSection(const std::string& path);
  void CloseSection(std::string path);  ///< By value: the path may be an entry of `lastSections`.
  /// "template;header": a pop-up of that template with that header and a close button.
  void OpenPopUP(const std::string& templateAndHeader);
  void ButtonInvoke(platform::Ref<platform::Button> button);
  void OpenUrl(const std::string& address);

  void OnStart() override;
  void OnUpdate() override;

  std::vector<UiSection> sections;
  std::vector<std::string> lastSections;  ///< The paths opened, oldest first.

 private:
  /// The sections that the parts of the path name, in the order of `sections`.
  std::vector<UiSection*> Collect(const std::string& path);
  /// One section's event at once, then one more at the end of each frame.
  platform::Routine Walk(std::vector<UiSection*> collection, bool opening);
};
