// A call of a registered method, as content writes it: "Method", "<node>:Method", or either in a list with an argument.
// A node is a path or the name of any descendant.
#pragma once

#include <string>

#include "engine/json/json.h"

namespace engine {

class Node;

struct Call {
  std::string node;
  std::string method;
  Json argument;

  // One that nothing takes is logged.
  void make(Node& from) const;
};

void read(const Json& json, Call& call);
Node* find_named(Node& from, std::string_view path_or_name);

}  // namespace engine
