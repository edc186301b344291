// OpenSSL has only the 16-byte block that became AES, so the 32-byte one is written out here.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>

#include "engine/net/crypto.h"

namespace engine {
namespace {

constexpr size_t kBlockSize = 32;
constexpr size_t kColumns = 8;
constexpr size_t kRounds = 14;
// With eight columns the lower two rows move by 3 and 4, not by 2 and 3 as in AES.
constexpr std::array<size_t, 4> kRowShifts = {0, 1, 3, 4};

using Block = std::array<uint8_t, kBlockSize>;  // column by column
using Table = std::array<uint8_t, 256>;

// Multiplies by two in GF(2^8).
constexpr uint8_t twice(uint8_t value) { return static_cast<uint8_t>(value << 1 ^ (value >> 7) * 0x1B); }

// The affine map of each byte's inverse. Three generates the field, so the inverse of 3^i is 3^(255 - i).
constexpr Table kSubstitution = [] {
  Table powers{1};
  // Times three is the value plus its double, so the powers run 1, 3, 5, 15 and so on.
  for (size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] ^ twice(powers[i - 1]);
  // Zero has no inverse and is no power of three, so the loop never reaches its entry and it is
  // set here.
  Table table{0x63};
  for (size_t i = 0; i < 255; ++i) {
    // For i = 0 this is 3^255 = 1, the inverse of 1, and table[1] becomes 0x1F ^ 0x63 = 0x7C.
    const uint8_t x = powers[255 - i];
    table[powers[i]] = x ^ std::rotl(x, 1) ^ std::rotl(x, 2) ^ std::rotl(x, 3) ^ std::rotl(x, 4) ^ 0x63;
  }
  return table;
}();

constexpr Table kInverseSubstitution = [] {
  Table table{};
  for (size_t i = 0; i < table.size(); ++i) table[kSubstitution[i]] = static_cast<uint8_t>(i);
  return table;
}();

// Where the byte that shifting the rows brings to `index` comes from.
constexpr size_t shifted(size_t index) { return (index + 4 * kRowShifts[index % 4]) % kBlockSize; }

Block block_of(std::string_view bytes) {
  // Zeroed first, so a shorter last piece is filled up: 8 bytes leave 24 zeros.
  Block block{};
  std::ranges::copy(bytes.substr(0, kBlockSize), block.begin());
  return block;
}

Block operator^(Block a, const Block& b) {
  for (size_t i = 0; i < kBlockSize; ++i) a[i] ^= b[i];
  return a;
}

Block mix_columns(const Block& state) {
  Block mixed;
  for (size_t top = 0; top < kBlockSize; top += 4) {
    const uint8_t sum = state[top] ^ state[top + 1] ^ state[top + 2] ^ state[top + 3];
    for (size_t row = 0; row < 4; ++row) {
      // Multiplies by the matrix row (2 3 1 1) with a single doubling. For row 0, a0 ^ sum leaves
      // a1 ^ a2 ^ a3, and twice(a0 ^ a1) turns that into 2*a0 ^ 3*a1 ^ a2 ^ a3.
      mixed[top + row] = state[top + row] ^ sum ^ twice(state[top + row] ^ state[top + (row + 1) % 4]);
    }
  }
  return mixed;
}

// The inverse matrix is the forward one times (5 0 4 0).
Block unmix_columns(const Block& state) {
  Block prepared;
  // `i ^ 2` is the byte two rows away in the same column, 5 pairing with 7. Each byte becomes 5
  // times itself plus 4 times its partner.
  for (size_t i = 0; i < kBlockSize; ++i) prepared[i] = state[i] ^ twice(twice(state[i] ^ state[i ^ 2]));
  return mix_columns(prepared);
}

class Rijndael {
 public:
  Rijndael(std::string_view key, std::string_view iv) {
    if (key.size() != kBlockSize || iv.size() != kBlockSize) {
      throw std::invalid_argument("Rijndael-256 takes a key and an IV of 32 bytes");
    }
    keys_[0] = block_of(key);
    uint8_t constant = 1;
    // The constant doubles in the field and not as an integer: round 8 uses 0x80 and round 9 uses
    // 0x1B.
    for (size_t round = 1; round <= kRounds; ++round, constant = twice(constant)) {
      keys_[round] = next_key(keys_[round - 1], constant);
    }
  }

  Block encrypt(Block state) const {
    state = state ^ keys_[0];
    for (size_t round = 1; round <= kRounds; ++round) {
      Block next;
      // Substitutes and shifts rows in one pass; next[30], in row 2, comes from state[(30 + 12) %
      // 32], which is state[10].
      for (size_t i = 0; i < kBlockSize; ++i) next[i] = kSubstitution[state[shifted(i)]];
      // The last round does not mix columns, and decrypt() skips the unmixing in the same round.
      state = (round < kRounds ? mix_columns(next) : next) ^ keys_[round];
    }
    return state;
  }

  Block decrypt(Block state) const {
    for (size_t round = kRounds; round >= 1; --round) {
      const Block next = round < kRounds ? unmix_columns(state ^ keys_[round]) : state ^ keys_[round];
      // Undoes encrypt() by writing to the place it read from. `next` is a separate block, so no
      // byte is overwritten before it is used.
      for (size_t i = 0; i < kBlockSize; ++i) state[shifted(i)] = kInverseSubstitution[next[i]];
    }
    return state ^ keys_[0];
  }

 private:
  static Block next_key(Block key, uint8_t constant) {
    // The first column takes the previous key's last column, rotated by one and substituted: row 0
    // uses byte 29, row 3 byte 28.
    for (size_t row = 0; row < 4; ++row) key[row] ^= kSubstitution[key[kBlockSize - 4 + (row + 1) % 4]];
    key[0] ^= constant;
    // Works in place, so key[i - 4] already belongs to the new key. Bytes 16 to 19, the fifth
    // column, are substituted once more.
    for (size_t i = 4; i < kBlockSize; ++i) key[i] ^= i / 4 == kColumns / 2 ? kSubstitution[key[i - 4]] : key[i - 4];
    return key;
  }

  std::array<Block, kRounds + 1> keys_;
};

}  // namespace

std::string rijndael256_cbc_encrypt(std::string_view key, std::string_view iv, std::string_view plain) {
  const Rijndael rijndael(key, iv);
  std::string cipher;
  Block chain = block_of(iv);
  // 40 bytes give two blocks, so 64 bytes come out and decrypting returns 24 zeros at the end.
  // Empty input gives empty output.
  for (size_t at = 0; at < plain.size(); at += kBlockSize) {
    chain = rijndael.encrypt(block_of(plain.substr(at)) ^ chain);
    cipher.append(chain.begin(), chain.end());
  }
  return cipher;
}

std::optional<std::string> rijndael256_cbc_decrypt(std::string_view key, std::string_view iv, std::string_view cipher) {
  const Rijndael rijndael(key, iv);
  // With no padding to check, the length is the only thing about the data that can make this fail.
  if (cipher.size() % kBlockSize != 0) return std::nullopt;
  std::string plain;
  Block chain = block_of(iv);
  for (size_t at = 0; at < cipher.size(); at += kBlockSize) {
    const Block block = block_of(cipher.substr(at));
    const Block decrypted = rijndael.decrypt(block) ^ chain;
    plain.append(decrypted.begin(), decrypted.end());
    // The next block is chained to this one as it was encrypted, not to its plain text.
    chain = block;
  }
  return plain;
}

}  // namespace engine
