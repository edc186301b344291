/*
 * Keeps a small chat bubble on the HUD in step with the chat. Each frame compares its own count
 * with the chat's, and only when that has grown shows the newest line, or a prompt to connect
 * while there is no connection. A tap goes through the rank and sign-in checks before the chat
 * window opens.
 */
#include "platform/chat/views/ui_sendbird.h"

#include "online/addon.h"
#include "online/prompts.h"
#include "platform/chat/addon_chat.h"
#include "platform/chat/views/ui_win_chat.h"
#include "platform/social/addon_social.h"
#include "player/player.h"
#include "player/player_character.h"
#include "ui/kit/kit.h"
#include "ui/ui.h"
#include "ui/ui_win.h"

namespace reeflark {
namespace {

constexpr int kRankToChat = 5;

}  // namespace

void ui_sendbird::Build(kit::Ui root) {
  listen = kit::Listen::always;
  const kit::Ui bubble = root.as_row().row("chat").pad(18, 0, 7, 0).clips();
  bubble_ = bubble.as_button([this] { Open_Window(); });
  text_message = bubble.label("text", kit::kSmall);
  text_message->smallest_scale = 1;
  root.icon("chat", 19).at(At::left, -3, 0);
}

// A line's colours are made for a light ground. Until there is one, it keeps to the HUD's quiet glass.
void ui_sendbird::Show(std::string_view text, bool is_line) {
  text_message->set_text(text);
  text_message->color = is_line ? kit::kInk : kit::kSky;
  kit::Ui(*bubble_).plate(is_line ? Look::tag : Look::hud, Tone::cream).grow(is_line ? 1 : 0);
}

void ui_sendbird::Refresh_UI() {
  if (!addon::ins->chat->isConnected()) Show(stringFormat::get_language("sendbird_needConnect"), false);
}

void ui_sendbird::update() {
  const addon_chat& chat = *addon::ins->chat;
  // The count starts at -1, so the first update draws the bubble even when the chat has had no
  // line yet.
  if (ver >= chat.ver) return;
  // When connected with no lines, the bubble keeps what it showed before.
  if (chat.isConnected() && !chat.list_message.empty()) Show(chat.list_message.back().text, true);
  Refresh_UI();
  ver = chat.ver;
}

void ui_sendbird::Open_Window() {
  // Rank 4 gets the complaint and rank 5 passes. A player who is not signed in is sent to sign in,
  // and must tap again to open the window.
  if (player::ins->character->base_rank() < kRankToChat) return prompts::complain("alert_addon_sendbird_needRank");
  if (!addon::ins->social->isConnected()) return addon::ins->social->SignIn();
  ui::ins->window->sendbird_global->node().set_active(true);
}

}  // namespace reeflark
