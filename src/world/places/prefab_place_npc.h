#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/data_fwd.h"
#include "engine/scene/node.h"

namespace reeflark {

class HyperText;

// Someone who says a line now and then, in a speech bubble.
class prefab_place_npc : public engine::Component {
 public:
  const data_npc_element* npc = nullptr;
  engine::Handle<engine::Node> parent_dialogue;
  engine::Handle<HyperText> text_dialogue;

  // The text codes of the lines for the player's rank.
  const std::vector<std::string>& dialogues();

  // Not at its wake: a condition switch may hide it and show it again.
  void on_enable() override { start_routine(IE_Talk()); }

 private:
  engine::Routine IE_Talk();
  engine::Routine IE_Scale(float target);

  std::vector<std::string> _dialogues;
  std::optional<int> rank_now;
};

}  // namespace reeflark
