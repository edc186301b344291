/*
 * Builds the title screen: a control that starts the game, the animated logo with its regional
 * name tags, the prompt and the version. Build puts the control in first and the logo, prompt and
 * version after it. The movement comes from Sway components on the nodes, so nothing here runs per
 * frame.
 */
#include "ui/ui_start.h"

#include <fmt/core.h>

#include "engine/base/enum_names.h"
#include "gameplay/game.h"
#include "ui/controls/language_switches.h"
#include "ui/controls/screen_fit.h"
#include "ui/controls/small_views.h"
#include "ui/kit/kit.h"

namespace reeflark {
namespace {

// A button would swell under the finger, and with it the whole title.
class start_control : public engine::Component, public engine::PointerHandler {
 public:
  void on_pointer_click(const engine::Pointer& /*pointer*/) override {
    // Clicks are ignored until the player data has loaded.
    if (kit::player_loaded()) game::ins->Start_Game(true);
  }
};

// The name as it is written where the game is played, tagged onto the wave. The quit dialog and the credits call the
// game by the same name.
kit::Ui regional_name(const kit::Ui& logo, stringFormat::lang_type language) {
  // The language is part of the node's name, which keeps the four tags under the logo apart.
  const auto tag = logo.pill(fmt::format("name_{}", engine::enum_name(language)), Tone::red);
  tag->set_type(kit::kName.sized(13).light().centered());
  tag->padding = {9, 0};
  // Looks the name up in the tag's own language, whatever language the interface uses.
  tag->set_text(stringFormat::get_language("game_name", language));
  return tag.height(21).at(At::bottom, 0, 3).tilt(-4);
}

// The Korean tag carries its own switch, while the other three are listed in one component on the
// logo. A further language needs both a tag and an entry in that list.
void build_regional_names(const kit::Ui& logo) {
  using lang = stringFormat::lang_type;
  regional_name(logo, lang::kr).node().add<ActivateBySystemLanguage_krOnly>();
  auto& others = logo.node().add<ActivateBySystemLanguage>();
  others.activation_mode = ActivateBySystemLanguage::mode::juse_activate;
  others.activation_infos = {{lang::jp, regional_name(logo, lang::jp).node()},
                             {lang::ch, regional_name(logo, lang::ch).node()},
                             {lang::tw, regional_name(logo, lang::tw).node()}};
}

// The Sway on the logo's node carries all its children along; the lark and the note add their own
// movement to it.
void build_logo(const kit::Ui& logo) {
  auto& floating = logo.node().add<kit::Sway>();
  floating.period = 4;
  floating.bob = 3;
  logo.icon("logo_wave", 0).size(328, 82).at(At::center, 0, -20);

  const auto name = logo.label("name", kit::kDisplay.sized(64)).fill(0, 10, 0, 26);
  // The large title is the English name in every language.
  name->set_text(stringFormat::get_language("game_name", stringFormat::lang_type::en));
  name->color = kit::Color::hex(0xFFFFD8);
  name->foot_tint = kit::shades(Tone::gold).bottom;
  name->outline()->thickness = 0.085F;

  auto& singing = logo.icon("lark", 62).at(At::top_right, 72, -17).node().add<kit::Sway>();
  // Differs from the logo's period of 4, so the two do not move in step: 20 turns of the lark take
  // as long as 11 of the logo, 44 in both cases.
  singing.period = 2.2F;
  singing.rock = 5;
  logo.icon("note", 18).at(At::top_right, 54, -20).tilt(-12).node().add<kit::Sway>().bob = 2.5F;
  logo.caption("start_tagline", kit::kName.sized(13).light().centered()).bottom(18, -20);
  build_regional_names(logo);
}

}  // namespace

void ui_start::Build(kit::Ui root) {
  root.add<start_control>("start").blocks().node().add<ui_safearea_topbottom_ignore>();
  build_logo(root.child("logo").size(320, 120).at(At::top, 0, 58));

  const auto prompt = root.caption("start_prompt", kit::kTitle.sized(19).light().centered()).bottom(30, 62, 24);
  prompt.node().add<kit::Sway>().pulse = 0.045F;
  // No text is set here; the label is left to ui_version.
  root.label("version", kit::kSmall.light().right()).size(60, 12).at(At::bottom_right, 8, 6).node().add<ui_version>();
}

}  // namespace reeflark
