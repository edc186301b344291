#pragma once

#include <string>
#include <string_view>

namespace reeflark::JorbUtil {

// The cipher of the game server's messages: Base64 of the cipher text, the IV and a tag over the cipher text.
// Despite its names it is Rijndael with a 32-byte block, not AES. Any thread may call it.
struct JorbCrypt {
  static constexpr int kIvSize = 32;

  static std::string AESEncrypt256(std::string_view Input, std::string_view key, int ivSize = kIvSize);
  static std::string AESEncrypt256(std::string_view Input, std::string_view key, std::string_view iv);
  // Keeps the zeros that fill the last block. Empty for a message that is malformed or not authentic.
  static std::string AESDecrypt256(std::string_view Input, std::string_view key, int ivSize = kIvSize);

  static std::string getSha256Hash(std::string_view pw);
  static void setRandIV(std::string& arrIV);
  static std::string GenerateNewHMAC(std::string_view pw, std::string_view challenge);
  static bool checkHmac(std::string_view hmac, std::string_view checkHmac);
  static std::string Base64Encoding(std::string_view EncodingText);
  // Empty for a text that is not Base64.
  static std::string Base64Decoding(std::string_view DecodingText);
};

}  // namespace reeflark::JorbUtil
