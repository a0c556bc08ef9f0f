#pragma once

#include <string>
#include <string_view>

/// A private room publishes a sealed password: a salt and a verifier. The password gives a key, the key
/// gives the verifier, and the relay admits whoever presents the key. The password never leaves the device.
namespace platform::realtime {

/// Empty for the empty password, which means a public room. Takes tens of milliseconds, on purpose.
std::string SealPassword(std::string_view password);
/// As slow. Empty when `sealed` is empty or unreadable.
std::string DeriveRoomKey(std::string_view password, std::string_view sealed);
/// Quick. Anything opens a public room.
bool KeyOpens(std::string_view key, std::string_view sealed);

inline bool PasswordOpens(std::string_view password, std::string_view sealed) {
  return KeyOpens(DeriveRoomKey(password, sealed), sealed);
}

}  // namespace platform::realtime
