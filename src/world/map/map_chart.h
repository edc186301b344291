#pragma once

#include <vector>

#include "engine/input/input.h"

namespace reeflark {

class map_background;

// The parent of everything that is laid out in map units. It slides under the map's viewpoint.
// The viewpoint follows the finger by itself; the chart takes the drag only so that it does not end in a marker's
// click.
class map_chart : public engine::Component, public engine::DragHandler {
 public:
  static constexpr float kCanvasUnitsPerMapUnit = 1.6F;
  static constexpr float kMiddleY = 178;  // the map y in the middle of the screen

  // The cloud bank that hangs over the end of the last visible sheet.
  engine::Node* frontier = nullptr;
  // Controls that stand over the chart; the names of places slide aside, so as not to lie under them.
  std::vector<const engine::Node*> covers;

  // Makes a node of the chart measure its children in canvas units, as the kit's sizes expect.
  static void use_canvas_units(engine::Node& node) { node.scale = engine::Vec3(1 / kCanvasUnitsPerMapUnit); }
  // Moves the viewpoint east by so many widths of the screen.
  static void pan(float screens);

  void wake() override;
  void on_wheel(float notches_up) override;
  void late_update() override;

 private:
  void keep_names_clear(float left, float right);

  std::vector<map_background*> sheets_;  // from west to east
  std::vector<map_background*> shown_;   // the visible ones, kept to spare an allocation each frame
};

}  // namespace reeflark
