/*
 * Turns angles into matrices and back, and holds the number conversions that other code relies on
 * to be defined for every input. rotation_matrix() fixes the order of turns and the signs, and
 * euler_angles() and euler_toward() read the same matrix layout, so a change to one needs the
 * others changed too. The integer conversions all end in saturate().
 */
#include "engine/base/math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

template <class Int>
Int saturate(double value) {
  using Limits = std::numeric_limits<Int>;
  if (std::isnan(value)) return 0;
  // The largest int64_t becomes 2^63 as a double, one more than the type holds, so equality must
  // saturate too; casting such a value would be undefined.
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Int>(value);
}

}  // namespace

std::optional<Color> Color::parse(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
  uint32_t digits = 0;
  const char* end = text.data() + text.size();
  // from_chars stops at the first character that is no hex digit, so the end is reached only when
  // all are digits. "#FF800080" gives the colour FF8000 and alpha 128 / 255.
  if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
  return text.size() == 7 ? hex(digits) : hex(digits >> 8, static_cast<float>(digits & 255) / 255);
}

Color lerp(const Color& from, const Color& to, float t) {
  const Vec4 mixed = lerp(from.rgba(), to.rgba(), t);
  return {mixed.r, mixed.g, mixed.b, mixed.a};
}

float move_towards(float from, float to, float step) {
  // Lands exactly on the target instead of passing it: with step 3 towards -10, 0 gives -3 and -9
  // gives -10.
  return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

Mat4 rotation_matrix(Vec3 euler) {
  if (euler == Vec3(0)) return Mat4(1);
  const Vec3 s = glm::sin(glm::radians(euler));
  const Vec3 c = glm::cos(glm::radians(euler));
  return {{c.y * c.z + s.y * s.x * s.z, c.x * s.z, c.y * s.x * s.z - s.y * c.z, 0},
          {s.y * s.x * c.z - c.y * s.z, c.x * c.z, s.y * s.z + c.y * s.x * c.z, 0},
          {s.y * c.x, -s.x, c.y * c.x, 0},
          {0, 0, 0, 1}};
}

Vec3 euler_angles(const Mat4& rotation) {
  // Rounding can push the sine just past 1, where asin would give NaN. Near ±1 only the sum or
  // difference of y and z can be told, so z becomes 0 and y takes it all: (90, 50, 20) comes back
  // as (90, 30, 0).
  const float sine_x = std::clamp(-rotation[2][1], -1.0F, 1.0F);
  const float x = std::asin(sine_x);
  // Looking straight up or down, y and z turn about the same axis.
  if (std::abs(sine_x) > 0.999999F) return glm::degrees(Vec3(x, std::atan2(-rotation[0][2], rotation[0][0]), 0));
  return glm::degrees(Vec3(x, std::atan2(rotation[2][0], rotation[2][2]), std::atan2(rotation[0][1], rotation[1][1])));
}

Vec3 euler_toward(Vec3 direction) {
  const float level = std::hypot(direction.x, direction.z);
  // A positive x turns +z downward, hence the minus: straight up gives x = -90.
  return glm::degrees(Vec3(std::atan2(-direction.y, level), std::atan2(direction.x, direction.z), 0));
}

Mat4 compose(Vec3 position, Vec3 euler, Vec3 scale) {
  return compose(position, glm::mat3(rotation_matrix(euler)), scale);
}

Mat4 compose(Vec3 position, const glm::mat3& rotation, Vec3 scale) {
  Mat4 matrix(rotation);
  // Scaling the columns applies the scale before the rotation, along the object's own axes.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(position, 1);
  return matrix;
}

int to_int(double value) { return saturate<int>(value); }
int64_t to_int64(double value) { return saturate<int64_t>(value); }
int floor_to_int(double value) { return to_int(std::floor(value)); }
int ceil_to_int(double value) { return to_int(std::ceil(value)); }
int round_to_int(double value) { return to_int(std::nearbyint(value)); }
// A double holds the sum of two ints exactly, so only to_int() limits it.
int saturating_add(int a, int b) { return to_int(static_cast<double>(a) + b); }

float power(float base, float exponent) {
  return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

}  // namespace engine
