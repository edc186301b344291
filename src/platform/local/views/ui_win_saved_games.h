#pragma once

#include "platform/social/game_services.h"
#include "ui/kit/cell.h"
#include "ui/ui_win_base.h"

namespace reeflark {

// The local profile's picker. While there is room it offers an empty slot, which is how a game gets saved.
class ui_win_saved_games : public ui_win_base {
 public:
  void Pick(const SavedGame& game);

  void Refresh_UI() override;
  void on_disable() override;

 private:
  void Build(kit::Ui root) override;

  kit::List<SavedGame> list_;
  engine::Node* empty_slot_ = nullptr;
  HyperText* text_count_ = nullptr;
};

}  // namespace reeflark
