// Vectors, colours and the arithmetic that must come out the same on every platform.
// Space is left-handed: x is right, y is up, +z is away from the viewer. Angles are degrees.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string_view>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979F;

// Straight (not premultiplied) sRGB, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color hex(uint32_t rgb, float alpha = 1) {
    return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
  }
  // "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> parse(std::string_view text);

  constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
  Vec3 rgb() const { return {r, g, b}; }
  Vec4 rgba() const { return {r, g, b, a}; }
  bool operator==(const Color&) const = default;
};

constexpr float clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

// The factor is clamped to 0..1.
template <class T>
T lerp(const T& from, const T& to, float t) {
  return from + (to - from) * clamp01(t);
}
Color lerp(const Color& from, const Color& to, float t);

float move_towards(float from, float to, float step);

// Turns about z, then x, then y.
Mat4 rotation_matrix(Vec3 euler);
Vec3 euler_angles(const Mat4& rotation);
// The angles that point +z along a direction, without roll.
Vec3 euler_toward(Vec3 direction);
Mat4 compose(Vec3 position, Vec3 euler, Vec3 scale);
Mat4 compose(Vec3 position, const glm::mat3& rotation, Vec3 scale);

// Conversions and sums that saturate instead of overflowing; NaN gives 0.
int to_int(double value);  // toward zero
int64_t to_int64(double value);
int floor_to_int(double value);
int ceil_to_int(double value);
int round_to_int(double value);  // ties to even
int saturating_add(int a, int b);

// The only way to raise a float to a power: powf differs between C libraries, and the last bit shows on screen.
float power(float base, float exponent);

}  // namespace engine
