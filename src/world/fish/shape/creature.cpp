#include "world/fish/shape/creature.h"

namespace reeflark {

ENGINE_SHAPE(creature) {
  Creature creature{shape, Hide(shape.builder, shape.value)};
  // One that looks at the viewer has no second face on its far side.
  creature.hide.both_flanks = !shape.value["frontal"].as_bool();
  add_skin(creature);
  add_markings(creature);
  add_fins(creature);
  add_face(creature);
}

engine::Paint Creature::mark(int index) const {
  const engine::Json& marks = shape.value["marks"];
  return paint(marks.size() > 0 ? marks[index % marks.size()] : "mark", shape.value["glow"].as_bool() ? 1 : 0.35F);
}

}  // namespace reeflark
