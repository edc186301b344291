/*
 * Lists the blocked players and lets each be unblocked. The window feeds the chat's ban list to
 * its cells, and a cell's button asks for confirmation before it removes the ban.
 */
#include "platform/chat/views/ui_win_chat_block.h"

#include <fmt/core.h>

#include "online/addon.h"
#include "online/prompts.h"
#include "ui/kit/kit.h"

namespace reeflark {

void ui_win_chat_block::Build(kit::Ui /*root*/) {
  const kit::Ui body = Frame("win_chat_block", "block", 280);
  cells = kit::list_of<ui_win_chat_block_cell>(body.scroll());
  nobody = body.empty_state("chat", "chat_block_empty");
}

void ui_win_chat_block::Refresh_UI() {
  cells->Use_withList(addon::ins->chat->list_ban);
  nobody->set_active(addon::ins->chat->list_ban.empty());
}

void ui_win_chat_block_cell::Build(kit::Ui root) {
  root.as_card();
  root.tile("angler", Tone::grey);
  text_message = root.label("nickname", kit::kName).grow();
  root.text_button("unban", "chat_unblock", Tone::blue, [this] { Click_UnBan(); }).width(84);
}

void ui_win_chat_block_cell::Refresh_UI() {
  text_message->set_text(fmt::format("<color=#208AB5FF>{}</color>", Data().nickname));
}

void ui_win_chat_block_cell::Click_UnBan() {
  // The id is copied so that the answer still concerns the player who was asked about, whatever
  // the cell holds by then.
  const auto unblock = [id = Data().id] { addon::ins->chat->Remove_Ban(id); };
  prompts::confirm("warning_sendbird_ban_cancel", unblock, {Data().nickname});
}

}  // namespace reeflark
