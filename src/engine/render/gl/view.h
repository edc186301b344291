#pragma once

#include "engine/render/atmosphere.h"
#include "engine/render/draw_queue.h"
#include "engine/render/gl/objects.h"

namespace engine::gl {

// One camera's frame, as the passes see it.
struct View {
  const DrawQueue& queue;
  const Air& air;
  Mat4 view_projection;
  double time;

  // Uses a program that begins with kViewUniforms, and fills those in.
  void use(Program& program) const;
};

inline constexpr std::string_view kViewUniforms = R"(
uniform mat4 view_projection;
uniform vec3 eye, toward_light, light, ambient, sun, fog, fog_range, shallow, lamp_position, lamp_color;
uniform float night;
)";

enum class Layering { solid, blended, blended_with_depth, under_all };

// Blending takes premultiplied colours, so an alpha of 0 adds.
void set_layering(Layering layering);

}  // namespace engine::gl
