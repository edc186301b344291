/*
 * Turns the events of nlohmann's SAX parser into Json nodes. A stack holds the containers that are
 * still open; a key picks the member to fill, and the next value goes there, to the end of the
 * open array, or to the root. An event that returns false stops the parse, and Json::parse then
 * drops the partial result and passes on the reason.
 */
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/json/json.h"

namespace engine {

// Builds nodes straight from the parser's events, so that numbers keep their text and members their order.
class JsonReader {
 public:
  // Everything that walks a document recurses, so a hostile one must not get deep.
  static constexpr size_t kDeepest = 64;

  Json result;
  std::string error;

  bool null() { return put(Json::null()); }
  bool boolean(bool value) { return put(value); }
  bool number_integer(int64_t value) { return put(value); }
  // Json has no constructor for unsigned values, and those above the int64 range must keep their
  // digits.
  bool number_unsigned(uint64_t value) { return put({Json::Kind::number, std::to_string(value)}); }
  bool number_float(double /*value*/, const std::string& text) { return put({Json::Kind::number, text}); }
  bool string(std::string& text) { return put(text); }
  static bool binary(nlohmann::json::binary_t& /*bytes*/) { return false; }

  bool start_object(size_t /*count*/) { return open(Json::object()); }
  bool start_array(size_t /*count*/) { return open(Json::array()); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }

  // Of two members with one key, the later value wins.
  bool key(std::string& name) {
    Level& level = levels_.back();
    // Small objects are searched in line. From 32 members on an index is built once, so that a
    // huge object does not take quadratic time. A repeated key keeps its first place:
    // {"a":1,"b":2,"a":3} becomes {"a":3,"b":2}.
    if (level.node->size() < kIndexedFrom) {
      member_ = &level.node->edit(name);
      return true;
    }
    if (level.index.empty()) {
      for (auto& member : level.node->members_) level.index[member.key] = &member.value;
    }
    Json*& known = level.index[name];
    // The index can hold pointers because list nodes do not move as members are added.
    if (!known) known = &level.node->members_.emplace_back(Json::Member{name, {}}).value;
    member_ = known;
    return true;
  }

  bool parse_error(size_t /*position*/, const std::string& /*token*/, const std::exception& failure) {
    const std::string_view message = failure.what();
    // Cuts off the library's bracketed exception name, which ends at the first "] ".
    error = message.substr(message.find("] ") + 2);
    return false;
  }

 private:
  static constexpr int kIndexedFrom = 32;

  struct Level {
    Json* node;
    std::unordered_map<std::string, Json*> index;
  };

  // member_ needs no stack: after a nested container closes, the next value in an object comes
  // after a new key, which sets it again.
  Json& place(Json value) {
    if (levels_.empty()) return result = std::move(value);
    Json& parent = *levels_.back().node;
    return parent.is_array() ? parent.append(std::move(value)) : (*member_ = std::move(value));
  }

  bool put(Json value) {
    place(std::move(value));
    return true;
  }

  bool open(Json container) {
    // 64 containers may be open at once; the 65th is refused.
    if (levels_.size() == kDeepest) {
      error = "nested too deeply";
      return false;
    }
    // The pointer holds while this level is open, since the parent gets no further element until
    // it closes.
    levels_.push_back({&place(std::move(container)), {}});
    return true;
  }

  bool close() {
    levels_.pop_back();
    return true;
  }

  std::vector<Level> levels_;
  Json* member_ = nullptr;
};

std::optional<Json> Json::parse(std::string_view text, std::string* error) {
  JsonReader reader;
  constexpr bool kWholeText = true;
  constexpr bool kAllowComments = true;
  if (nlohmann::json::sax_parse(text, &reader, nlohmann::json::input_format_t::json, kWholeText, kAllowComments)) {
    return std::move(reader.result);
  }
  if (error) *error = reader.error;
  return std::nullopt;
}

}  // namespace engine
