// The one table of (component, name) behind templates, animation clips, clip events and calls by name.
// A component that content refers to describes itself once, in its source file:
//
//   ENGINE_COMPONENT(wheel) {
//     type.field("scores", &wheel::scores).field("circle", &wheel::circle).method("Run", &wheel::Run);
//   }
//
// A field may be anything that engine::read takes, a Handle to a node or component (written as a path from the
// component's own node), or a vector of those. Clips can drive numbers, bools, vectors and colours.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeindex>

#include "engine/content/read.h"
#include "engine/scene/node.h"

namespace engine {

struct ComponentType {
  struct Field {
    std::function<void(Component&, const Json&)> read;
    std::function<void(Component&, Vec4)> drive;   // empty unless a clip can drive it
    std::function<Vec4(const Component&)> sample;  // the same, and empty for a property without a getter
  };
  using Method = std::function<void(Component&, const Json& argument)>;

  std::string name;
  std::function<Component&(Node&)> add_to;  // empty for a class that only code can make
  std::function<void(Component&, const Json&)> read_whole;
  std::map<std::string, Field, std::less<>> fields;
  std::map<std::string, Method, std::less<>> methods;

  static ComponentType& declare(std::string_view name, std::type_index type);
  static const ComponentType* find(std::string_view name);
  static const ComponentType* of(const Component& component);
};

// Calls the method of that name on every component of the node that has one. False when none has.
bool send(Node& node, std::string_view method, const Json& argument = {});

namespace detail {

Node& node_at(Node& from, const Json& path);

template <class V>
void read_field(Node& /*from*/, const Json& json, V& value) {
  read(json, value);
}

template <class T>
void read_field(Node& from, const Json& json, Handle<T>& value) {
  if constexpr (std::is_same_v<T, Node>) {
    value = node_at(from, json);
  } else {
    value = node_at(from, json).template get<T>();
    if (!value) throw_expected("the path of a node with that component", json);
  }
}

template <class T>
void read_field(Node& from, const Json& json, std::vector<Handle<T>>& values) {
  if (!json.is_array()) throw_expected("a list of node paths", json);
  values.clear();
  for (const Json& path : json.elements()) read_field(from, path, values.emplace_back());
}

inline void unpack(Vec4 from, float& to) { to = from.x; }
inline void unpack(Vec4 from, int& to) { to = round_to_int(from.x); }
inline void unpack(Vec4 from, bool& to) { to = from.x >= 0.5F; }
inline void unpack(Vec4 from, Vec2& to) { to = from; }
inline void unpack(Vec4 from, Vec3& to) { to = from; }
inline void unpack(Vec4 from, Vec4& to) { to = from; }
inline void unpack(Vec4 from, Color& to) { to = {from.r, from.g, from.b, from.a}; }
inline Vec4 pack(float value) { return {value, 0, 0, 0}; }
inline Vec4 pack(Vec2 value) { return {value, 0, 0}; }
inline Vec4 pack(Vec3 value) { return {value, 0}; }
inline Vec4 pack(Vec4 value) { return value; }
inline Vec4 pack(Color value) { return value.rgba(); }

template <class V>
concept Drivable = requires(V& value) { unpack(Vec4(), value); };

}  // namespace detail

template <class T>
class Describe {
 public:
  explicit Describe(std::string_view name) : type_(ComponentType::declare(name, typeid(T))) {
    if constexpr (std::is_default_constructible_v<T>)
      type_.add_to = [](Node& node) -> Component& { return node.add<T>(); };
  }

  // More than one member leads into a nested structure.
  template <class... Members>
  Describe& field(const char* name, Members... members) {
    const auto of = [members...](auto& owner) -> auto& { return (owner.*....*members); };
    auto& field = type_.fields[name];
    field.read = [of](Component& c, const Json& json) { detail::read_field(c.node(), json, of(as(c))); };
    if constexpr (detail::Drivable<std::decay_t<decltype(of(std::declval<T&>()))>>) {
      field.drive = [of](Component& c, Vec4 value) { detail::unpack(value, of(as(c))); };
      field.sample = [of](const Component& c) { return detail::pack(of(static_cast<const T&>(c))); };
    }
    return *this;
  }

  // A field that is written through a setter.
  template <class Arg, class Base, class Result>
  Describe& property(const char* name, Result (Base::*setter)(Arg)) {
    using V = Stored<Arg>;
    auto& field = type_.fields[name];
    field.read = with_argument(setter);
    if constexpr (detail::Drivable<V>) {
      field.drive = [setter](Component& c, Vec4 packed) {
        V value{};
        detail::unpack(packed, value);
        (as(c).*setter)(value);
      };
    }
    return *this;
  }

  // For a component that reads its whole template entry itself; its fields are then for clips only.
  template <class Base>
  Describe& reads_itself(void (Base::*reader)(const Json&)) {
    type_.read_whole = [reader](Component& c, const Json& json) { (as(c).*reader)(json); };
    return *this;
  }

  template <class Base, class Result>
  Describe& method(const char* name, Result (Base::*function)()) {
    type_.methods[name] = [function](Component& c, const Json&) { (as(c).*function)(); };
    return *this;
  }

  template <class Arg, class Base, class Result>
  Describe& method(const char* name, Result (Base::*function)(Arg)) {
    type_.methods[name] = with_argument(function);
    return *this;
  }

 private:
  template <class Arg>
  using Stored =
      std::conditional_t<std::is_same_v<std::decay_t<Arg>, std::string_view>, std::string, std::decay_t<Arg>>;

  static T& as(Component& component) { return static_cast<T&>(component); }

  template <class Arg, class Base, class Result>
  static ComponentType::Method with_argument(Result (Base::*function)(Arg)) {
    return [function](Component& c, const Json& json) {
      Stored<Arg> value{};
      detail::read_field(c.node(), json, value);
      (as(c).*function)(std::move(value));
    };
  }

  ComponentType& type_;
};

}  // namespace engine

#define ENGINE_COMPONENT(Class)                                                                                       \
  static void describe_##Class(::engine::Describe<Class> type);                                                       \
  [[maybe_unused]] static const bool described_##Class = (describe_##Class(::engine::Describe<Class>(#Class)), true); \
  static void describe_##Class([[maybe_unused]] ::engine::Describe<Class> type)
