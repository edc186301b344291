#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace reeflark {

// The cipher of the save transfer: Base64 of the AES-256 cipher text, a tag over it, and the IV.
class EncryptUtility {
 public:
  static constexpr int KEY_SIZE = 256;
  static constexpr size_t SHA2_LENGTH = 32;
  static constexpr size_t IV_LENGTH = 16;

  // The secret has 32 bytes at most.
  explicit EncryptUtility(std::string_view SECRET_KEY) : _paddedSecretKey(ToPadded(SECRET_KEY, KEY_SIZE)) {}

  std::string Encrypt(std::string_view text) const;
  std::string Encrypt(std::string_view text, std::string_view iv) const;
  // None for a payload that is not authentic. Throws std::invalid_argument for one that is not even Base64.
  std::optional<std::string> Decrypt(std::string_view encrypted) const;
  std::string GenerateHmac(std::string_view data) const;

  static std::string ToPadded(std::string_view secret, int bitCount);
  static std::string RecoverPadding(std::string_view arg);

 private:
  std::string _paddedSecretKey;
};

}  // namespace reeflark
