/*
 * Adds the views that belong to online and platform features, hidden windows for the most part, to
 * the layers that the caller has prepared. The root's window manager and the root itself get
 * pointers to those that are opened from elsewhere. The root's window has to be set beforehand,
 * because both functions here go through it.
 */
#include <fmt/core.h>

#include "app/scene/interface.h"
#include "core/build_markers.h"
#include "online/views/ui_gdpr.h"
#include "online/views/ui_win_forms.h"
#include "online/views/ui_win_okavosave.h"
#include "online/views/ui_win_profile.h"
#include "platform/chat/views/ui_sendbird.h"
#include "platform/chat/views/ui_win_chat.h"
#include "platform/chat/views/ui_win_chat_block.h"
#include "platform/local/local_profile.h"
#include "platform/local/views/ui_video_card.h"
#include "platform/local/views/ui_win_achievements.h"
#include "platform/local/views/ui_win_leaderboards.h"
#include "platform/local/views/ui_win_saved_games.h"
#include "platform/stand_in.h"
#include "ui/ui.h"
#include "ui/ui_win.h"

namespace reeflark {
namespace {

// What a phone's platform would draw over the game.
void add_stand_in_views(const InterfaceLayers& layers) {
  // PlatformEnabler sets its node active or inactive from this flag, which is false by default;
  // without it the card would be switched off.
  layers.overlay.add<ui_video_card>("adverts").node().add<PlatformEnabler>().Android = true;
  layers.windows.add<ui_win_achievements>("win_achievements").hidden();
  layers.windows.add<ui_win_leaderboards>("win_leaderboards").hidden();
  layers.windows.add<ui_win_saved_games>("win_saved_games").hidden();
  ui_win& windows = *layers.root.window;
  // The window's name is made from the enumerator's own name, so the two have to match: a view
  // called achievements opens win_achievements. A new view needs a window added under the matching
  // name.
  stand_in<LocalProfile>().on_show.add(windows, [&windows](LocalProfile::View view) {
    windows.Open_Over(fmt::format("win_{}", engine::enum_name(view)));
  });
}

}  // namespace

void add_online_views(const InterfaceLayers& layers) {
  layers.windows.add<ui_win_profile>("win_profile").hidden();
  layers.windows.add<ui_win_okavosave>("win_okavoSave").hidden();
  layers.windows.add<ui_win_okavosave_testerLoad>("win_okavoSave_testerLoad").hidden();
  layers.windows.add<ui_win_coupon>("win_coupon").hidden();
  const kit::Made<ui_win_chat> chat = layers.windows.add<ui_win_chat>("win_chat").hidden();
  // This marker has no behaviour of its own, so the window stays. Its counterpart on the China
  // window below does remove its node.
  chat.node().add<DestroyOnChinaBuild>();
  layers.root.window->sendbird_global = chat;
  // The China edition's chat window: this program is the global edition, so it goes as the scene starts.
  const kit::Made<ui_win_chat_china> chat_china = layers.windows.add<ui_win_chat_china>("win_chat_china");
  chat_china.node().add<DestroyOnGlobalBuild>();
  layers.root.window->sendbird_china = &*chat_china;
  layers.windows.add<ui_win_chat_block>("win_chat_block").hidden();
  layers.main_hud.add<ui_sendbird>("chat_ticker").size(108, 16).at(kit::At::top_left, 58, 43);
  layers.root.gdpr = layers.overlay.add<ui_gdpr>("gdpr").hidden();
  add_stand_in_views(layers);
}

}  // namespace reeflark
