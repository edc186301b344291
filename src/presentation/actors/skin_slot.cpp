/*
 * Fits each slot under a node with its skin model, then paints that skin's sub material over the
 * wearer's listed parts.
 */
#include "presentation/actors/skin_slot.h"

#include "engine/model/material.h"
#include "engine/render/model.h"
#include "engine/scene/registry.h"

namespace reeflark {

ENGINE_COMPONENT(skin_slot) { type.field("type", &skin_slot::type).field("painted", &skin_slot::painted); }

void skin_slot::dress(engine::Node& wearer) {
  for (skin_slot* slot : wearer.all_in_children<skin_slot>(engine::Inactive::include)) {
    // A false result skips the repaint, so the slot's painted parts keep the material they have.
    if (!slot->model.wear(slot->type, slot->node())) continue;
    for (const auto& part : slot->painted)
      part->set_material(0, engine::shared_material(slot->model.skin()->material_sub()));
  }
}

}  // namespace reeflark
