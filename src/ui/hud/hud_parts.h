#pragma once

#include <algorithm>
#include <string_view>

#include "data/data_fwd.h"
#include "engine/scene/world.h"
#include "ui/kit/kit.h"

// What the HUD's views share.
namespace reeflark::hud {

inline constexpr float kTopBarHeight = 60;
inline constexpr float kLevelStripY = kit::kTabBarHeight + 6;  // both from the bottom
inline constexpr float kButtonRowY = kLevelStripY + 33;
inline constexpr float kDialSize = 29;

inline constexpr std::string_view kBossMark = "map_boss";
inline constexpr std::string_view kChargeMark = "map_charge_fish";

// One frame of closing in on a target, at this share of the way each second.
inline float eased(float now, float target, float rate) {
  return engine::lerp(now, target, engine::delta_time() * rate);
}

// 0 where there is no whole to take a share of.
inline double share(double part, double whole) { return whole > 0 ? part / whole : 0; }

// What a field promises: its boss at the player's own rank, its charged fish below it. Else empty, as for any other
// place.
std::string_view field_mark(const data_place_element* place);
// Shows the design's sprite of that name, or nothing for an empty one.
void show_mark(engine::Image* image, std::string_view name);

// An icon on a disc inside a ring that shows how much is left.
struct Dial {
  Dial(kit::Ui parent, std::string_view name, std::string_view sprite, Tone tone);

  kit::Ui face;
  engine::Image* ring;
};

// A round side button with a lamp that is lit while its switch is on.
struct Switch {
  Switch() = default;
  Switch(kit::Ui parent, std::string_view name, std::string_view sprite, std::string_view code, kit::Action on_click);

  void show(bool on, bool bright) const;

  ui_button* button = nullptr;

 private:
  engine::Group* group_ = nullptr;
  engine::Node* glow_ = nullptr;
};

// A scrolling column that is as high as its rows, up to a limit; beyond it an arrow shows that there is more.
struct ShortList {
  ShortList(kit::Ui place, float row_pitch, float most_rows);

  void fit(int row_count) const;

  kit::Ui window;
  kit::Ui rows;

 private:
  engine::Node* icon_updown;
  float row_pitch_;
  float most_rows_;
};

enum class RewardsTab { fish, mail, quests, ranks, records };
void open_rewards(RewardsTab tab);
kit::Action opener(std::string_view window);

}  // namespace reeflark::hud
