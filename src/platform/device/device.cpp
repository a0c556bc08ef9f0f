/*
 * Answers questions about the machine from uname, the environment and the build, and records the
 * game's wishes. Addresses are only queued here; the main loop opens them after the frames that
 * asked.
 */
#include "platform/device/device.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>

#include "platform/base/build_info.h"
#include "platform/base/log.h"

namespace platform {
namespace {

utsname SystemNames() {
  // Zeroed first, so a failed uname leaves empty names.
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

std::string Device::AppVersion() { return BuildVersion(); }

std::string Device::Model() { return SystemNames().machine; }

std::string Device::OperatingSystem() {
  const utsname names = SystemNames();
  return std::string(names.sysname) + " " + names.release;
}

std::string Device::Language() {
  const char* setting = std::getenv("LANG");
  const std::string locale = setting ? setting : "";
  // "de_DE.UTF-8" gives "de"; an unset variable, or one without '_' such as "C", gives "en".
  const std::size_t end = locale.find('_');
  return end == locale.npos ? "en" : locale.substr(0, end);
}

void Device::SetQualityLevel(int level) {
  qualityLevel_ = std::clamp(level, 0, static_cast<int>(kQualityLevels.size()) - 1);
}

Quality Device::CurrentQuality() const {
  Quality quality = kQualityLevels[qualityLevel_];
  // The wish can only raise the level's samples: 4 with a wish of 2 stays 4.
  quality.samples = std::max(quality.samples, antiAliasing);
  return quality;
}

void Device::OpenAddress(const std::string& address) {
  // Addresses can come from the server, and the desktop would just as readily open a local file.
  if (address.starts_with("https://") || address.starts_with("http://") || address.starts_with("market://")) {
    openedAddresses_.push_back(address);
  } else {
    LogWarning("Not a web or store address: " + address);
  }
}

}  // namespace platform
