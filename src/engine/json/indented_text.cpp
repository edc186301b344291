/*
 * Builds the text recursively: each call makes the lines of one container and leaves scalars, keys
 * and empty containers to compact_text. {"n":[1]} gives "n" a margin of two spaces and the 1 a
 * margin of four.
 */
#include "engine/json/indented_text.h"

namespace engine {

std::string indented_text(const Json& value, int level) {
  const std::string margin = "\n" + std::string(2 * static_cast<size_t>(level), ' ');
  std::string lines;
  const auto add = [&](const std::string& line) { lines += (lines.empty() ? "" : ",") + margin + "  " + line; };
  for (const Json& element : value.elements()) add(indented_text(element, level + 1));
  for (const auto& [key, member] : value.members()) {
    if (member.kind() != Json::Kind::absent) add(Json(key).compact_text() + ": " + indented_text(member, level + 1));
  }
  // No lines means a scalar, an empty container or an object whose members are all absent.
  if (lines.empty()) return value.compact_text();
  return value.is_array() ? "[" + lines + margin + "]" : "{" + lines + margin + "}";
}

}  // namespace engine
