#pragma once

#include <optional>
#include <string>

/// Random 128-bit ids that stand for their owner on the backend. They must never be logged or shown.
namespace platform {

/// The id in that file of the data folder; none when the file is missing or damaged.
std::optional<std::string> ReadSecretId(const std::string& fileName);

/// Makes and stores a new id, after setting a damaged file aside. None when it cannot be stored.
std::optional<std::string> CreateSecretId(const std::string& fileName);

/// This installation's id, made on first use. It has a file of its own, so that the backend's copy of the
/// save can still be reached when the preferences are lost.
const std::string& DeviceId();

/// Tells one id from another without giving it away.
std::string Fingerprint(const std::string& secret);

}  // namespace platform
