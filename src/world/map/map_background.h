#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"

namespace reeflark {

class data_place_element;
enum class Dimension_Type;

// One sheet of the sea chart. The map camera may pan across the sheets that are visible.
class map_background : public engine::Component {
 public:
  // When set, the sheet stays hidden until this place is on the map.
  const data_place_element* place = nullptr;
  Dimension_Type target_Dimension{};

  // Also shows or hides the sheet.
  bool visible();
  // The world x of its four corners, as they were when first asked.
  const std::array<float, 4>& poses();

 private:
  std::optional<std::array<float, 4>> poses_;
};

}  // namespace reeflark
