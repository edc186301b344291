#pragma once

#include "engine/widgets/label.h"
#include "player/player_record.h"
#include "presentation/ambience/anim_place.h"
#include "presentation/anim.h"
#include "support/fishing_test.h"
#include "ui/controls/hyper_text.h"
#include "ui/ui.h"
#include "ui/ui_alert.h"
#include "ui/ui_warning.h"

namespace reeflark {

// A game far enough on for every place to be open, with the ways in which a visit can be cut short.
class PlaceTest : public FishingTest {
 protected:
  enum class Interruption { leave, load, quit };

  PlaceTest() { reach_rank(data_setting::MAX_RANK - 1); }

  // Moors at a place, and gives the behaviour on its scenery.
  template <class Behaviour>
  engine::Handle<Behaviour> visit(std::string_view name) {
    moor_at(name);
    const anim_place& stage = *anim::ins->place;
    EXPECT_TRUE(wait_until([&] { return stage.place_now == place(name) && stage.pos_target == stage.pos_center; }));
    return stage.obj_place->get_in_children<Behaviour>();
  }

  // After a load or a quit, the game goes on from what was stored.
  void interrupt(Interruption how) {
    if (how == Interruption::leave) anim::ins->place->obj_place->destroy();
    if (how == Interruption::load) me().Load();
    if (how == Interruption::quit) start();
    frames();
  }

  static bool toasts(std::string_view code) {
    return ui::ins->alert->isPlaying() && ui::ins->alert->myText->text() == stringFormat::get_language(code);
  }
};

}  // namespace reeflark
