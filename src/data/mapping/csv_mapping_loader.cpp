/*
 * Loads an encrypted CSV from content, decrypts it and builds a two-way mapping between keys and
 * ids. An unreadable file is logged and gives an empty mapping, but a failed decryption throws, so
 * callers have to expect both outcomes.
 */
#include "data/mapping/csv_mapping_loader.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/content/content_store.h"
#include "engine/net/crypto.h"

namespace reeflark {
namespace {

// Build settings; see cmake/quest_mappings.cmake.
constexpr std::string_view kKey = REEFLARK_MAPPING_KEY;
constexpr std::string_view kIv = REEFLARK_MAPPING_IV;

// Removes the text up to the next separator from `rest`, and returns it.
std::string_view take_until(std::string_view& rest, std::string_view separators) {
  const std::string_view taken = rest.substr(0, rest.find_first_of(separators));
  // Skips the separator too. The minimum covers the last piece, which has none: "a,b" yields "a",
  // then "b" with nothing left.
  rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
  return taken;
}

std::string trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t";
  // For text of blanks only, this removes everything, and the next line then returns an empty
  // string.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return std::string(text.substr(0, text.find_last_not_of(kBlanks) + 1));
}

}  // namespace

KeyIdMapping CsvMappingLoader::LoadKeyIdMapping(std::string_view resourcesPath) {
  const std::optional<std::string> cipher = engine::content().read(resourcesPath);
  if (!cipher) {
    engine::log_error(fmt::format("CSV not found at Resources/{}", resourcesPath));
    return {};
  }
  return Parse(Decrypt(*cipher));
}

std::string CsvMappingLoader::Decrypt(std::string_view cipherBytes) {
  std::optional<std::string> plain = engine::aes_cbc_decrypt(kKey, kIv, cipherBytes);
  if (!plain) throw MappingError("a quest mapping does not decrypt with this build's key");
  return std::move(*plain);
}

KeyIdMapping CsvMappingLoader::Parse(std::string_view csv) {
  constexpr std::string_view kLineEnds = "\r\n";
  KeyIdMapping mapping;
  // Drops the first line, which is never treated as data.
  take_until(csv, kLineEnds);
  while (!csv.empty()) {
    std::string_view line = take_until(csv, kLineEnds);
    // Also skips the empty piece between the two characters of a "\r\n" line end.
    if (line.find(',') == std::string_view::npos) continue;

    const std::string key = trimmed(take_until(line, ","));
    const std::string id = trimmed(take_until(line, ","));
    mapping.keyToId.emplace(key, id);
    // The first key keeps the id. After "a,1" and "b,1", both keys lead to 1, but 1 leads back to
    // "a" and a warning is logged.
    if (!mapping.idToKey.emplace(id, key).second) engine::log_warning("Duplicate id found in CSV: " + id);
  }
  return mapping;
}

}  // namespace reeflark
