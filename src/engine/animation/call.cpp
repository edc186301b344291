/*
 * Reads a call from content, finds the node that it names and sends it the method with its
 * argument.
 */
#include "engine/animation/call.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/registry.h"

namespace engine {

void Call::make(Node& from) const {
  Node* receiver = find_named(from, node);
  // A missing node and a method that was not taken end in the same warning.
  if (receiver && send(*receiver, method, argument)) return;
  log_warning(fmt::format("{}: nothing takes the call \"{}:{}\"", from.path(), node, method));
}

void read(const Json& json, Call& call) {
  const std::string name = read_as<std::string>(json.is_array() ? json[0] : json);
  // The first colon parts the two, so a method may hold further ones; without a colon the node is
  // empty.
  const size_t colon = name.find(':');
  call = colon == std::string::npos ? Call{"", name, json[1]}
                                    : Call{name.substr(0, colon), name.substr(colon + 1), json[1]};
}

Node* find_named(Node& from, std::string_view path_or_name) {
  Node* by_path = from.find(path_or_name);
  return by_path ? by_path : from.find_descendant(path_or_name);
}

}  // namespace engine
