/*
 * Shows the state of the parallel door and offers the one step that fits it: open, downgrade or
 * close. The three can_ tests read player_dimension afresh, and both the buttons' visibility and
 * the click handlers rest on them. A click goes through ask, which has the player confirm before
 * the change is made. Refresh_UI then draws whatever state player_dimension holds, as the window
 * keeps none of its own.
 */
#include "ui/windows/ui_win_parallel.h"

#include "player/feedback.h"
#include "player/shortcuts.h"
#include "ui/kit/kit.h"
#include "ui/kit/stage.h"

namespace reeflark {
namespace {

player_dimension& dimension() { return *player::ins->dimension; }

// Exactly one of these three tests is true at a time. With no active door it is can_open; with a
// door at difficulty 5 it is can_lower; at difficulty 1 it is can_close. A deep door must
// therefore be lowered to 1 before it can be closed.
bool can_open() { return !dimension().dimension_door_active; }
bool can_lower() { return !can_open() && dimension().current_dimension_difficulty > 1; }
bool can_close() { return !can_open() && !can_lower(); }

void ask(std::string_view question, void (player_dimension::*change)(), const TextArgs& options = {}) {
  confirm(
      question, [change] { (dimension().*change)(); }, options);
  Refresher::UI.raise();
}

void OnClick_Open() {
  if (can_open()) ask("warning_dimension_open", &player_dimension::open_portal);
}

void OnClick_Close() {
  if (can_close()) ask("warning_dimension_close", &player_dimension::close_portal);
}

void OnClick_Downgrade() {
  if (!can_lower()) return;
  // This number only fills in the question, since lower_difficulty takes no argument. From 10 with
  // a possible maximum of 6 it reads 6; from 5 with a maximum of 8 it reads 4.
  const int lower = std::min(dimension().current_dimension_difficulty - 1, dimension().max_possible_difficulty());
  ask("warning_dimension_downgrade", &player_dimension::lower_difficulty, {lower});
}

}  // namespace

void ui_win_parallel::Build(kit::Ui /*root*/) {
  const kit::Ui body = Frame("place_special_portal", "map_special_portal", 0).gap(7);
  const kit::Ui stage = kit::stage(body, Tone::purple, 118);
  stage.icon("emblem_dream", 92).at(At::center, 0, 8);
  text_difficulty_now = stage.label("depth", kit::kDisplay.sized(34)).size(60, 44).at(At::center, 0, 8);
  text_door = stage.label("door", kit::kName.light().centered()).bottom(18, 4, 30);
  stage.help_button("tutorial_parallel").at(At::top_left, 6, 6);

  body.caption("win_parallel_info", kit::kParagraph);
  const kit::Ui record = body.card("record").pad(9, 0);
  record.icon("cup", 28);
  const kit::Ui lines = record.column("lines").grow().centered().gap(0);
  text_difficulty_record = lines.label("deepest", kit::kName);
  text_amberMult = lines.label("amber", kit::kBody.in(kit::kGain));

  button_open = body.text_button("open_door", "win_parallel_open", Tone::purple, OnClick_Open).size(190, 38);
  button_close = body.text_button("close_door", "win_parallel_close", Tone::red, OnClick_Close).size(190, 38);
  button_downgrade =
      body.text_button("downgrade", "win_parallel_downgrade", Tone::blue, OnClick_Downgrade).size(190, 38);
}

void ui_win_parallel::Refresh_UI() {
  const int record = dimension().highest_cleared_dimension;
  text_difficulty_record->set_code("win_parallel_difficulty_record", {record});
  text_amberMult->set_code("win_parallel_amberMult", {static_cast<float>(record) * 100});
  // A shut door shows the difficulty that is possible, an open one the difficulty it has.
  text_difficulty_now->set_text(
      std::to_string(can_open() ? dimension().max_possible_difficulty() : dimension().current_dimension_difficulty));
  text_door->set_code(can_open() ? "win_parallel_shut" : "win_parallel_ajar");
  kit::show(button_open, can_open());
  kit::show(button_close, can_close());
  kit::show(button_downgrade, can_lower());
}

}  // namespace reeflark
