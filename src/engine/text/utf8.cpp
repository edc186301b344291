/*
 * Converts both ways by counting bits: a lead byte's leading ones give the length of its sequence,
 * and a code point's size gives the number of its tail bytes.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace engine {

std::u32string decode_utf8(std::string_view text) {
  constexpr char32_t kReplacement = 0xFFFD;
  std::u32string decoded;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    const int length = std::countl_one(lead);
    char32_t point = lead & (0x7FU >> length);
    int read = 1;
    // Stops before a byte that is no continuation, so a cut sequence costs one U+FFFD and the
    // character after it survives.
    for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read)
      point = point << 6 | (text[i++] & 0x3F);
    const bool whole = length == 0 || (length >= 2 && length <= 4 && read == length && point <= 0x10FFFF);
    decoded += whole ? point : kReplacement;
  }
  return decoded;
}

std::string encode_utf8(std::u32string_view text) {
  std::string encoded;
  for (const char32_t point : text) {
    const int tail = (point >= 0x80) + (point >= 0x800) + (point >= 0x10000);
    // U+20AC has a tail of 2: 0xE0 | 0x2 gives 0xE2, then 0x82 and 0xAC follow.
    encoded += static_cast<char>(tail == 0 ? point : 0xFF80U >> tail | point >> 6 * tail);
    for (int i = tail - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (point >> 6 * i & 0x3F));
  }
  return encoded;
}

}  // namespace engine
