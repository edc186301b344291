/*
 * Seals and opens game server messages with keys hashed from the caller's text. Encryption joins
 * cipher text, IV and tag before the Base64 step; decryption cuts them apart from the end and
 * answers a failure with an empty string.
 */
#include "online/wire/jorb_crypt.h"

#include "engine/net/crypto.h"

namespace reeflark::JorbUtil {
namespace {

constexpr size_t kTagSize = 32;

}  // namespace

std::string JorbCrypt::AESEncrypt256(std::string_view Input, std::string_view key, int ivSize) {
  // The string gets its size first because setRandIV replaces it with as many random bytes as it
  // already holds.
  std::string iv(ivSize, '\0');
  setRandIV(iv);
  return AESEncrypt256(Input, key, iv);
}

std::string JorbCrypt::AESEncrypt256(std::string_view Input, std::string_view key, std::string_view iv) {
  const std::string cipher = engine::rijndael256_cbc_encrypt(getSha256Hash(key), iv, Input);
  return Base64Encoding(cipher + std::string(iv) + GenerateNewHMAC(key, cipher));
}

// A 96-byte message splits into 32 bytes of cipher text, the IV from 32 and the tag from 64. Any
// other ivSize than kIvSize gives an empty result, since the cuts rest on that constant.
std::string JorbCrypt::AESDecrypt256(std::string_view Input, std::string_view key, int ivSize) {
  const std::string decoded = Base64Decoding(Input);
  const std::string_view message = decoded;
  if (ivSize != kIvSize || message.size() < kIvSize + kTagSize) return {};

  const std::string_view cipher = message.substr(0, message.size() - kIvSize - kTagSize);
  const std::string_view iv = message.substr(cipher.size(), kIvSize);
  // The tag is compared before decryption, so altered cipher text never reaches the cipher.
  if (!checkHmac(message.substr(cipher.size() + kIvSize), GenerateNewHMAC(key, cipher))) return {};
  return engine::rijndael256_cbc_decrypt(getSha256Hash(key), iv, cipher).value_or("");
}

std::string JorbCrypt::getSha256Hash(std::string_view pw) { return engine::sha256(pw); }

void JorbCrypt::setRandIV(std::string& arrIV) { arrIV = engine::random_bytes(arrIV.size()); }

// Hashes the key itself, so callers pass it raw; an already hashed key would give a different tag.
std::string JorbCrypt::GenerateNewHMAC(std::string_view pw, std::string_view challenge) {
  return engine::hmac_sha256(getSha256Hash(pw), challenge);
}

bool JorbCrypt::checkHmac(std::string_view hmac, std::string_view checkHmac) {
  return engine::same_bytes(hmac, checkHmac);
}

std::string JorbCrypt::Base64Encoding(std::string_view EncodingText) { return engine::base64_encode(EncodingText); }

std::string JorbCrypt::Base64Decoding(std::string_view DecodingText) {
  return engine::base64_decode(DecodingText).value_or("");
}

}  // namespace reeflark::JorbUtil
