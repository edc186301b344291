/*
 * Registers the sea and its foam for content, and hands them to the draw queue by pointer, so they
 * must outlive its use.
 */
#include "engine/render/sea.h"

#include "engine/render/draw_queue.h"
#include "engine/scene/registry.h"

namespace engine {

ENGINE_COMPONENT(Sea) { type.field("detailed", &Sea::detailed).field("drift", &Sea::drift); }

ENGINE_COMPONENT(Foam) {
  type.field("radii", &Foam::radii)
      .field("squareness", &Foam::squareness)
      .field("width", &Foam::width)
      .field("shallows", &Foam::shallows)
      .field("shadow", &Foam::shadow)
      .field("strength", &Foam::strength);
}

// There is one place for a sea, so the last one drawn holds.
void Sea::draw(DrawQueue& queue) const { queue.sea = this; }

void Foam::draw(DrawQueue& queue) const {
  if (strength > 0) queue.foam.push_back(this);
}

}  // namespace engine
