// One JSON value, for saves, content and wire messages.
//
// Reading never changes a node and never fails: what is absent or does not parse reads as 0, false or empty, so
// `save["ship"]["x"].as_float()` is always safe. Writing goes through set, edit and append. Scalars keep their text.
// Members keep the order in which they were written, and a reference to one stays valid until it is removed.
#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Json {
 public:
  enum class Kind : uint8_t { absent, null, boolean, number, text, array, object };
  struct Member;

  Json();
  Json(bool value);
  Json(int value);
  Json(int64_t value);
  Json(float value);   // 7 significant digits
  Json(double value);  // 15 significant digits
  Json(std::string text);
  Json(std::string_view text);
  Json(const char* text);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  static Json null();
  static Json object();
  static Json array();

  // None, with the reason in `error`, for text that is no JSON or is nested too deeply. Comments are allowed.
  static std::optional<Json> parse(std::string_view text, std::string* error = nullptr);

  Kind kind() const { return kind_; }
  bool exists() const { return kind_ > Kind::null; }
  bool is_text() const { return kind_ == Kind::text; }
  bool is_number() const { return kind_ == Kind::number; }
  bool is_array() const { return kind_ == Kind::array; }
  bool is_object() const { return kind_ == Kind::object; }

  const Json& operator[](std::string_view key) const;
  const Json& operator[](int index) const;
  bool has(std::string_view key) const { return (*this)[key].exists(); }
  int size() const;  // elements or members
  const std::vector<Json>& elements() const { return elements_; }
  const std::list<Member>& members() const { return members_; }

  // The fallback is for a value that does not exist; one that does not parse, or is not finite, reads as 0.
  const std::string& as_string() const { return text_; }
  std::string as_string(std::string_view fallback) const;
  int as_int(int fallback = 0) const;
  int64_t as_int64(int64_t fallback = 0) const;
  float as_float(float fallback = 0) const;
  double as_double(double fallback = 0) const;
  bool as_bool(bool fallback = false) const;  // any text but "" and "false" (in any case) is true, "0" too

  // These turn the node into an object or an array when it is anything else.
  Json& set(std::string_view key, Json value);  // returns this node, so that calls chain
  Json& edit(std::string_view key);             // the member, added when missing; never written while it stays absent
  Json& append(Json value);                     // returns the new element
  std::vector<Json>& edit_elements();
  std::list<Member>& edit_members();
  bool remove(std::string_view key);
  bool rename(std::string_view key, std::string_view new_key);  // keeps its place

  // The form of saves and settings, with every scalar a string: {"a":"1", "b":[ "true", "x" ]}
  std::string save_text() const;
  // Ordinary compact JSON, with bare numbers and booleans: {"a":1,"b":[true,"x"]}
  std::string compact_text() const;

  bool operator==(const Json& other) const;

 private:
  friend class JsonReader;
  Json(Kind kind, std::string text);

  Kind kind_ = Kind::absent;
  std::string text_;
  std::vector<Json> elements_;
  std::list<Member> members_;
};

struct Json::Member {
  std::string key;
  Json value;

  bool operator==(const Member&) const = default;
};

// A real number as saves write it, whatever the locale: "0.5", "1234567", "1E+15", "2.5E-05".
std::string number_text(float value);
std::string number_text(double value);

}  // namespace engine
