#pragma once

#include <functional>

namespace UI {

/// The announcements that the menu may show when it opens, first to answer yes wins. Until the libraries
/// that own them fill these in, the menu shows none.
struct MenuEntryHooks {
  std::function<bool()> displayAvailableEvent;  ///< A dated in-game event; true when one was shown.
  std::function<bool()> tryShowLatest;          ///< The latest news; true when it was shown.
  std::function<void()> launchRatePrompt;       ///< Decides by itself whether to ask for a rating.
};

}  // namespace UI
