/*
 * Colours the body's faces while the hide builds its mesh. For each face the hide asks for a paint
 * by row, length and height; mark_at() decides whether the coat covers it, and otherwise the
 * shading from back to belly applies. A coat therefore hides the shading wherever it lies.
 */
#include <cmath>

#include "engine/content/read.h"
#include "world/fish/shape/creature.h"

namespace reeflark {
namespace {

using engine::Paint;

// Patterns that colour whole faces of the body.
enum class Coat {
  plain,
  bars,
  thin_bars,
  rainbow,
  band,
  stripe,
  stripes,
  panels,
  checks,
  twist,
  halves,
  cap,
  tips,
  rim
};

// Which of the marks covers this face, if any.
std::optional<int> mark_at(Coat coat, int row, float u, float h) {
  // Eight columns go from the back, 0, to the belly, 7, alike on both flanks. Column 3 lies just
  // above the middle, from h = 0.38 down to 0.
  const int column = engine::to_int(std::acos(h) / engine::kPi * 8);
  const auto where = [](bool covered, int index = 0) { return covered ? std::optional(index) : std::nullopt; };
  switch (coat) {
    case Coat::plain: return std::nullopt;
    // Rows 1, 4 and 7 would be marks 0, 1 and 2, as far as they lie behind u = 0.3.
    case Coat::bars: return where(u > 0.3F && row % 3 == 1, row / 3);
    case Coat::thin_bars: return where(u > 0.3F && row % 2 == 0 && h > -0.4F, row / 2);
    case Coat::rainbow: return where(u > 0.16F, row / 2);
    case Coat::band: return where(u > 0.42F && u < 0.62F, row);
    case Coat::stripe: return where(u > 0.28F && column == 3);
    case Coat::stripes: return where(u > 0.26F && column % 2 == 1, column / 2);
    case Coat::panels: return where(column / 2 % 2 == 0, column / 4);
    case Coat::checks: return where(u > 0.22F && (row / 2 + column / 2) % 2 == 0, row / 2 + column / 4);
    // Two columns further down, the covered row moves by one, so the bands wind around the body.
    case Coat::twist: return where(u > 0.16F && (row + column / 2) % 3 == 0);
    case Coat::halves: return where(h < 0);
    case Coat::cap: return where(u < 0.22F);
    case Coat::tips: return where(u > 0.8F);
    case Coat::rim: return where(std::abs(h) > 0.8F);
  }
  return std::nullopt;
}

}  // namespace

// Dark above and pale below, in three steps; an upright creature pales toward its lower end instead.
void add_skin(Creature& creature) {
  const Coat coat = engine::read_or(creature["coat"], Coat::plain);
  const bool frontal = creature["frontal"].as_bool();
  const Paint back = creature.paint("back");
  const Paint belly = creature.paint("belly", 0.5F);
  creature.hide.build([&](int row, float u, float h) {
    if (const std::optional<int> mark = mark_at(coat, row, u, h)) return creature.mark(*mark);
    // For a frontal creature, back colour holds up to u = 0.4 and the belly begins at 0.8.
    const float height = frontal ? 1.25F - 2 * u : h;
    if (height < -0.35F) return belly;
    return Paint{engine::lerp(back.color, belly.color, height > 0.45F ? 0 : (height > 0 ? 0.12F : 0.3F)), back.light};
  });
}

}  // namespace reeflark
