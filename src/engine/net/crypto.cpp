/*
 * Wraps OpenSSL so that callers pass and receive byte strings and never handle its contexts or
 * return codes. in() and out() turn strings into the pointers that OpenSSL wants, and both AES
 * directions run through run_aes(), which reports failure as an empty optional. Malformed Base64
 * is reported the same way, while a failed HMAC or random draw is thrown. No function here keeps
 * state between calls.
 */
#include "engine/net/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr size_t kAesBlock = 16;

const unsigned char* in(std::string_view bytes) {
  // OpenSSL reads a null key as "the previous one", and an empty view may point nowhere.
  return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

std::optional<std::string> run_aes(bool encrypt, std::string_view key, std::string_view iv, std::string_view input) {
  // The key's size picks the cipher below, 16 bytes for AES-128 and 32 for AES-256, so a 24-byte
  // key is refused here.
  if ((key.size() != 16 && key.size() != 32) || iv.size() != kAesBlock) {
    throw std::invalid_argument("AES takes a key of 16 or 32 bytes and an IV of 16");
  }
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  const EVP_CIPHER* cipher = key.size() == 16 ? EVP_aes_128_cbc() : EVP_aes_256_cbc();
  // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes of plain text give a body
  // of 16 and a tail of 16, which is 32 in a buffer of 36.
  std::string output(input.size() + kAesBlock, '\0');
  int body = 0;
  int tail = 0;
  // The chain stops at the first failure. When decrypting, the final step fails if the input is
  // not whole blocks or its padding is malformed.
  const bool done = context && EVP_CipherInit_ex(context.get(), cipher, nullptr, in(key), in(iv), encrypt) == 1 &&
                    EVP_CipherUpdate(context.get(), out(output), &body, in(input), length(input)) == 1 &&
                    EVP_CipherFinal_ex(context.get(), out(output) + body, &tail) == 1;
  if (!done) return std::nullopt;
  output.resize(body + tail);
  return output;
}

bool is_base64_digit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string base64_encode(std::string_view bytes) {
  // The extra byte takes the terminating zero that EVP_EncodeBlock writes but does not count: 4
  // bytes reserve 9 and keep 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(out(text), in(bytes), length(bytes)));
  return text;
}

std::optional<std::string> base64_decode(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  const size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
  // OpenSSL alone would take "=" anywhere, as a zero.
  const std::string_view body = std::string_view(digits).substr(0, digits.size() - padding);
  if (digits.size() % 4 != 0 || !std::ranges::all_of(body, is_base64_digit)) return std::nullopt;

  // EVP_DecodeBlock writes padding as zero bytes, which are cut off afterwards: "TQ==" fills 3
  // bytes and keeps 1.
  std::string bytes(digits.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(out(bytes), in(digits), length(digits)) < 0) return std::nullopt;
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string sha256(std::string_view bytes) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  SHA256(in(bytes), bytes.size(), out(digest));
  return digest;
}

std::string hmac_sha256(std::string_view key, std::string_view bytes) {
  std::string tag(SHA256_DIGEST_LENGTH, '\0');
  if (!HMAC(EVP_sha256(), in(key), length(key), in(bytes), bytes.size(), out(tag), nullptr)) {
    throw std::runtime_error("HMAC-SHA256 is not available");
  }
  return tag;
}

bool same_bytes(std::string_view a, std::string_view b) {
  // Sizes are compared first because CRYPTO_memcmp reads a.size() bytes from both.
  return a.size() == b.size() && CRYPTO_memcmp(in(a), in(b), a.size()) == 0;
}

std::string random_bytes(size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(out(bytes), length(bytes)) != 1) throw std::runtime_error("the system has no source of randomness");
  return bytes;
}

std::string aes_cbc_encrypt(std::string_view key, std::string_view iv, std::string_view plain) {
  // If OpenSSL fails here, value() throws std::bad_optional_access.
  return run_aes(true, key, iv, plain).value();
}

std::optional<std::string> aes_cbc_decrypt(std::string_view key, std::string_view iv, std::string_view cipher) {
  return run_aes(false, key, iv, cipher);
}

}  // namespace engine
