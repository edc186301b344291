/*
 * Declares the window of blocked players and the cell that shows one of them, each cell drawing on
 * a single entry of the chat's ban list.
 */
#pragma once

#include "platform/chat/addon_chat.h"
#include "ui/kit/cell.h"
#include "ui/ui_win_base.h"

namespace reeflark {

// The players who are blocked in the chat.
class ui_win_chat_block : public ui_win_base {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  kit::List<addon_sendbird_ban> cells;
  engine::Node* nobody = nullptr;
};

class ui_win_chat_block_cell : public ui_cell<addon_sendbird_ban> {
 public:
  void Click_UnBan();
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  // Filled anew from the cell's current entry by each Refresh_UI().
  HyperText* text_message = nullptr;
};

}  // namespace reeflark
