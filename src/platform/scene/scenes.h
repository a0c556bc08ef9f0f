#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/scene/event.h"

namespace platform {

/// Loads scenes by name. Requests are carried out in order at the start of the next frame. A scene that
/// is missing or broken is reported in the log and leaves the loaded ones as they are.
class Scenes {
 public:
  using Done = std::function<void(bool loaded)>;

  /// Replaces all objects but those that are kept across scenes.
  static void Load(std::string name, Done done = {});
  static void Add(std::string name, Done done = {});
  static bool Exists(std::string_view name);
  static const std::string& Current();  ///< The one that was last loaded alone.
  /// Raised with a scene's name when its components have been created, before they start.
  static Event<std::string>& Loaded();

 private:
  friend class App;

  struct Request {
    std::string name;
    bool alone;
    Done done;
  };

  void LoadRequested();
  void Carry(const Request& request);

  std::deque<Request> requests_;
  std::string current_;
  Event<std::string> loaded_;
};

}  // namespace platform
