/*
 * Draws one chat line in a reusable cell. Refresh() replaces its sender, text and look together,
 * and the sender's id decides both the ground colour and whether the block button shows.
 */
#include "platform/chat/views/ui_win_chat_cell.h"

#include "online/addon.h"
#include "online/prompts.h"
#include "platform/chat/addon_chat.h"
#include "ui/kit/kit.h"

namespace reeflark {

void ui_win_chat_cell::Build(kit::Ui root) {
  listen = kit::Listen::never;
  root.as_row().plate(Look::card).pad(8, 5, 5, 5);
  text_message = root.label("text", kit::kBody.wrapped()).grow();
  button_ban = root.icon("block", 16).named("ban").as_button([this] { Click_Ban(); });
}

// An empty id marks a status line or an operator's, which cannot be blocked.
bool ui_win_chat_cell::is_another_player() const { return !id.empty() && id != addon::ins->chat->id(); }

void ui_win_chat_cell::Refresh(const std::string& text, const std::string& sender, const std::string& sender_name) {
  id = sender;
  nickname = sender_name;
  text_message->set_text(text);
  button_ban->set_active(is_another_player());
  // Lines without a sender are not another player's either, so the id is checked again before the
  // line counts as one's own.
  const bool own = !id.empty() && !is_another_player();
  kit::Ui(node()).plate(own ? Look::pastel : Look::card, Tone::gold);
}

void ui_win_chat_cell::Click_Ban() {
  if (!is_another_player()) return;
  // New lines may move through this cell while the dialog is up.
  const auto block = [id = id, nickname = nickname] { addon::ins->chat->Add_Ban(id, nickname); };
  prompts::confirm("warning_sendbird_ban", block, {nickname});
}

}  // namespace reeflark
