#pragma once

#include "app/application.h"
#include "ui/kit/builder.h"

namespace reeflark {

class ui;

// Where the pieces of the interface go, from the back to the front. Within a layer, what is added later is in front.
struct InterfaceLayers {
  ui& root;
  kit::Ui main_hud;    // over the fishing scene only, once the game has started; inside the safe area
  kit::Ui global_hud;  // the same, but over the map too
  kit::Ui windows;     // each added hidden: windows.add<ui_win_x>("win_x").hidden()
  kit::Ui overlay;     // over windows and popups and under dialogs, from the first frame on
};

void add_online_views(const InterfaceLayers& layers);
void add_developer_views(const InterfaceLayers& layers, const Launch& launch);

// A screen-filling canvas for a scene that has no interface of its own.
kit::Ui add_lone_canvas(engine::Node& scene);
void build_hud(const InterfaceLayers& layers);
void build_bottom_bar(const InterfaceLayers& layers);
void build_windows(const InterfaceLayers& layers);

}  // namespace reeflark
