#pragma once

#include "core/string_format.h"
#include "data/data_currency.h"
#include "data/data_element.h"
#include "data/data_place.h"
#include "player/player_ship.h"
#include "player/shortcuts.h"
#include "support/game_test.h"
#include "ui/controls/hyper_text.h"
#include "ui/ui.h"
#include "ui/ui_alert.h"
#include "ui/ui_warning.h"

namespace reeflark {

// The running game, with the few handles that tests of the player's models keep reaching for.
class PlayerTest : public GameTest {
 protected:
  static player& me() { return *player::ins; }

  template <class T>
  static const T* entry(std::string_view name) {
    return engine::read_as<const T*>(name);
  }
  static const data_place_element* place(std::string_view name) { return entry<data_place_element>(name); }

  void start_at_rank(int rank) {
    start();
    me().character->set_rank(rank);
  }

  // Puts the ship there without an arrival.
  static void moor_at(std::string_view name) {
    me().ship->set_place(place(name));
    me().ship->set_position(place(name)->position);
  }

  bool toasts(std::string_view code, const TextArgs& options = {}) {
    const std::string text = stringFormat::get_language(code, options);
    return wait_until([&] { return ui::ins->alert->isPlaying() && ui::ins->alert->myText->text() == text; }, 1);
  }

  static bool asks() { return ui::ins->warning->isOpened(); }
  static void agree() { ui::ins->warning->Agree(); }

  // The save as it would be written now.
  static engine::Json document() {
    me().write_document();
    return me().json;
  }
};

}  // namespace reeflark
