/*
 * Keeps one chosen level and draws it as the slider's position, the flag's figure and the flag's
 * height. Dragging, typing and the Initiate event all write _lv as it comes, and lv() holds it to
 * the rank's range each time it is read. That way a change of rank needs no correction of the
 * stored value. After a change, show_level brings the three widgets into line.
 */
#include "ui/hud/center/ui_center_pin.h"

#include <charconv>

#include "data/data_setting.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_input.h"
#include "gameplay/fishing_rules.h"
#include "gameplay/game.h"
#include "player/player.h"
#include "player/player_character.h"
#include "ui/hud/center/ui_center_charge.h"
#include "ui/hud/hud_parts.h"

namespace reeflark {
namespace {

constexpr float kDoubleTapSeconds = 0.2F;
constexpr int kMostDigits = 4;

int lowest_level() { return data_setting::Get_lvMin(player::ins->character->rank()); }
int highest_level() { return data_setting::Get_lvMax(player::ins->character->rank()); }

}  // namespace

void ui_center_pin::Build(kit::Ui root) {
  // Starts the pin at the top of the rank's range, where normalized_value gives 1.
  Refresher::Initiate.add(*this, [this] {
    _lv = highest_level();
    redraw();
  });
  const kit::Ui place = root.child("panel").hidden();
  panel = place;

  // Sliders run left to right, so this one is stood on end.
  slider_pin = place.add<engine::Slider>("slider").size(ui_center_charge::kHeight, 34).at(At::center).tilt(90).blocks();
  slider_pin->whole_numbers = true;
  slider_pin->on_change.add(*this, [this](float value) {
    _lv = engine::to_int(value);
    show_level();
  });

  // Far enough out that a four-digit flag at the top keeps clear of the gauge's own top figure, which overhangs it.
  constexpr float kReach = 27;
  const auto knob =
      place.child("flag").size(38, 18).at(At::bottom_left, kReach, -9).as_button([this] { Click_Test(); });
  flag = &knob.rect();
  knob.wash("needle", kit::kWhite).size(kReach + 2, 2).at(At::left, -kReach);
  knob.child("plate").plate(Look::pill, Tone::red);
  text_lv = knob.label("lv", kit::kBody.light().centered());

  input_lv = place.input("type_level", "hud_pin_level", kMostDigits).size(64, 24).at(At::left, 62).hidden();
  input_lv->digits_only = true;
  input_lv->on_end_edit.add(this, &ui_center_pin::Input_finished);
}

int ui_center_pin::lv() const { return std::clamp(_lv, lowest_level(), highest_level()); }

// With levels from 10 to 30, a pin at 15 gives 5 / 20 = 0.25.
float ui_center_pin::normalized_value() const {
  return static_cast<float>(lv() - lowest_level()) / static_cast<float>(highest_level() - lowest_level());
}

bool ui_center_pin::isInteractable() { return game::ins->state_now() <= game::state::idle; }

void ui_center_pin::Refresh_UI() {
  kit::show(panel, has_perk(pin_perk::pin));
  if (!panel->active_self()) return;

  slider_pin->interactable = isInteractable();
  // Closes a text field left open when the game moves on past idle, so no level is typed in
  // mid-cast.
  if (!isInteractable()) kit::show(input_lv, false);
  // The limits follow the rank, so they go in before show_level sets the value that has to lie
  // between them.
  slider_pin->min = static_cast<float>(lowest_level());
  slider_pin->max = static_cast<float>(highest_level());
  show_level();
}

void ui_center_pin::show_level() {
  slider_pin->set_value(static_cast<float>(lv()));
  text_lv->set_text(std::to_string(lv()));
  // Equal anchors pin the flag to one height without stretching it, and a share needs no knowledge
  // of the gauge's size.
  flag->anchor_min.y = flag->anchor_max.y = normalized_value();
}

void ui_center_pin::update() {
  if (time_touched > 0) time_touched -= engine::delta_time();
}

// The first tap only starts the countdown. A second one 0.15 seconds later finds 0.05 left and
// opens the field; after 0.25 seconds the time has run out, and the tap counts as a first one
// again.
void ui_center_pin::Click_Test() {
  if (time_touched <= 0) {
    time_touched = kDoubleTapSeconds;
  } else if (isInteractable()) {
    kit::show(input_lv, true);
    input_lv->set_text(std::to_string(lv()));
    input_lv->focus();
  }
}

void ui_center_pin::Input_finished(const std::string& typed) {
  int level = 0;
  const char* end = typed.data() + typed.size();
  const auto parsed = std::from_chars(typed.data(), end, level);
  // The whole text must be a number. An empty field fails to parse and leaves the old level, while
  // 9999 is stored and then capped by lv().
  if (parsed.ec == std::errc() && parsed.ptr == end) _lv = level;
  kit::show(input_lv, false);
  show_level();
}

}  // namespace reeflark
