/*
 * Turns a password into a sealed text and checks keys against it, with libsodium. The slow
 * Argon2id hash of password and salt gives the key, and a quick hash of the key's hex text gives
 * the verifier; the sealed text is the salt's digits followed by the verifier's. `SealPassword`
 * and `DeriveRoomKey` share `KeyFor`, so equal password and salt give equal keys, and `KeyOpens`
 * needs only the quick step.
 */
#include "platform/realtime/protocol/room_password.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace platform::realtime {
namespace {

using Salt = std::array<unsigned char, crypto_pwhash_SALTBYTES>;
using Digest = std::array<unsigned char, 32>;

// Sealing and deriving must use the same passes and memory, or the right password gives another
// key.
constexpr unsigned kHashPasses = 2;
constexpr std::size_t kHashMemoryBytes = 19 * 1024 * 1024;
constexpr std::size_t kSaltDigits = 2 * sizeof(Salt);
constexpr std::size_t kSealedLength = kSaltDigits + 2 * sizeof(Digest);

void StartSodium() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

template <std::size_t Size>
std::string HexOf(const std::array<unsigned char, Size>& bytes) {
  // The extra char holds the zero that `sodium_bin2hex` writes at the end.
  std::array<char, 2 * Size + 1> digits{};
  return sodium_bin2hex(digits.data(), digits.size(), bytes.data(), Size);
}

std::string KeyFor(std::string_view password, const Salt& salt) {
  Digest key{};
  if (crypto_pwhash(key.data(), key.size(), password.data(), password.size(), salt.data(), kHashPasses,
                    kHashMemoryBytes, crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::bad_alloc();
  }
  return HexOf(key);
}

std::string VerifierOf(std::string_view key) {
  Digest verifier{};
  crypto_generichash(verifier.data(), verifier.size(), reinterpret_cast<const unsigned char*>(key.data()),
                     key.size(), nullptr, 0);
  return HexOf(verifier);
}

}  // namespace

std::string SealPassword(std::string_view password) {
  if (password.empty()) return {};
  StartSodium();
  Salt salt{};
  // A fresh salt each time, so sealing one password twice gives two different texts.
  randombytes_buf(salt.data(), salt.size());
  return HexOf(salt) + VerifierOf(KeyFor(password, salt));
}

std::string DeriveRoomKey(std::string_view password, std::string_view sealed) {
  if (password.empty() || sealed.size() != kSealedLength) return {};
  StartSodium();
  Salt salt{};
  // Digits that are not hex give an empty key, which opens no private room.
  if (sodium_hex2bin(salt.data(), salt.size(), sealed.data(), kSaltDigits, nullptr, nullptr, nullptr) != 0)
    return {};
  return KeyFor(password, salt);
}

bool KeyOpens(std::string_view key, std::string_view sealed) {
  if (sealed.empty()) return true;
  StartSodium();
  return !key.empty() && sealed.size() == kSealedLength && sealed.substr(kSaltDigits) == VerifierOf(key);
}

}  // namespace platform::realtime
