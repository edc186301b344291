/*
 * Packs a chat line into one string and unpacks it again. Encoding turns each separator inside a
 * field into a space, so decoding can split on the separator alone and find the fields by
 * position.
 */
#include "platform/chat/chat_line.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace reeflark {
namespace {

constexpr char kSeparator = '<';

}  // namespace

std::string without_separators(std::string_view text) {
  std::string plain(text);
  std::ranges::replace(plain, kSeparator, ' ');
  return plain;
}

std::string ChatLine::encode(std::optional<std::string_view> room) const {
  const std::string line = without_separators(nickname) + kSeparator + without_separators(text);
  return room ? without_separators(*room) + kSeparator + line : line;
}

std::optional<ChatLine> ChatLine::decode(std::string_view message, std::optional<std::string_view> room,
                                         bool from_operator) {
  if (message.empty()) return std::nullopt;
  const std::vector<std::string_view> parts = engine::split(message, kSeparator);
  // An operator's message is taken whole, separators included, unless the channel has rooms and
  // the message holds a separator.
  if (from_operator && (!room || parts.size() == 1)) return ChatLine{"", std::string(message), true};

  const size_t first = room ? 1 : 0;
  // With a room three parts are needed, otherwise two; parts beyond those are ignored.
  if (parts.size() < first + 2 || (room && parts[0] != *room)) return std::nullopt;
  return ChatLine{from_operator ? "" : std::string(parts[first]), std::string(parts[first + 1]), from_operator};
}

}  // namespace reeflark
