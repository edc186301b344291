#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/json.h"

namespace reeflark {

// The body of a request to the game server. It looks like a web form, but nothing in it is percent-encoded.
struct GameForm {
  std::string service;
  std::string function;
  std::string json;

  std::string encode(std::string_view key) const;
  // None when a part is missing, the data is not authentic, or the length is not that of the text.
  static std::optional<GameForm> decode(std::string_view body, std::string_view key);
};

// The server measures texts in UTF-16 code units.
size_t utf16_length(std::string_view utf8);

// A decrypted message ends in the zeros that filled its last block.
std::string_view without_padding(std::string_view plain);

// Does not exist unless the text is a JSON object.
engine::Json json_object(std::string_view text);

}  // namespace reeflark
