/*
 * Decodes arbitrary bytes as a chat line, with and without a room, and aborts if a line decoded
 * with a last argument of false holds a '<', or if encoding and decoding changes the input beyond
 * its separators.
 */
#include <cstdint>
#include <cstdlib>

#include "platform/chat/chat_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  using namespace reeflark;
  const std::string input(bytes, bytes + size);
  for (const std::optional<std::string_view> room : {std::optional<std::string_view>(), {"#QNA"}}) {
    ChatLine::decode(input, room, true);
    // No player gets a tag of rich text onto another's screen.
    const auto line = ChatLine::decode(input, room, false);
    if (line && (line->nickname + line->text).find('<') != std::string::npos) std::abort();

    const auto own = ChatLine::decode(ChatLine{input, input}.encode(room), room, false);
    if (!own || own->text != without_separators(input)) std::abort();
  }
  return 0;
}
