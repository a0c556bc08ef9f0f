#pragma once

#include <string>
#include <vector>

#include "platform/render/quality.h"

namespace platform {

/// What the game asks of the machine, kept for each app: `Slot<Device>()`. It works without a window; when
/// there is one, the main loop carries these wishes out.
class Device {
 public:
  static std::string AppVersion();
  static std::string AppIdentifier() { return "org.velto.game"; }
  static std::string Kind() { return "Desktop"; }
  static std::string Model();
  static std::string OperatingSystem();
  static std::string Language();  ///< Such as "en".

  int QualityLevel() const { return qualityLevel_; }  ///< An index of `kQualityLevels`.
  void SetQualityLevel(int level);                    ///< Held to the levels that exist.
  Quality CurrentQuality() const;                     ///< With `antiAliasing` applied.

  void Vibrate() { ++vibrations_; }
  int Vibrations() const { return vibrations_; }

  /// Hands a web or store address to the desktop. Any other kind is refused with a warning.
  void OpenAddress(const std::string& address);
  const std::vector<std::string>& OpenedAddresses() const { return openedAddresses_; }

  bool fullScreen = false;
  bool runInBackground = false;  ///< Whether frames go on while the window is out of focus.
  int antiAliasing = 0;          ///< Samples a pixel.
  bool shadows = true;           ///< Wanted by the player; the renderer casts none yet.
  bool networkReachable = true;  ///< The server may be on this machine, so only a test turns it off.

 private:
  int qualityLevel_ = kDefaultQualityLevel;
  int vibrations_ = 0;
  std::vector<std::string> openedAddresses_;
};

}  // namespace platform
