/*
 * Feeds arbitrary bytes to two decrypters and a form decoder, first raw and then under a matching
 * tag, and aborts if encrypting and decrypting loses the input.
 */
#include <cstdlib>
#include <stdexcept>

#include "online/wire/encrypt_utility.h"
#include "online/wire/game_form.h"
#include "online/wire/jorb_crypt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  using namespace reeflark;
  using JorbUtil::JorbCrypt;
  constexpr std::string_view kKey = "TestServerKeyAb";
  const std::string input(bytes, bytes + size);
  const EncryptUtility transfer("test-transfer-16");

  JorbCrypt::AESDecrypt256(input, kKey);
  GameForm::decode(input, kKey);
  try {
    transfer.Decrypt(input);
  } catch (const std::invalid_argument&) {
  }

  // No mutation keeps a tag valid, so the input also goes in as a cipher text with the right one.
  JorbCrypt::AESDecrypt256(
      JorbCrypt::Base64Encoding(input + std::string(32, 'i') + JorbCrypt::GenerateNewHMAC(kKey, input)), kKey);
  // Here the tag comes before the last sixteen bytes, whereas above it follows them. No exception
  // is expected, so one would end the run.
  transfer.Decrypt(JorbCrypt::Base64Encoding(input + transfer.GenerateHmac(input) + std::string(16, 'i')));

  // This comparison lets more bytes follow the input; the next demands it exactly.
  if (!JorbCrypt::AESDecrypt256(JorbCrypt::AESEncrypt256(input, kKey), kKey).starts_with(input)) std::abort();
  if (transfer.Decrypt(transfer.Encrypt(input)) != input) std::abort();
  return 0;
}
