// The sea is coloured for each vertex. Its wave numbers and texture scale are whole multiples of Sea::kPeriod's.
#pragma once

#include <string_view>

namespace engine::gl {

// Sums three sine waves, for the water and the foam alike. It reads no other uniforms than its own
// and goes ahead of the vertex shader that calls it. The factor 0.05235988 is a 120th of a full
// turn, so whole wave numbers along x repeat every 120 units; a new one must stay whole or the
// wrapped drift will jump. The heights add up to 0.2, so the surface stays within 0.2 times the
// swell, and the paleness of the crests is scaled to that.
inline constexpr std::string_view kWaves = R"(
uniform vec3 wave_phases;
uniform float drift, swell;
const vec3 kWaveX = vec3(17, -11, 44) * 0.05235988, kWaveZ = vec3(-0.7, -1.5, 0), kWaveHeights = vec3(0.09, 0.07, 0.04);

vec3 wave_angles(vec2 at) { return (at.x - drift) * kWaveX + at.y * kWaveZ + wave_phases; }
float wave_height(vec2 at) { return dot(sin(wave_angles(at)), kWaveHeights) * swell; }
)";

// Needs SHOALS, NET_REACH, kViewUniforms and kWaves ahead of it. Height follows the vertex, but
// the tilt is worked out at facet.xy, so vertices that share a facet share one slope and look
// flat. A shoal's beyond is 0 on its rim and negative inside: with radii 4 and 2, a point 6 along
// x gives (1.5 - 1) * 2 = 1. The mirror keeps w for the later division: clip x of 1 and w of 2
// give 1.5 over 2, or 0.75 across the picture. The ripple is multiplied by z so that the division
// leaves it intact.
inline constexpr std::string_view kSeaVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 facet;
uniform vec3 deep, far;
uniform vec2 sun_heading, current;
uniform float sun_path;
uniform vec4 shoals[SHOALS], shoal_edges[SHOALS];  // middle and radii; reach and strength
uniform int shoal_count;                           // those in view; the rest are left out
out vec3 color;
out vec3 net;     // where it is in the texture, and how bright
out vec3 mirror;  // where it is in the reflection, before the division by z

void main() {
  vec3 world = vec3(position.x, wave_height(position), position.y);
  vec3 rise = cos(wave_angles(facet.xy)) * kWaveHeights * swell / (1.0 + facet.z * facet.z * 0.25);
  vec2 tilt = -vec2(dot(rise, kWaveX), dot(rise, kWaveZ));
  float distance_to_eye = distance(world, eye);

  float pale = 0.22 * smoothstep(-0.1, 0.2, world.y) / (1.0 + facet.z * 0.2);
  for (int i = 0; i < shoal_count; ++i) {
    vec2 off = position - shoals[i].xy;
    float beyond = (length(off / shoals[i].zw) - 1.0) * min(shoals[i].z, shoals[i].w);
    pale = max(pale, 0.3 * pale + smoothstep(shoal_edges[i].x, 0.0, beyond) * shoal_edges[i].y);
  }
  color = mix(mix(deep, far, smoothstep(5.0, 26.0, distance_to_eye)), shallow * 1.06, pale);
  color *= 1.0 + (tilt.x - tilt.y) * 0.5 + (facet.w - 0.5) * 0.085;

  vec2 from_eye = position - eye.xz;
  float off_path = dot(from_eye, vec2(sun_heading.y, -sun_heading.x)) / (0.7 + distance_to_eye * 0.04);
  color += sun * sun_path * step(0.0, dot(from_eye, sun_heading)) * exp(-off_path * off_path) *
           smoothstep(8.0, 40.0, distance_to_eye);
  vec2 from_lamp = position - lamp_position.xz + vec2(0, 2.2);
  color += lamp_color * vec3(0.25, 0.22, 0.1) / (1.0 + dot(from_lamp, from_lamp) * 0.6);
  color = mix(color, fog, smoothstep(fog_range.x, fog_range.y, distance_to_eye) * min(fog_range.z * 1.2, 1.0));
  color *= 1.0 - 0.16 * smoothstep(13.0, 9.0, distance_to_eye);

  gl_Position = view_projection * vec4(world, 1);
  net = vec3(vec2(position.x - drift, position.y) / 12.0 + current + world.y * 0.04,
             0.36 * smoothstep(NET_REACH, 9.0, distance_to_eye) * (1.0 - night * 0.45));
  mirror = vec3((gl_Position.xy + gl_Position.w) * 0.5, gl_Position.w);
  mirror.x += tilt.x * 0.07 * mirror.z;
}
)";

// The vertex colour is complete without either define, which is how the plain sea is drawn. The
// net is mixed in first so that the reflection lies over it. Half the reflection's alpha is used,
// so the water keeps at least half its own colour, and where nothing is reflected it is unchanged.
inline constexpr std::string_view kSeaFragmentShader = R"(
uniform sampler2D pattern, reflection;
uniform vec3 net_color;
in vec3 color, net, mirror;
out vec4 pixel;

void main() {
  vec3 water = color;
#ifdef NET
  water = mix(water, net_color, texture(pattern, net.xy).r * net.z);
#endif
#ifdef MIRROR
  vec4 reflected = textureProj(reflection, mirror);
  water = mix(water, reflected.rgb * (color * 0.5 + 0.5), reflected.a * 0.5);
#endif
  pixel = vec4(water, 1);
}
)";

// A spoke with a negative third number collapses to the middle. Squareness 0 leaves an ellipse,
// while 1 pushes the diagonals out by about 1.19 and leaves the axes where they are. The outer
// vertices move along the ellipse's normal, so the band keeps its width on a long shape. The
// middle gets minus the smaller radius in foam widths, so that the distance rises evenly to 0 at
// the waterline.
inline constexpr std::string_view kFoamVertexShader = R"(
layout(location = 0) in vec3 spoke;  // its direction, and how many foam widths it lies beyond the waterline
uniform mat4 model;
uniform vec4 shape;  // radii, squareness, width
uniform vec2 current;
out vec4 edge;  // where it is in the texture, the widths beyond the waterline, and how much fog leaves of it

void main() {
  vec2 squares = spoke.xy * spoke.xy;
  vec2 rim = spoke.xy * mix(1.0, inversesqrt(sqrt(dot(squares, squares))), shape.z) * shape.xy;
  vec2 at = spoke.z < 0.0 ? vec2(0) : rim + normalize(spoke.xy / shape.xy) * spoke.z * shape.w;
  vec3 world = (model * vec4(at.x, 0, at.y, 1)).xyz;
  world.y = wave_height(world.xz) + 0.02;
  float beyond = spoke.z < 0.0 ? -min(shape.x, shape.y) / shape.w : spoke.z;
  edge = vec4(at * 0.034 / sqrt(shape.w) + current * 2.0, beyond,
              1.0 - smoothstep(fog_range.x, fog_range.y, distance(world, eye)) * fog_range.z);
  gl_Position = view_projection * vec4(world, 1);
}
)";

// White is a solid band up to about 1.15 widths and two broken rings around 2.8 and 5.0, whose
// edges the noise shifts by up to one width. With a breath within 0.3 the three cannot overlap, so
// white stays at or below 0.93. The colour is premultiplied and the shadow adds to alpha alone,
// which darkens the water underneath without painting on it.
inline constexpr std::string_view kFoamFragmentShader = R"(
uniform sampler2D pattern;
uniform vec3 foam_color;
uniform vec3 look;  // strength, shadow, and how far the rings have breathed out
in vec4 edge;
out vec4 pixel;

float ramp(float value) { return clamp(value, 0.0, 1.0); }

void main() {
  vec2 noise = texture(pattern, edge.xy).gb;
  float beyond = edge.z + (noise.x - 0.5) * 2.0;
  float white = ramp((1.15 - beyond) * 4.0) +
                0.7 * ramp((0.45 - abs(beyond - 2.8 - look.z)) * 4.0) * ramp((noise.y - 0.4) * 16.0) +
                0.4 * ramp((0.3 - abs(beyond - 5.0 + look.z)) * 4.0) * ramp((noise.y - 0.5) * 16.0);
  white *= 0.93;
  float dark = look.y * 0.3 * ramp(1.0 - edge.z / 5.5) * (1.0 - white);
  pixel = vec4(foam_color * white, white + dark) * look.x * edge.w;
}
)";

}  // namespace engine::gl
