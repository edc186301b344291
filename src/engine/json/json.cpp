/*
 * Holds a node as a kind, a text for scalars, and containers for elements and members. Lookups
 * that miss share one absent node, so reads can be chained, and numbers are parsed from the text
 * only when asked for. The edit functions change the node's kind first where needed, and the other
 * writers, apart from remove and rename, go through them.
 */
#include "engine/json/json.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

std::string_view trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The whole trimmed text must be one finite number of this type, or the result is 0: " +7 " reads
// as 7, while "12px", "1.5" as an int and a value out of range read as 0.
template <class Number>
Number parse_number(std::string_view text) {
  text = trimmed(text);
  // from_chars does not accept a leading plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  Number value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  const bool whole = error == std::errc() && end == text.data() + text.size();
  return whole && std::isfinite(static_cast<double>(value)) ? value : 0;
}

}  // namespace

Json::Json() = default;
Json::Json(Kind kind, std::string text) : kind_(kind), text_(std::move(text)) {}
Json::Json(bool value) : Json(Kind::boolean, value ? "true" : "false") {}
Json::Json(int value) : Json(Kind::number, std::to_string(value)) {}
Json::Json(int64_t value) : Json(Kind::number, std::to_string(value)) {}
// JSON has no literal for NaN or infinity, so these are kept as text.
Json::Json(float value) : Json(std::isfinite(value) ? Kind::number : Kind::text, number_text(value)) {}
Json::Json(double value) : Json(std::isfinite(value) ? Kind::number : Kind::text, number_text(value)) {}
Json::Json(std::string text) : Json(Kind::text, std::move(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
// Without this overload a string literal would turn into a bool, as a pointer converts to bool
// before it converts to a string class.
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// By value, so that a node may be given one of its own descendants.
Json& Json::operator=(Json other) noexcept {
  kind_ = other.kind_;
  text_.swap(other.text_);
  elements_.swap(other.elements_);
  members_.swap(other.members_);
  return *this;
}

Json Json::null() { return {Kind::null, ""}; }
Json Json::object() { return {Kind::object, ""}; }
Json Json::array() { return {Kind::array, ""}; }

static const Json& absent_value() {
  static const Json absent;
  return absent;
}

const Json& Json::operator[](std::string_view key) const {
  const auto found = std::ranges::find(members_, key, &Member::key);
  return found == members_.end() ? absent_value() : found->value;
}

const Json& Json::operator[](int index) const {
  return index >= 0 && index < std::ssize(elements_) ? elements_[index] : absent_value();
}

int Json::size() const { return static_cast<int>(elements_.size() + members_.size()); }

// Null counts as not existing and gives the fallback. An object or array does exist but has no
// text, so it reads as "", 0 or false instead.
std::string Json::as_string(std::string_view fallback) const { return exists() ? text_ : std::string(fallback); }
int Json::as_int(int fallback) const { return exists() ? parse_number<int>(text_) : fallback; }
int64_t Json::as_int64(int64_t fallback) const { return exists() ? parse_number<int64_t>(text_) : fallback; }
float Json::as_float(float fallback) const { return exists() ? parse_number<float>(text_) : fallback; }
double Json::as_double(double fallback) const { return exists() ? parse_number<double>(text_) : fallback; }

bool Json::as_bool(bool fallback) const {
  if (!exists()) return fallback;
  const auto lower = [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); };
  // Only the comparison is trimmed: " False " is false, but a text of blanks alone is true.
  return !text_.empty() && !std::ranges::equal(trimmed(text_), std::string_view("false"), {}, lower);
}

// Whatever a node of another kind held is discarded.
std::vector<Json>& Json::edit_elements() {
  if (!is_array()) *this = array();
  return elements_;
}

std::list<Json::Member>& Json::edit_members() {
  if (!is_object()) *this = object();
  return members_;
}

Json& Json::edit(std::string_view key) {
  // edit_members must run before the search, since it may replace the whole list. A new member
  // starts out absent.
  const auto found = std::ranges::find(edit_members(), key, &Member::key);
  return found != members_.end() ? found->value : members_.emplace_back(Member{std::string(key), {}}).value;
}

Json& Json::set(std::string_view key, Json value) {
  edit(key) = std::move(value);
  return *this;
}

// The reference lasts only until the elements grow again, unlike one to a member, which lives in a
// list.
Json& Json::append(Json value) { return edit_elements().emplace_back(std::move(value)); }

bool Json::remove(std::string_view key) {
  const auto found = std::ranges::find(members_, key, &Member::key);
  if (found == members_.end()) return false;
  members_.erase(found);
  return true;
}

bool Json::rename(std::string_view key, std::string_view new_key) {
  const auto found = std::ranges::find(members_, key, &Member::key);
  if (found == members_.end()) return false;
  // Copied first, because new_key may view the key of the very member that is removed next.
  std::string name(new_key);
  // Another member with the new name gives way: renaming "c" to "a" in {"a":1,"b":2,"c":3} leaves
  // {"b":2,"a":3}. For an unchanged name this would remove the member itself.
  if (name != key) remove(name);
  found->key = std::move(name);
  return true;
}

// Compares the text and the order of members, so 1 differs from 1.0, and {"a":1,"b":2} from
// {"b":2,"a":1}.
bool Json::operator==(const Json& other) const {
  return kind_ == other.kind_ && text_ == other.text_ && elements_ == other.elements_ && members_ == other.members_;
}

}  // namespace engine
