// Digests, block ciphers and Base64. Bytes travel in std::string. Safe to call from any thread.
// A key or an IV of the wrong size throws std::invalid_argument; data that does not decode or decrypt gives none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The standard alphabet, padded with "=". Decoding skips white space and refuses everything else.
std::string base64_encode(std::string_view bytes);
std::optional<std::string> base64_decode(std::string_view text);

std::string sha256(std::string_view bytes);
std::string hmac_sha256(std::string_view key, std::string_view bytes);
// Takes the same time wherever the two differ, so that comparing tags leaks nothing.
bool same_bytes(std::string_view a, std::string_view b);
// Unpredictable, and never drawn from a world's seeded generators.
std::string random_bytes(size_t count);

// With PKCS#7 padding. The key has 16 or 32 bytes, the IV 16.
std::string aes_cbc_encrypt(std::string_view key, std::string_view iv, std::string_view plain);
std::optional<std::string> aes_cbc_decrypt(std::string_view key, std::string_view iv, std::string_view cipher);

// Rijndael with a key, an IV and a block of 32 bytes. The last block is filled with zeros, which decrypting keeps.
std::string rijndael256_cbc_encrypt(std::string_view key, std::string_view iv, std::string_view plain);
std::optional<std::string> rijndael256_cbc_decrypt(std::string_view key, std::string_view iv, std::string_view cipher);

}  // namespace engine
