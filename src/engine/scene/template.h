// Makes objects from templates: content documents (so "extends" and "params" apply) of this shape, all of it optional:
//
//   { "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": 2, "active": true, "tag": "", "layer": 0,
//     "components": { "wheel": { "scores": [1, 5], "circle": "stand/disc" }, "Model#2": { ... } },
//     "children": { "stand": { <the same shape> } } }
//
// "#..." after a class name lets one node carry two of a kind. Every node and component exists before any field is
// read, and all of them have woken and been enabled (where active) by the time the call returns.
#pragma once

#include <functional>
#include <string_view>

#include "engine/json/json.h"
#include "engine/scene/node.h"

namespace engine {

// The new node is named after the file. `prepare` runs before anything wakes.
// A missing or broken template is logged as a warning and gives none.
Node* instantiate(std::string_view path, Node& parent, const std::function<void(Node&)>& prepare = {});

// For what the game cannot run without: throws ContentError instead.
Node& instantiate_required(std::string_view path, Node& parent, const std::function<void(Node&)>& prepare = {});

// Builds a description onto an existing node; call it inside an Assembly. Throws ContentError.
void apply_template(const Json& description, Node& node);

}  // namespace engine
