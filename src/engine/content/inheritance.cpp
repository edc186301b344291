#include "engine/content/inheritance.h"

#include <algorithm>

#include "engine/content/content_store.h"

namespace engine {
namespace {

constexpr int kLongestChain = 32;

// A null is kept until the end, for it may be meant for something that a nested "extends" has yet to bring in.
void lay_over(Json& base, const Json& top) {
  if (!base.is_object() || !top.is_object()) {
    base = top;
    return;
  }
  for (const auto& [key, value] : top.members()) lay_over(base.edit(key), value);
}

void substitute_in_text(Json& json, const Json& params) {
  std::string text = json.as_string();
  if (text.starts_with('$')) {
    const Json& value = params[std::string_view(text).substr(1)];
    if (value.kind() != Json::Kind::absent) {
      json = value;
      return;
    }
  }
  for (size_t start = 0; (start = text.find("${", start)) != std::string::npos;) {
    const size_t end = text.find('}', start);
    if (end == std::string::npos) break;
    const Json& value = params[std::string_view(text).substr(start + 2, end - start - 2)];
    if (value.exists()) text.replace(start, end + 1 - start, value.as_string());
    start += value.exists() ? value.as_string().size() : 2;
  }
  json = std::move(text);
}

void substitute(Json& json, const Json& params) {
  if (json.is_text()) {
    if (json.as_string().find('$') != std::string::npos) substitute_in_text(json, params);
  } else if (json.is_array()) {
    for (Json& element : json.edit_elements()) substitute(element, params);
  } else if (json.is_object()) {
    for (auto& member : json.edit_members()) substitute(member.value, params);
  }
}

// Whether any text in the value has a "$" in it, and so anything to be substituted.
bool mentions_params(const Json& json) {
  if (json.is_text()) return json.as_string().find('$') != std::string::npos;
  if (json.is_array()) return std::ranges::any_of(json.elements(), mentions_params);
  return json.is_object() &&
         std::ranges::any_of(json.members(), [](const Json::Member& member) { return mentions_params(member.value); });
}

void resolve(Json& json, const SourceLoader& load, int chain) {
  if (json.is_array()) {
    for (Json& element : json.edit_elements()) resolve(element, load, chain);
  }
  if (!json.is_object()) return;

  while (json.has("extends")) {
    const std::string path = json["extends"].as_string();
    if (++chain > kLongestChain) throw ContentError(path, "extends itself");
    json.remove("extends");
    Json base = *load(path);
    lay_over(base, json);
    json = std::move(base);
  }
  if (json["params"].is_object()) {
    Json params = std::move(json.edit("params"));
    json.remove("params");
    // So that one parameter may default to another. Each works on a copy of them all, as they stand by then; most
    // parameters mention none, and a fish's thirty would otherwise be copied thirty times over.
    for (auto& param : params.edit_members()) {
      if (mentions_params(param.value)) substitute(param.value, Json(params));
    }
    substitute(json, params);
  }
  if (!json.is_object()) return;
  json.edit_members().remove_if([](const Json::Member& member) { return !member.value.exists(); });
  for (auto& member : json.edit_members()) resolve(member.value, load, chain);
}

}  // namespace

void resolve_inheritance(Json& json, const SourceLoader& load) { resolve(json, load, 0); }

}  // namespace engine
