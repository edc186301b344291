#include "platform/chat/views/ui_sendbird.h"

#include "core/main_hub.h"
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
  root.as_row().plate(Look::tag, Tone::cream).pad(22, 0, 8, 0).as_button([this] { Open_Window(); });
  root.icon("chat", 24).at(At::left, -4, 1);
  text_message = root.row("line").grow().clips().label("text", kit::kSmall);
  text_message->smallest_scale = 1;
}

void ui_sendbird::Refresh_UI() {
  if (!addon::ins->chat->isConnected()) text_message->set_code("sendbird_needConnect");
}

void ui_sendbird::update() {
  const addon_chat& chat = *addon::ins->chat;
  if (ver >= chat.ver) return;
  if (chat.isConnected() && !chat.list_message.empty()) text_message->set_text(chat.list_message.back().text);
  ver = chat.ver;
}

void ui_sendbird::Open_Window() {
  if (player::ins->character->base_rank() < kRankToChat) return prompts::complain("alert_addon_sendbird_needRank");
  if (!addon::ins->social->isConnected()) return addon::ins->social->SignIn();
  const ui_win& windows = *ui::ins->window;
  (Main::ins->BuildOptions.China_Build ? windows.sendbird_china->node() : windows.sendbird_global->node())
      .set_active(true);
}

}  // namespace reeflark
