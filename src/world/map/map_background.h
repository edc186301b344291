#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/data_fwd.h"
#include "engine/base/math.h"
#include "engine/json/json.h"
#include "engine/scene/component.h"
#include "player/dimension_type.h"

namespace engine {
class Label;
}

namespace reeflark {

// One sheet of the sea chart. The map's viewpoint may pan across the sheets that are visible.
class map_background : public engine::Component {
 public:
  // In content: ["palm_isle", x, y, width], from Icon/map; a negative width mirrors it.
  struct Doodle {
    std::string sprite;
    engine::Vec2 position{0};
    float width = 0;
  };

  // When set, the sheet stays hidden until this place is on the map.
  const data_place_element* place = nullptr;
  Dimension_Type target_Dimension = Dimension_Type::Both;

  engine::Vec2 span{0};  // the map x of its left and right edges
  engine::Color sea;
  engine::Color west_sea{0, 0, 0, 0};  // of the region that it borders on, which laps over its left edge
  engine::Color tint;                  // of the doodles
  std::vector<Doodle> doodles;
  std::string title;  // a text code, written across its top
  // Where the title lies, above every sheet, as it may run on over the sheets that follow; the sheet's own node when
  // none.
  engine::Node* title_layer = nullptr;

  // Also shows or hides the sheet.
  bool visible();
  // The x of its four corners, as the map's viewpoint counts it.
  const std::array<float, 4>& poses();
  // Slides the title along its sea, which runs from this sheet to the map x `sea_end`, so that it stays whole
  // between the map x `left` and `right`; hides it where it cannot.
  void place_title(float left, float right, float sea_end);
  // Both none until the sheet is first visible.
  const engine::Node* sea_wash() const { return sea_wash_; }
  const engine::Label* title_label() const { return title_label_; }

 private:
  void paint();

  std::array<float, 4> poses_{};
  engine::Node* rawImage = nullptr;  // painted when first visible
  engine::Node* sea_wash_ = nullptr;
  engine::Label* title_label_ = nullptr;
};

void read(const engine::Json& json, map_background::Doodle& doodle);

}  // namespace reeflark
