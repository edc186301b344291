/*
 * Encrypts a text and appends a tag and the IV, then reverses this in Decrypt, which compares the
 * tag before it decrypts anything. One padded key serves both the cipher and the tag.
 */
#include "online/wire/encrypt_utility.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/net/crypto.h"

namespace reeflark {

std::string EncryptUtility::Encrypt(std::string_view text) const {
  // A new IV for each call makes equal texts give different payloads.
  return Encrypt(text, engine::random_bytes(IV_LENGTH));
}

std::string EncryptUtility::Encrypt(std::string_view text, std::string_view iv) const {
  const std::string cipher = engine::aes_cbc_encrypt(_paddedSecretKey, iv, text);
  return engine::base64_encode(cipher + GenerateHmac(cipher) + std::string(iv));
}

std::optional<std::string> EncryptUtility::Decrypt(std::string_view encrypted) const {
  const std::optional<std::string> decoded = engine::base64_decode(RecoverPadding(encrypted));
  if (!decoded) throw std::invalid_argument("The input is not a valid Base64 string.");

  const std::string_view payload = *decoded;
  // The tag and IV take 48 bytes, so a 64-byte payload holds 16 bytes of cipher text. A shorter
  // payload is refused before its tag is compared.
  const bool complete = payload.size() >= SHA2_LENGTH + IV_LENGTH;
  const std::string_view cipher = payload.substr(0, complete ? payload.size() - SHA2_LENGTH - IV_LENGTH : 0);
  if (!complete || !engine::same_bytes(payload.substr(cipher.size(), SHA2_LENGTH), GenerateHmac(cipher))) {
    engine::log_error("Hmac Check Failed");
    return std::nullopt;
  }
  auto text = engine::aes_cbc_decrypt(_paddedSecretKey, payload.substr(cipher.size() + SHA2_LENGTH), cipher);
  if (!text) engine::log_error("The payload's padding is invalid.");
  return text;
}

std::string EncryptUtility::GenerateHmac(std::string_view data) const {
  return engine::hmac_sha256(_paddedSecretKey, data);
}

// Fills up with zero bytes: a 5-byte secret at 256 bits gains 27. A longer one is not cut.
std::string EncryptUtility::ToPadded(std::string_view secret, int bitCount) {
  std::string padded(secret);
  padded.resize(std::max<size_t>(padded.size(), bitCount / 8));
  return padded;
}

// Restores dropped '=' signs: a remainder of 2 gets two, 3 gets one, 0 none. No Base64 text leaves
// a remainder of 1.
std::string EncryptUtility::RecoverPadding(std::string_view arg) {
  if (arg.size() % 4 == 1) throw std::invalid_argument("Illegal base64url string!");
  return std::string(arg) + std::string((4 - arg.size() % 4) % 4, '=');
}

}  // namespace reeflark
