#pragma once

#include <optional>

#include "engine/render/gl/view.h"
#include "engine/render/sea_pattern.h"

namespace engine::gl {

// The sea and its foam. Both are hidden by what stands in the water but write no depth themselves, so foam needs no
// offset, and see-through things under the surface show as if through the water.
class SeaPass {
 public:
  SeaPass();

  // Without a reflection it is the plain sea.
  void draw(const View& view, const Texture* reflection);

 private:
  enum class Detail { plain, mirror, mirror_and_net };
  // Vertices drawn by one program.
  struct Run {
    Detail detail;
    size_t first, count;
  };

  Program& water_program(Detail detail);
  void set_up_water(const View& view, Program& program);
  void draw_foam(const View& view);

  std::vector<SeaGrid::Patch> patches_;
  Geometry water_;
  Geometry foam_;
  Texture pattern_;
  std::array<std::optional<Program>, 3> water_programs_;
  Program foam_program_;
};

}  // namespace engine::gl
