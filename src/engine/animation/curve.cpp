/*
 * Reads curves from content one axis at a time and evaluates them. A curve's value is the sum of
 * an eased value between keys and a sine wobble, and the two can be asked for apart. Reading
 * checks the order of keys and the period, on which the evaluation relies.
 */
#include "engine/animation/curve.h"

#include <cmath>

#include "engine/content/read.h"

namespace engine {
namespace {

bool is_flag(const Json& value) { return value.kind() == Json::Kind::boolean; }

// A flag or a number gives the same value on any axis, a text is a colour, and a list that is too
// short gives 0.
float read_axis(const Json& value, int axis) {
  if (is_flag(value)) return value.as_bool() ? 1 : 0;
  if (value.is_text()) return read_as<Color>(value).rgba()[axis];
  if (value.is_array()) return axis < value.size() ? read_as<float>(value[axis]) : 0;
  return read_as<float>(value);
}

std::vector<Curve::Key> read_keys(const Json& json, int axis) {
  // A list whose first element is not a list is one constant vector, such as [1, 2, 3], not keys.
  if (!json.is_array() || !json[0].is_array()) return {{0, read_axis(json, axis)}};

  std::vector<Curve::Key> keys;
  for (const Json& key : json.elements()) {
    const float time = read_as<float>(key[0]);
    // Equal times pass, and make the value jump there.
    if (!keys.empty() && time < keys.back().time) throw_expected("keys in the order of time", json);
    // A flag cannot be half on, so it holds until its key's time unless an ease is given.
    keys.push_back({time, read_axis(key[1], axis), read_or(key[2], is_flag(key[1]) ? Ease::step : Ease::smooth)});
  }
  return keys;
}

}  // namespace

float Curve::keyed(float time) const {
  if (time <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key& from = keys[i - 1];
    const Key& to = keys[i];
    // Earlier turns of the loop have ruled out times before `from`, so the divisor is above 0 even
    // where two keys share a time.
    if (time < to.time)
      return from.value + (to.value - from.value) * ease(to.ease, (time - from.time) / (to.time - from.time));
  }
  return keys.back().value;
}

float sine_wave(double time, float period) {
  // The whole turns are dropped while still in double; a float would lose the fraction once the
  // time is large.
  const double turns = period > 0 ? time / period : 0;
  return std::sin(2 * kPi * static_cast<float>(turns - std::floor(turns)));
}

// The phase is in turns: with a period of 2, a phase of 0.25 adds 0.5 seconds and starts the
// wobble at its peak.
float Curve::wobble(double time) const { return sine == 0 ? 0 : sine * sine_wave(time + phase * period, period); }

Curve read_curve_axis(const Json& json, int axis, float unkeyed) {
  Curve curve(unkeyed);
  const Json& keys = json.is_object() ? json["keys"] : json;
  // An object without "keys" keeps the constant `unkeyed`.
  if (keys.exists() || !json.is_object()) curve.keys = read_keys(keys, axis);
  if (json.has("sine")) curve.sine = read_axis(json["sine"], axis);
  curve.period = read_or(json["period"], 1.0F);
  curve.phase = read_or(json["phase"], 0.0F);
  if (curve.period <= 0) throw_expected("a period above 0", json);
  return curve;
}

void read(const Json& json, Curve& curve) { curve = read_curve_axis(json, 0, 0); }

}  // namespace engine
