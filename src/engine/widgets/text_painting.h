// The last step of a Label: its lines, already placed, as quads.
#pragma once

#include "engine/text/text_block.h"
#include "engine/widgets/label.h"

namespace engine {

struct SetLine {
  TextBlock::Line line;
  Vec2 pen;  // the left end of its baseline
};

void paint_text(Painter& painter, const Label& label, const TextBlock& block, const std::vector<SetLine>& lines,
                float scale);

}  // namespace engine
