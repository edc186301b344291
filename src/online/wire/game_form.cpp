/*
 * Writes and reads the form-like body of a game server request, with its JSON encrypted in the
 * data field. Decoding accepts a body only if the decrypted text also matches the length sent
 * beside it.
 */
#include "online/wire/game_form.h"

#include <fmt/core.h>

#include <algorithm>

#include "online/wire/jorb_crypt.h"

namespace reeflark {
namespace {

using JorbUtil::JorbCrypt;

// Returns a view into the body, empty for a missing field as for an empty one. In "a=1&data=x",
// looking for "data=" drops four characters and then finds "x". The min keeps the last part, which
// has no '&' after it, from removing too much.
std::string_view field(std::string_view body, std::string_view name_and_sign) {
  while (!body.empty()) {
    const std::string_view part = body.substr(0, body.find('&'));
    if (part.starts_with(name_and_sign)) return part.substr(name_and_sign.size());
    body.remove_prefix(std::min(part.size() + 1, body.size()));
  }
  return {};
}

}  // namespace

// The length is that of the plain JSON, not of the encrypted data.
std::string GameForm::encode(std::string_view key) const {
  return fmt::format("serviceName={}&function={}&data={}&length={}", service, function,
                     JorbCrypt::AESEncrypt256(json, key), utf16_length(json));
}

std::optional<GameForm> GameForm::decode(std::string_view body, std::string_view key) {
  GameForm form{std::string(field(body, "serviceName=")), std::string(field(body, "function=")),
                std::string(without_padding(JorbCrypt::AESDecrypt256(field(body, "data="), key)))};
  // A failed decryption also ends here, as empty JSON.
  if (form.service.empty() || form.function.empty() || form.json.empty()) return std::nullopt;
  if (field(body, "length=") != std::to_string(utf16_length(form.json))) return std::nullopt;
  return form;
}

// Counts lead bytes and skips continuation bytes. A four-byte character needs a surrogate pair, so
// one ASCII letter followed by one emoji of four bytes makes 3 units.
size_t utf16_length(std::string_view utf8) {
  size_t units = 0;
  for (const unsigned char byte : utf8) {
    const bool continues = (byte & 0xC0) == 0x80;
    const bool starts_a_pair = byte >= 0xF0;
    units += continues ? 0 : (starts_a_pair ? 2 : 1);
  }
  return units;
}

// For a text of zeros alone the search gives npos, and adding 1 wraps to 0, which yields an empty
// view.
std::string_view without_padding(std::string_view plain) { return plain.substr(0, plain.find_last_not_of('\0') + 1); }

engine::Json json_object(std::string_view text) {
  std::optional<engine::Json> parsed = engine::Json::parse(without_padding(text));
  return parsed && parsed->is_object() ? std::move(*parsed) : engine::Json();
}

}  // namespace reeflark
