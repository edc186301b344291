/*
 * Small scenes for trying one feature by hand: a blast on a rigid body, a button that repeats
 * while held, a notice and a switch of dimension. The body is a component driven by start and
 * update, while the others are views whose Build wires buttons to their handlers. The last two
 * share floating_plate.
 */
#include "devtools/scenes/small_tests.h"

#include <fmt/core.h>

#include "engine/animation/rigid_body.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "online/addon_okavo_notice.h"
#include "player/player.h"
#include "player/player_dimension.h"
#include "player/player_ship.h"
#include "ui/controls/ui_button_pressing.h"
#include "ui/kit/kit.h"

namespace reeflark {
namespace {

kit::Ui floating_plate(const kit::Ui& root) {
  return root.row("controls").plate(Look::hud).pad(8).height(46).at(At::center, 0, -150);
}

}  // namespace

ENGINE_COMPONENT(force_test) {
  type.field("explosion_center", &force_test::explosion_center)
      .field("force_amount", &force_test::force_amount)
      .field("force_radius", &force_test::force_radius);
}

// Remembers the pose that Q goes back to. Gravity stays off so that the body hangs there until the
// first blast.
void force_test::start() {
  start_position_ = node().position;
  start_euler_ = node().euler;
  node().get_or_add<engine::RigidBody>().use_gravity = false;
}

void force_test::update() {
  // Without a centre the key does nothing at all, not even the reset.
  if (!engine::input().key_down("q") || !explosion_center) return;
  auto& body = node().get_or_add<engine::RigidBody>();
  body.use_gravity = true;
  // What is left of the last blast must go first, or it would add to the new one. The pose is
  // restored before the force too, since the push depends on where the body stands.
  body.velocity = body.angular_velocity = engine::Vec3(0);
  node().position = start_position_;
  node().euler = start_euler_;
  body.add_explosion_force(force_amount, explosion_center->world_position(), force_radius);
}

void UI_Test::Build(kit::Ui root) {
  const kit::Ui body = dev::window(root, "Buttons", 0);
  text_last = dev::words(body, "Tap it, or hold it", kit::kTitle.centered()).height(50);
  const kit::Made<kit::PriceButton> but = body.repeat_button("but", "", {}).width(120);
  but->show("Button", true);
  but->button->OnClick.add(this, &UI_Test::OnClick);
  // The cast is unchecked, so it holds only while repeat_button makes a ui_button_pressing.
  static_cast<ui_button_pressing*>(but->button)->OnPressing.add(this, &UI_Test::OnPressing);
}

void UI_Test::Say(std::string_view line) {
  engine::log_info(line);
  // The running number makes equal lines differ: "1: Clicked!!", then "2: Clicked!!".
  text_last->set_text(fmt::format("{}: {}", ++count_, line));
}

void TolvarNoticeTest::Build(kit::Ui root) { dev::button(floating_plate(root), "Get notice", Tone::blue, Get_Notice); }

void TolvarNoticeTest::Get_Notice() { addon_okavo_notice::Connect(); }

void TolvarParallelTest::Build(kit::Ui root) {
  const kit::Ui plate = floating_plate(root);
  dev::button(plate, "Switch dimension", Tone::purple, SwitchParallel);
  dimensionText = plate.label("dimension", kit::kDisplay).width(24);
}

void TolvarParallelTest::SwitchParallel() {
  // A tap before the player is loaded is ignored.
  if (player::isLoaded()) player::ins->ship->Portal(player::ins->dimension->solid_other_dimension());
}

void TolvarParallelTest::update() {
  dimensionText->set_text(std::to_string(player::ins->dimension->solid_current_dimension));
}

}  // namespace reeflark
