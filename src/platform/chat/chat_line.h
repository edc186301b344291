#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace reeflark {

// One line of the chat as it travels: "nickname<text", with "room<" in front on the channel that has rooms.
// As "<" parts them, none of a player's words can hold a tag of rich text.
struct ChatLine {
  std::string nickname;
  std::string text;
  bool from_operator = false;

  std::string encode(std::optional<std::string_view> room) const;
  // None for a line that is malformed or meant for another room.
  static std::optional<ChatLine> decode(std::string_view message, std::optional<std::string_view> room,
                                        bool from_operator);
};

std::string without_separators(std::string_view text);

}  // namespace reeflark
