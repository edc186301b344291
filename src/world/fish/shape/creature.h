#pragma once

#include "engine/model/description.h"
#include "world/fish/shape/hide.h"

// The model shape "creature", from which every fish is made; docs/designers.md lists its members.
// Its colours are the palette's "back", "belly", "fin" and "mark".
namespace reeflark {

struct Creature {
  const engine::ShapeRequest& shape;
  Hide hide;

  const engine::Json& operator[](std::string_view member) const { return shape.value[member]; }
  engine::Paint paint(const engine::Json& color, float light = 0.3F) const { return {shape.color(color), light}; }
  // The pattern's colours, taken in turn.
  engine::Paint mark(int index) const;
};

void add_skin(Creature& creature);
void add_markings(Creature& creature);
void add_fins(Creature& creature);
void add_face(Creature& creature);

}  // namespace reeflark
