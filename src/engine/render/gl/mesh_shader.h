// Nearly all of the lighting is done for each vertex, since a software renderer pays for every step of every pixel.
// A pixel only picks between the lit and the shaded colour, which keeps the edge of the shade crisp.
#pragma once

#include <string_view>

namespace engine::gl {

// Go before the vertex shaders: what a model gives each vertex, then the bend and where a vertex lies.
inline constexpr std::string_view kMeshInputs = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 swell;
layout(location = 3) in vec4 paint;
uniform mat4 model;
uniform vec4 tint;
)";

// Rolls the part beyond bend_from onto an arc of constant curvature. With curvature 0.5, a point
// on the axis at reach 2 turns by 1 radian and lands 1.68 along and 0.92 aside. Before bend_from
// the reach is 0, so point and direction stay as they are. One minus the cosine is written as
// twice the squared sine of the half angle, which keeps its digits when the bend is slight. It
// must follow the view's uniforms and the mesh inputs, since it reads fog_range and model.
inline constexpr std::string_view kBend = R"(
uniform vec3 bend_from, bend_along, bend_aside, bend_shape, bend_wave;

// The same as Bend::apply.
void bend(inout vec3 point, inout vec3 direction) {
  float reach = max(dot(point - bend_from, bend_along), 0.0);
  float share = reach / bend_shape.x, curvature = bend_shape.y;
  float offset = dot(point - bend_from, bend_aside);
  float swung = offset + bend_wave.x * share * sin(share * bend_wave.y - bend_wave.z);
  float half_sine = sin(reach * curvature / 2.0), sine = sin(reach * curvature);
  float cosine = 1.0 - 2.0 * half_sine * half_sine;
  point += bend_along * (sine * (1.0 / curvature - swung) - reach) +
           bend_aside * (2.0 * half_sine * half_sine / curvature + swung * cosine - offset);
  vec2 flat_part = vec2(dot(direction, bend_along), dot(direction, bend_aside));
  vec2 turned = mat2(cosine, sine, -sine, cosine) * flat_part - flat_part;
  direction += bend_along * turned.x + bend_aside * turned.y;
}

// A switch rather than a variant: the software renderer holds about a megabyte for each program.
uniform bool bent;

// Where a point of the model lies in the world, bent first where the model bends.
vec3 placed(vec3 point, inout vec3 direction) {
  if (bent) bend(point, direction);
  return (model * vec4(point, 1)).xyz;
}

// How much of the fog's colour a point this far from the eye takes.
float fog_share(float distance_to_eye) {
  return clamp((distance_to_eye - fog_range.x) / (fog_range.y - fog_range.x), 0.0, fog_range.z);
}
)";

// Sends the shaded colour and, apart from it, what full light would add. The last part of gain
// runs from 0 at a facing of -0.05 to 1 at 0.3, and goes out unclamped for the pixel to clamp. The
// constants must match the numbers of the Shading values, which arrive as plain ints; 0 is the lit
// kind and alone keeps its gain. The other kinds overwrite the colour after the fog is mixed in,
// so they take none. Emission is added later still, so fog doesn't dim it. Colours leave
// multiplied by the tint's alpha, as blending expects.
inline constexpr std::string_view kMeshVertexShader = R"(
uniform vec3 emission, sky_middle, horizon;
uniform int shading;
uniform float in_mirror, opacity;
out vec4 shaded;  // and the alpha
out vec4 gain;    // from shaded to lit, and how far the surface faces the light

const int kUnlit = 1, kCloud = 2, kWater = 3, kAdditive = 4;

#ifdef SHINE
uniform samplerCube reflection;
uniform float shine;
#endif

void main() {
  vec3 direction = normal;
  vec3 world = placed(position, direction);
  vec3 albedo = paint.rgb * tint.rgb;
  float distance_to_eye = distance(eye, world);
  vec3 toward_eye = (eye - world) / distance_to_eye;
  float fogged = fog_share(distance_to_eye);

  vec3 n = normalize(mat3(model) * direction);
  float facing = dot(n, toward_light);
  vec3 to_lamp = lamp_position - world;
  float lamp_reach = dot(to_lamp, to_lamp) + 0.001;
  vec3 received = mix(ambient, light, 0.19 * (facing + 1.0)) * 1.06 +
                  lamp_color * (0.78 + 0.52 * dot(n, to_lamp) * inversesqrt(lamp_reach)) / (1.0 + lamp_reach * 0.35);
  vec3 own_light = paint.a > 0.65 ? vec3(1) : vec3(1.12, 0.98, 0.9) * (1.0 - night * 0.15);
  float rim = 1.0 - abs(dot(n, toward_eye));
  vec3 color =
      albedo * mix(received, own_light, paint.a) + sun * rim * rim * rim * 0.2 * smoothstep(-0.3, 0.6, facing);
  vec3 more = albedo * (light - ambient) * 0.657 * (1.0 - paint.a);
#ifdef SHINE
  vec3 mirrored = reflect(-toward_eye, n);
  color = mix(color, textureLod(reflection, mirrored, 1.0).rgb, shine * (0.2 + 0.6 * rim)) +
          sun * shine * 0.6 * smoothstep(0.8, 1.0, dot(mirrored, toward_light));
#endif
  fogged *= 1.0 - paint.a * 0.7;
  color = mix(mix(color, shallow * light, 0.16 * smoothstep(0.3, 0.0, abs(world.y))), fog, fogged);
  more *= 1.0 - fogged;

  if (shading == kUnlit || shading == kAdditive) color = albedo;
  if (shading == kWater)
    color = mix(albedo * mix(light, vec3(1), 0.55), shallow, 0.18 * smoothstep(0.5, -0.5, facing));
  if (shading == kCloud) {
    float lit = 0.42 + 0.58 * smoothstep(-0.55, 0.55, facing - night * n.y * 0.6);
    color = albedo * mix(mix(sky_middle, ambient, 0.3), mix(light, sky_middle, night * night * 0.72), lit);
    color = mix(color, horizon, 0.85 * smoothstep(22.0, 0.0, world.y));
  }
  if (shading != 0) more = vec3(0);

  // Unfaded, a reflection is a muddy upside-down face.
  float near_water = smoothstep(distance_to_eye * 0.13, 0.0, world.y) * smoothstep(-0.9, -0.2, world.y);
  shaded = vec4((color + emission) * tint.a, tint.a * opacity * mix(1.0, near_water, in_mirror));
  gain = vec4(more * tint.a, (facing + 0.05) / 0.35);
  gl_Position = view_projection * vec4(world, 1);
}
)";

// An outline is a shell of the model pushed out along its swell, in one dark colour. A program of its own spares its
// vertices the lighting, which the software renderer would run even behind a switch that turns it off.
inline constexpr std::string_view kOutlineVertexShader = R"(
uniform float outline_width;
out vec4 shaded;

void main() {
  vec3 direction = normal;
  vec3 world = placed(position + swell * outline_width, direction);
  vec3 albedo = paint.rgb * tint.rgb;
  float distance_to_eye = distance(eye, world);
  vec3 toward_eye = (eye - world) / distance_to_eye;
  float fogged = fog_share(distance_to_eye);
  // Pushed back, so that it shows around a shape but not where two shapes meet.
  world -= toward_eye * 0.16;
  shaded = vec4(mix(albedo * vec3(0.3, 0.2, 0.27) * light + vec3(0.04, 0.03, 0.08), fog, fogged), 1) * tint.a;
  gl_Position = view_projection * vec4(world, 1);
}
)";

// Nothing is left to work out here: the vertex shader has fogged the colour and multiplied both it
// and the alpha by the tint's alpha.
inline constexpr std::string_view kOutlineFragmentShader = R"(
in vec4 shaded;
out vec4 pixel;

void main() { pixel = shaded; }
)";

// The clamp has to come after interpolation. Along an edge whose ends have -1 and 3, the light
// rises between a quarter and half of the way; clamped at the vertices, it would rise over the
// whole edge and blur the shade's border. The alpha passes through, as light must not change how
// much a surface covers.
inline constexpr std::string_view kMeshFragmentShader = R"(
in vec4 shaded;
in vec4 gain;
out vec4 pixel;

void main() { pixel = vec4(shaded.rgb + gain.rgb * clamp(gain.a, 0.0, 1.0), shaded.a); }
)";

}  // namespace engine::gl
