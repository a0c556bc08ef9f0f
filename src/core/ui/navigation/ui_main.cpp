/*
 * Runs the menu's sections by path, handles Back and reports openings to analytics. `OpenSection`
 * records the path and starts a routine that fires the matching sections' events; `CloseSection`
 * removes the record and does the same with the close events. `OnUpdate` turns Back into closing
 * the newest record.
 */
#include "core/ui/navigation/ui_main.h"

#include <algorithm>

#include "core/analytics/am_stratum.h"
#include "core/audio/music_in_game.h"
#include "core/ui/messages/message_manager.h"
#include "core/ui/navigation/menu_entry_hooks.h"
#include "platform/base/text.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "platform/ui/controls/button.h"

VELTO_COMPONENT(UIMain);

void UIMain::UiSection::Describe(platform::Type<UiSection>& type) {
  type.Field("path", &UiSection::path).Field("open", &UiSection::open).Field("close", &UiSection::close);
}

void UIMain::Describe(platform::Type<UIMain>& type) {
  type.Field("sections", &UIMain::sections)
      .Method("OpenSection", &UIMain::OpenSection)
      .Method("CloseSection", &UIMain::CloseSection)
      .Method("OpenPopUP", &UIMain::OpenPopUP)
      .Method("ButtonInvoke", &UIMain::ButtonInvoke)
      .Method("OpenUrl", &UIMain::OpenUrl);
}

UIMain* UIMain::Instance() { return platform::Singleton<UIMain>(); }

void UIMain::GoToSection(const std::string& path) {
  if (UIMain* navigator = Instance()) navigator->OpenSection(path);
}

void UIMain::OnStart() {
  MusicInGame::SelectPlayList("loby");
  const UI::MenuEntryHooks& hooks = platform::Slot<UI::MenuEntryHooks>();
  // Each hook may be unset, which counts as a no. The rate prompt gets its turn only when neither
  // announcement was shown.
  if (hooks.displayAvailableEvent && hooks.displayAvailableEvent()) return;
  if (hooks.tryShowLatest && hooks.tryShowLatest()) return;
  if (hooks.launchRatePrompt) hooks.launchRatePrompt();
}

void UIMain::OnUpdate() {
  // An open pop-up has the first claim on Back, so the press is left unconsumed for it.
  if (UI::Messages::MessageManager::PopUpIsOpened() || lastSections.empty()) return;
  if (!platform::Input::KeyPressed(platform::Key::Escape)) return;
  platform::Input::Consume(platform::Key::Escape);
  CloseSection(lastSections.back());
}

void UIMain::OpenSection(const std::string& path) {
  // Opening the same path twice records it twice, and each close removes one record.
  lastSections.push_back(path);
  StartRoutine(Walk(Collect(path), true));
  const std::vector<std::string> parts = platform::Split(path, '/');
  // "shop/offers" is reported as "shop" and "offers", and a plain "shop" as "shop" and "Open".
  // Parts after the second are not reported.
  AppQuellicStratum::am_Stratum::Event("OpenSection", parts[0], parts.size() > 1 ? parts[1] : "Open");
}

void UIMain::CloseSection(std::string path) {
  // A path that is not recorded still gets its close events below.
  if (auto found = std::ranges::find(lastSections, path); found != lastSections.end())
    lastSections.erase(found);
  StartRoutine(Walk(Collect(path), false));
}

void UIMain::OpenPopUP(const std::string& templateAndHeader) {
  const std::vector<std::string> parts = platform::Split(templateAndHeader, ';');
  // Text without a ';' has no header part and opens nothing.
  if (parts.size() < 2) return;
  // The empty lambda still counts as a delegate, which is what makes the close button appear. The
  // time of 0 means no countdown.
  UI::Messages::MessageManager::GenerateMessage(
      parts[1], "", {}, [] {}, 0, parts[0]);
  AppQuellicStratum::am_Stratum::Event("OpenPopUP", parts[0], parts[1]);
}

void UIMain::ButtonInvoke(platform::Ref<platform::Button> button) {
  if (button) button->onClick.Invoke();
}

void UIMain::OpenUrl(const std::string& address) { platform::Slot<platform::Device>().OpenAddress(address); }

std::vector<UIMain::UiSection*> UIMain::Collect(const std::string& path) {
  const std::vector<std::string> parts = platform::Split(path, '/');
  std::vector<UiSection*> collection;
  for (UiSection& section : sections) {
    // The pointers lead into `sections` and are used over several frames, so that vector must not
    // change size while a walk runs.
    if (std::ranges::find(parts, section.path) != parts.end()) collection.push_back(&section);
  }
  return collection;
}

// Takes the list by value because the routine goes on after its caller has returned.
platform::Routine UIMain::Walk(std::vector<UiSection*> collection, bool opening) {
  for (std::size_t i = 0; i < collection.size(); ++i) {
    if (i > 0) co_await platform::EndOfFrame();
    (opening ? collection[i]->open : collection[i]->close).Invoke();
  }
}
