/*
 * Declares a place whose look Refresh_UI settles through four private helpers, while the click
 * handlers are entry points of their own.
 */
#pragma once

#include "world/places/prefab_place.h"

namespace reeflark {

// The door to the parallel dimension, and its keeper.
class prefab_place_special_portal : public prefab_place {
 public:
  engine::Handle<ui_button> button_portal;
  engine::Handle<ui_button> button_npc;
  engine::Handle<engine::Animator> animator;
  engine::Handle<HyperText> text_difficulty;
  // Shown while the difficulty equals player_dimension::MAX_DIFFICULTY.
  engine::Handle<HyperText> text_max;

  void Refresh_UI() override;
  void OnClick_portal();
  void OnClick_Brannoc();

 private:
  void block_button();
  void unblock_button();
  void activate_door();
  void deactivate_door();
};

}  // namespace reeflark
