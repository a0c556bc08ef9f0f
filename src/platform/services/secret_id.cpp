/*
 * Creates random ids, stores them as hex text in the data folder and reads them back.
 * CreateSecretId takes any file already there for a damaged one, so callers try ReadSecretId
 * first, as DeviceId does.
 */
#include "platform/services/secret_id.h"

#include <sodium.h>

#include <array>
#include <cstdio>
#include <stdexcept>

#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/scene/app.h"

namespace platform {
namespace {

using SecretBytes = std::array<unsigned char, 16>;

std::string SecretToHex(const SecretBytes& bytes) {
  // Two digits for each byte and the closing zero: 16 * 2 + 1 = 33.
  char hex[sizeof bytes * 2 + 1];
  return sodium_bin2hex(hex, sizeof hex, bytes.data(), bytes.size());
}

std::string NewSecretId() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  SecretBytes bytes;
  randombytes_buf(bytes.data(), bytes.size());
  return SecretToHex(bytes);
}

}  // namespace

std::optional<std::string> ReadSecretId(const std::string& fileName) {
  const std::string& folder = App::Current().Options().dataFolder;
  if (folder.empty()) return {};
  const std::string id(Trim(ReadFile(folder + "/" + fileName).value_or("")));
  // Exactly 32 lowercase hex digits, the form SecretToHex writes; Trim has removed the line end.
  const bool sound =
      id.size() == sizeof(SecretBytes) * 2 && id.find_first_not_of("0123456789abcdef") == id.npos;
  return sound ? std::optional(id) : std::nullopt;
}

std::optional<std::string> CreateSecretId(const std::string& fileName) {
  const std::string id = NewSecretId();
  const std::string& folder = App::Current().Options().dataFolder;
  // With no folder the id is handed out unstored, so it lasts only as long as the caller keeps it.
  if (folder.empty()) return id;

  const std::string path = folder + "/" + fileName;
  if (FileExists(path)) {
    const std::string aside = path + ".damaged-" + Fingerprint(id).substr(0, 8);
    LogError(path + " is damaged and is set aside as " + aside);
    // If the old file cannot be moved, give up rather than overwrite it.
    if (std::rename(path.c_str(), aside.c_str()) != 0) return {};
  }
  std::string error;
  if (WriteFileSafely(path, id + "\n", &error)) return id;
  LogError(error);
  return {};
}

const std::string& DeviceId() {
  struct Known {
    Known() {
      const std::string file = "device.key";
      auto stored = ReadSecretId(file);
      if (!stored) stored = CreateSecretId(file);
      // When storing fails, an unsaved id serves for as long as the slot lives.
      id = stored ? *stored : NewSecretId();
    }
    std::string id;
  };
  return Slot<Known>().id;
}

// An unkeyed 16-byte hash, so the same secret gives the same 32 digits each time.
std::string Fingerprint(const std::string& secret) {
  SecretBytes hash;
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(secret.data()),
                     secret.size(), nullptr, 0);
  return SecretToHex(hash);
}

}  // namespace platform
