/*
 * Keeps the ship's position and target for two dimensions and sails it frame by frame. The
 * accessors pick the pair of the dimension the ship is in, and the rest of the sailing code goes
 * through them. Set_Place chooses a target, Update_Move closes the distance, and OnArrive settles
 * the ship, counts the visit for quests and saves. Portal jumps end in the same two arrival
 * methods. Load and Save handle both dimensions, whichever is current.
 */
#include "player/player_ship.h"

#include "core/addon_setting.h"
#include "core/my_debug.h"
#include "core/refresher.h"
#include "data/data_place.h"
#include "data/data_quest.h"
#include "data/data_skill.h"
#include "devtools/godmod.h"
#include "engine/scene/world.h"
#include "gameplay/game.h"
#include "gameplay/game_automove.h"
#include "online/addon.h"
#include "player/feedback.h"
#include "player/map_point.h"
#include "player/player_inven.h"
#include "player/player_place.h"
#include "player/player_quest.h"
#include "player/player_skill.h"
#include "player/player_skin.h"
#include "player/shortcuts.h"
#include "ui/ui.h"
#include "ui/ui_popup.h"

namespace reeflark {
namespace {

using engine::Json;
using engine::Vec2;

bool can_be_fished(const data_place_element* place) {
  return place->type == data_place::Type::field || place->type == data_place::Type::legend;
}

void sell_automatically() {
  const game_automove& travel = *game::ins->automove;
  if (travel.state_now == game_automove::State::off || !travel.autoSell) return;
  // Checked before the sale, so no autosell use is spent when there is nothing to sell.
  if (!wallet().autosell().Can_Use(1) || !player::ins->inven->Can_SellAnyItems()) return;

  player::ins->inven->Sell_All(kWorldOrigin, true);
  wallet().autosell().Use(1);
}

void announce_place() {
  Refresher::UI.raise();
  Refresher::Place.raise();
}

void On_Parallel_FirstArrive(Vec2 position) {
  const bool newcomer = player::ins->dimension->get_dimension_cleared_count(1) <= 0;
  if (newcomer && same_point(position, balance().default_position)) ui::ins->popup->Add_tutorial("tutorial_parallel");
}

// Saves the game, so callers must have set the new position and finished their other changes
// first.
void drop_anchor() {
  play_sfx("sfx_place_arrive");
  player::ins->Save();
  announce_place();
}

// The ship only ever sails between places, or jumps to them, from the start; so it never leaves the box around them
// all, but for rounding.
bool on_the_map(Vec2 position) {
  // Slack on each side of the box: places between 0 and 100 allow -1 to 101.
  constexpr float kRounding = 1;
  Vec2 low = balance().default_position;
  Vec2 high = low;
  for (const data_place_element* place : data::ins->place->list) {
    low = glm::min(low, place->position);
    high = glm::max(high, place->position);
  }
  // Written so that a coordinate that is not a number fails too.
  return position.x >= low.x - kRounding && position.x <= high.x + kRounding && position.y >= low.y - kRounding &&
         position.y <= high.y + kRounding;
}

void Load_By_Dimension(const Json& section, std::string_view key, Vec2& position, player_ship::Place& place) {
  const Json& stored = section[key]["position"];
  if (!stored.exists()) MyDebug::Log(fmt::format("Load Player ship pos / null, {}", key));
  position = stored.exists() ? Vec2(stored["x"].as_float(), stored["y"].as_float()) : balance().default_position;
  place = data::ins->place->dic.find(section[key]["place"].as_string());
  // A save from elsewhere may put it anywhere, and the sea map draws the whole way back.
  if (on_the_map(position)) return;
  MyDebug::Log(fmt::format("Load Player ship pos / off the map, {}", key));
  // Only the position is reset. A stored place stays the target, and the ship sails there from the
  // default position.
  position = balance().default_position;
}

void Save_By_Dimension(Json& section, std::string_view key, Vec2 position, player_ship::Place place) {
  // Zero is what the fields hold before anything sets them, so it is stored as the default
  // position.
  if (same_point(position, Vec2(0))) position = balance().default_position;
  section.edit(key).edit("position").set("x", position.x).set("y", position.y);
  section.edit(key).set("place", place ? place->name : "");
}

}  // namespace

Vec2 player_ship::position() const { return away_from_base() ? parallel_position : base_position; }

// Must choose by the same test as position(), or a move would be read from one dimension and
// written to the other.
void player_ship::set_position(Vec2 value) { (away_from_base() ? parallel_position : base_position) = value; }

player_ship::Place player_ship::place() const { return away_from_base() ? parallel_place : base_place; }

void player_ship::set_place(Place value) { (away_from_base() ? parallel_place : base_place) = value; }

// Sailing is not stored but derived: there is a target and the ship is not at it yet. Setting the
// position to the target's is therefore enough to end the voyage.
bool player_ship::moving() const { return place() && !same_point(position(), place()->position); }

// A non-null place_now() means that place() is the same place, so it can be followed here.
bool player_ship::isHarbor() const { return place_now() && place()->type == data_place::Type::harbor; }

bool player_ship::isUnFishable() const { return place_now() && !can_be_fished(place()); }

bool player_ship::isUseful() const {
  if (!place()) return false;
  return moving() || isUnFishable() || !player::ins->place->Get_dic(place())->charge_isReady();
}

bool player_ship::isStartPos() const { return position() == balance().default_position; }

float player_ship::distance() const { return place() ? glm::distance(position(), place()->position) : 0; }

float player_ship::speed_mult() const {
  // With a skin sum of 0.5 and the skill at 2 this gives (1 + 0.5) * 2 = 3. A skill that is off
  // counts as 1.
  return (SPEED_BASE + player::ins->skin->Get_Stat(data_skin::Type::ship)->multSum()) *
         player::ins->skill->Get_mult_now(data::ins->skill->speed());
}

float player_ship::speed() const { return speed_mult() * godmod::ins->speed_mult(); }

bool player_ship::Entered_Fake_Base_Dimension() const {
  return player::ins->dimension->solid_current_dimension != player_dimension::BASE && game::ins->Is_Fighting_Legend();
}

void player_ship::Set_Place(Place place_target, bool isAuto) {
  if (!isAuto) game::ins->automove->Stop();
  // Nothing to do without a target, or when the ship already rests there. Under sail isPlace is
  // false, so the present target gets through to the toggle below.
  if (!place_target || isPlace(place_target)) return;

  // Has to come before set_place, because isUnFishable judges the place the ship is still resting
  // at.
  if (isUnFishable()) game::ins->Force_Shot();
  set_place(place_target == place() ? nullptr : place_target);
  play_sfx("sfx_tic_pos");
  announce_place();
}

void player_ship::update() {
  if (player::isLoaded()) Update_Move();
}

void player_ship::Update_Move() {
  if (!moving()) return;
  // Arrives at once when the rest is shorter than this frame's step, so the ship cannot overshoot.
  // At speed 2 and 0.5 s the step is 1: with 0.8 left it arrives, with 3 left it sails on to 2.
  if (distance() < speed() * engine::delta_time()) return OnArrive(place());

  const Vec2 direction = (place()->position - position()) / distance();
  set_position(position() + direction * speed() * engine::delta_time());
  // A step can end right on the target. moving() would then be false in the next frame, and the
  // arrival would never run.
  if (!moving()) OnArrive(place());
}

// The caller must have made this the ship's place already, since only the position is set here.
// The save comes last, in drop_anchor, so that it includes the sale and the quest progress.
void player_ship::OnArrive(Place arrived) {
  set_position(arrived->position);
  if (!can_be_fished(arrived)) {
    addon::ins->setting->Vibrate_Play();
    game::ins->Force_Idle();
  }
  if (arrived->type == data_place::Type::harbor) sell_automatically();
  player::ins->quest->Add_Task(arrived->name, 1);
  player::ins->quest->Add_Quest_List(data::ins->quest->Get_Place_Quest_List());
  drop_anchor();
}

// Leaves the place as it was: without one the ship lies adrift at the point.
void player_ship::OnArrivePoint(Vec2 point) {
  set_position(point);
  On_Parallel_FirstArrive(point);
  drop_anchor();
}

void player_ship::reset_parallel_ship() {
  parallel_position = balance().default_position;
  parallel_place = nullptr;
}

void player_ship::Load(const Json& save) {
  Load_By_Dimension(save["ship"], "base", base_position, base_place);
  Load_By_Dimension(save["ship"], "parallel", parallel_position, parallel_place);
}

void player_ship::Save(Json& save) {
  Json& section = new_section(save, "ship");
  Save_By_Dimension(section, "base", base_position, base_place);
  Save_By_Dimension(section, "parallel", parallel_position, parallel_place);
}

}  // namespace reeflark
