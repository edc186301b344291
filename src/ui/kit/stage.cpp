/*
 * Builds a pastel plate with spinning rays clipped to it and pulsing sparkles; showcase adds a
 * bobbing icon on top.
 */
#include "ui/kit/stage.h"

#include "ui/kit/kit.h"

namespace reeflark::kit {

Ui stage(const Ui& body, Tone tone, float height) {
  const Ui place = body.child("stage").plate(Look::pastel, tone).height(height);
  place.child("light").clips().icon("rays", height * 1.7F).node().add<Sway>().spin = 14;
  place.icon("sparkle", 15).at(At::top_right, 24, 12).node().add<Sway>().pulse = 0.25F;
  // The negative share makes this sparkle shrink while the other grows.
  place.icon("sparkle", 10).at(At::bottom_left, 30, 14).node().add<Sway>().pulse = -0.25F;
  return place;
}

Ui showcase(const Ui& body, Text sprite, Tone tone) {
  const Ui place = stage(body, tone, 100);
  place.icon(sprite, 76).node().add<Sway>().bob = 2.5F;
  return place;
}

}  // namespace reeflark::kit
