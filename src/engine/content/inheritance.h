// Works out "extends" and "params", as content_store.h describes them.
#pragma once

#include <functional>
#include <memory>

#include "engine/json/json.h"

namespace engine {

// Gives a document as it was written.
using SourceLoader = std::function<std::shared_ptr<const Json>(std::string_view path)>;

void resolve_inheritance(Json& json, const SourceLoader& load);

}  // namespace engine
