// What one camera is to draw in one frame. Drawables fill it in world space; the renderer sorts and draws it: solid
// meshes, the sea, then whatever is see-through from back to front.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/model/bend.h"
#include "engine/model/mesh.h"
#include "engine/render/sprite_shape.h"

namespace engine {

struct Air;
class Foam;
class PointLight;
class Sea;

enum class Shading {
  lit,
  unlit,     // its own colours, whatever the hour
  cloud,     // coloured by the sky
  water,     // splashes and ice: bright, and tinged by the sea
  additive,  // light beams and auras
};

struct MeshDraw {
  std::shared_ptr<const Mesh> mesh;
  Mat4 transform{1};
  Color tint;
  Color emission{0, 0, 0};
  Shading shading = Shading::lit;
  float outline_width = 0;
  float shine = 0;
  bool reflected = true;
  Bend bend;
};

struct SpriteLook {
  SpriteShape shape = SpriteShape::disc;
  std::string_view picture;  // in place of the shape: a picture's content path, which must outlive the frame
  bool additive = false;
  bool lit = false;  // dims with the scene's light, as spray and smoke do
};

class DrawQueue {
 public:
  struct Corner {
    Vec3 position;
    Vec2 uv;
    Color color;
  };
  struct Quad {
    Corner corners[4];  // anticlockwise from the bottom left
    SpriteLook look;
  };
  struct LinePoint {
    Vec3 position;
    float width;
    Color color;
  };

  DrawQueue(const Mat4& camera_to_world, const Air& lit_by);

  void mesh(MeshDraw draw) { meshes.push_back(std::move(draw)); }
  // Faces the camera, turned anticlockwise by `roll` degrees.
  void sprite(Vec3 centre, Vec2 size, float roll, Color color, const SpriteLook& look);
  // Lies in the plane of its two half axes.
  void quad(Vec3 centre, Vec3 half_right, Vec3 half_up, Color color, const SpriteLook& look);
  // A ribbon that faces the camera.
  void line(std::span<const LinePoint> points, bool additive = false);

  const Vec3 eye, right, up, forward;
  const Air& air;

  std::vector<MeshDraw> meshes;
  std::vector<Quad> quads;
  std::vector<const Foam*> foam;
  const PointLight* point_light = nullptr;
  const Sea* sea = nullptr;
  bool sky = false;
};

}  // namespace engine
