/*
 * Checks message, transfer, resource and form encryption against stored answers, and the clock
 * reply parser against literal strings. The stored cases come from one JSON fixture, whose binary
 * values are hex text that passes through bytes() before use. Where exact output is compared, the
 * IV comes from the fixture. Damaged input is expected to end differently by cipher: as plain
 * bytes, an exception or an empty optional.
 */
#include "engine/base/log.h"
#include "engine/net/crypto.h"
#include "online/wire/clock_reply.h"
#include "online/wire/encrypt_utility.h"
#include "online/wire/game_form.h"
#include "online/wire/jorb_crypt.h"
#include "support/game_test.h"

namespace reeflark {
namespace {

using engine::Json;
using JorbUtil::JorbCrypt;

class WireTest : public testing::Test {
 protected:
  // Reads two hex digits per byte, so "0aff" gives 0x0A and 0xFF. The text needs an even number of
  // digits, since a lone last digit would become a byte of its own.
  static std::string bytes(const Json& hex) {
    std::string decoded;
    for (size_t i = 0; i < hex.as_string().size(); i += 2) {
      decoded += static_cast<char>(std::stoi(hex.as_string().substr(i, 2), nullptr, 16));
    }
    return decoded;
  }

  // A loop over an empty list would check nothing and still pass, hence the size check here.
  const std::vector<Json>& cases(std::string_view name) const {
    EXPECT_GT(vectors[name].size(), 0);
    return vectors[name].elements();
  }

  const Json vectors = Json::parse(fixture("cipher_vectors.json")).value();
  // Built from vectors, so it must stay declared below it: members are initialized in the order of
  // declaration.
  const EncryptUtility transfer{vectors["transfer_key"].as_string()};
  const engine::LogCapture quiet{[](auto, auto) {}};
};

TEST_F(WireTest, MessagesMatchOtherImplementations) {
  for (const Json& known : cases("message")) {
    SCOPED_TRACE(known["name"].as_string());
    const std::string &key = known["key"].as_string(), &plain = known["plain"].as_string();
    EXPECT_EQ(JorbCrypt::AESEncrypt256(plain, key, bytes(known["iv_hex"])), known["wire"].as_string());
    // Decryption leaves the zero padding on. The unsigned -size % 32 is the distance to the next
    // multiple of 32: 27 for 5 bytes, 0 for 32.
    EXPECT_EQ(JorbCrypt::AESDecrypt256(known["wire"].as_string(), key), plain + std::string(-plain.size() % 32, '\0'));
    EXPECT_EQ(utf16_length(plain), known["plain_utf16_units"].as_int());
  }
  for (const Json& damaged : cases("message_damaged")) {
    EXPECT_EQ(JorbCrypt::AESDecrypt256(damaged["wire"].as_string(), damaged["key"].as_string()),
              bytes(damaged["decrypted_hex"]))
        << damaged["name"].as_string();
  }
}

TEST_F(WireTest, TransferPayloadsMatchOtherImplementations) {
  for (const Json& known : cases("transfer")) {
    SCOPED_TRACE(known["name"].as_string());
    EXPECT_EQ(transfer.Encrypt(known["plain"].as_string(), bytes(known["iv_hex"])), known["wire"].as_string());
    EXPECT_EQ(transfer.Decrypt(known["wire"].as_string()), known["plain"].as_string());
  }
  for (const Json& damaged : cases("transfer_damaged")) {
    SCOPED_TRACE(damaged["name"].as_string());
    const std::string& wire = damaged["wire"].as_string();
    if (damaged["outcome"] == "error") {
      EXPECT_THROW(transfer.Decrypt(wire), std::invalid_argument);
    } else {
      // An empty result and a case without a plain text both read as "nothing", so one comparison
      // covers the two.
      EXPECT_EQ(transfer.Decrypt(wire).value_or("nothing"), damaged["plain"].as_string("nothing"));
    }
  }
}

TEST_F(WireTest, BlocksAndBuildResourcesMatchOtherImplementations) {
  // Chaining from a zero IV leaves a single block as the bare cipher made it.
  const std::string zeros(32, '\0');
  for (const Json& known : cases("rijndael_blocks")) {
    const std::string key = bytes(known["key_hex"]), plain = bytes(known["plain_hex"]);
    EXPECT_EQ(engine::rijndael256_cbc_encrypt(key, zeros, plain), bytes(known["cipher_hex"]));
    EXPECT_EQ(engine::rijndael256_cbc_decrypt(key, zeros, bytes(known["cipher_hex"])), plain);
  }
  const std::string &key = vectors["resource_key"].as_string(), &iv = vectors["resource_iv"].as_string();
  for (const Json& known : cases("resources")) {
    EXPECT_EQ(engine::aes_cbc_encrypt(key, iv, known["plain"].as_string()), bytes(known["resource_hex"]))
        << known["name"].as_string();
    EXPECT_EQ(engine::aes_cbc_decrypt(key, iv, bytes(known["resource_hex"])), known["plain"].as_string());
  }
  for (const Json& damaged : cases("resources_damaged")) {
    // Damaged resources give an empty optional here, where transfer payloads may throw.
    EXPECT_EQ(engine::aes_cbc_decrypt(key, iv, bytes(damaged["resource_hex"])), std::nullopt)
        << damaged["name"].as_string();
  }
}

TEST_F(WireTest, NoTwoEncryptionsAreAlike) {
  // No IV is passed, unlike in the comparisons above, so equal input must still give different
  // output from one call to the next.
  EXPECT_NE(JorbCrypt::AESEncrypt256("abc", "key"), JorbCrypt::AESEncrypt256("abc", "key"));
  EXPECT_NE(transfer.Encrypt("abc"), transfer.Encrypt("abc"));
}

TEST_F(WireTest, FormsKeepTheirPlusSignsAndCountUtf16Units) {
  for (const Json& known : cases("forms")) {
    const std::string &body = known["body"].as_string(), &key = known["key"].as_string();
    const std::optional<GameForm> form = GameForm::decode(body, key);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->json, known["plain"].as_string());
    // The extra digit lands in the tail that starts at "&length=", and the form must then be
    // refused.
    EXPECT_FALSE(GameForm::decode(body + "0", key));

    const std::string again = form->encode(key);
    EXPECT_EQ(again.size(), body.size());
    // Only the parts around the data are compared: up to and including "&data=", whose six
    // characters explain the + 6, and from "&length=" on. The encrypted middle is held to its size
    // alone.
    EXPECT_THAT(again, testing::StartsWith(body.substr(0, body.find("&data=") + 6)));
    EXPECT_THAT(again, testing::EndsWith(body.substr(body.find("&length="))));
  }
}

TEST(ClockReplyTest, NeedsATimeAndAState) {
  for (const char* junk : {"", "1750000000", "1750000000/", "/0", "soon/0", "1750000000/0.5", "nan/0", "1e300/0",
                           "1,75e9/0", "<html><a href=/>"}) {
    EXPECT_FALSE(ClockReply::parse(junk)) << junk;
  }
  // Blanks, a sign and an exponent are accepted, and what follows the line break is ignored. The
  // time reads 1750000000.7504 and comes out as 1750000000.75.
  const ClockReply full = ClockReply::parse(" +1.7500000007504e9 /\t2/ 5\r\n/more").value();
  EXPECT_EQ(full.time, 1'750'000'000.75);
  EXPECT_EQ(full.state, 2);
  EXPECT_EQ(full.notice, 5);
  // The third part is optional: an unreadable one leaves the notice empty without spoiling the
  // time and state.
  EXPECT_EQ(ClockReply::parse("1750000000/0/x").value().notice, std::nullopt);
}

}  // namespace
}  // namespace reeflark
