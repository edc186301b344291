/*
 * Lays out the settings in three tabs above a footer with the ids and the version. Each row is
 * built by a helper that wires its control both ways: a change by the player is written to
 * addon_setting, and a closure in redraws_ copies the setting back into the control. Refresh_UI
 * runs all those closures, so the settings object stays the one source of truth. Toggles and
 * options end a change with Refreshser, which raises the interface's refresh. The volume sliders
 * are views of their own and refresh themselves.
 */
#include "ui/windows/ui_win_setting.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/addon_setting.h"
#include "core/build_markers.h"
#include "core/main_hub.h"
#include "engine/base/enum_names.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "online/addon.h"
#include "platform/social/addon_social.h"
#include "player/feedback.h"
#include "player/player.h"
#include "player/player_setting.h"
#include "ui/controls/ui_tab.h"
#include "ui/kit/kit.h"

namespace reeflark {
namespace {

using PopupType = addon_setting::PopupType;

// The position in this array is the option's number in Build_Screen, so the order must match the
// texts there. It must also stay ascending, because frame_rate_choice searches it with
// lower_bound.
constexpr std::array kFrameRates{15, 30, 60};
// Options are translated to modes and back by position, so this order must match the three popup
// texts in Build_Game.
constexpr std::array kPopupModes{PopupType::off, PopupType::half, PopupType::all};
constexpr int kLowestResolution = 2;
constexpr float kControlWidth = 186;

addon_setting& settings() { return *addon::ins->setting; }

void Refreshser() {
  play_sfx("sfx_tic_pos");
  Refresher::UI.raise();
}

// Returns the row and not the caption, so that the caller can add the control beside it. The
// caption grows to take the width that the control leaves.
kit::Ui as_setting(kit::Ui row, std::string_view code) {
  row.as_card().height(36).pad(9, 0, 7, 0).caption(code, kit::kBody.sized(11)).grow();
  return row;
}

kit::Ui setting_row(kit::Ui page, std::string_view name) {
  return as_setting(page.child("setting"), fmt::format("setting_{}", name));
}

// One volume row. The group's enum name makes both the caption code and the slider's name, so a
// new group needs a matching "setting_volume_" text.
class ui_win_setting_volume : public ui_view {
 public:
  explicit ui_win_setting_volume(sound_group mixed) : group(mixed) {}

 private:
  void Build(kit::Ui root) override {
    const std::string_view name = engine::enum_name(group);
    as_setting(root, fmt::format("setting_volume_{}", name));
    slider = root.slider(fmt::format("volume_{}", name), [this](float) { Change_volume(); }).width(kControlWidth);
  }

  void Refresh_UI() override { slider->set_value(settings().Get_volume(group)); }
  // Writes the volume without calling Refreshser, so dragging the slider neither plays the click
  // sound nor raises a refresh at each change.
  void Change_volume() const { settings().Set_volume(group, slider->value()); }

  const sound_group group;
  engine::Slider* slider = nullptr;
};

// Finds the first listed rate that is not below the current one: 30 gives 1, and 24 gives 1 as
// well. The search leaves out the last entry, so a rate above 60 gives 2, the last option, and not
// an index past the end.
int frame_rate_choice() {
  return static_cast<int>(std::lower_bound(kFrameRates.begin(), kFrameRates.end() - 1, settings().fps()) -
                          kFrameRates.begin());
}

std::string id_line(std::string_view code, const std::string& id) {
  return fmt::format("{} : {}", stringFormat::get_language(code),
                     id.empty() ? stringFormat::get_language("menu_setting_gpgs_id_now_error") : id);
}

}  // namespace

void ui_win_setting::Build(kit::Ui /*root*/) {
  const kit::Ui body = Frame("menu_setting", "gear", 356);
  ui_tab* tabs = body.tabs({"setting_tab_game", "setting_tab_screen", "setting_tab_sound"});
  Build_Game(tabs->page(0).pad(0, 3));
  Build_Screen(tabs->page(1).pad(0, 3));
  Build_Sound(tabs->page(2).pad(0, 3));

  const kit::Ui footer = body.row("about").pad(4, 0);
  const kit::Ui ids = footer.column("ids").grow().gap(0);
  text_gpgs_id_now = ids.label("signed_in", kit::kNote.sized(8.5F));
  text_gpgs_id_data = ids.label("bound", kit::kNote.sized(8.5F));
  text_version = footer.tag("version");
}

void ui_win_setting::Build_Game(kit::Ui page) {
  // Each language names itself, so that it can be found from any other.
  const kit::Made<kit::Options> languages =
      page.card("panel_language")
          .pad(7, 0)
          .options("language", {"English", "한국어", "日本語", "简体", "繁體"}, [](int no) {
            settings().Set_Language(no);
            Refreshser();
          });
  languages.grow();
  // The language's enum value is used as the option number, and Set_Language gets that number back
  // unchanged. The names above must therefore stay in the order of the enum.
  redraws_.emplace_back([=] { languages->select(static_cast<int>(addon_setting::language())); });

  add_options(
      page, "tip", {"setting_off", "setting_tip_context", "setting_tip_random"}, [] { return settings().tip(); },
      [](int no) { settings().set_tip(no); });
  add_options(
      page, "popup", {"setting_off", "setting_popup_half", "setting_popup_all"},
      [] { return static_cast<int>(std::ranges::find(kPopupModes, settings().popup()) - kPopupModes.begin()); },
      [](int no) { settings().set_popup(kPopupModes.at(no)); });
  add_toggle(page, "fast_upgrade", &addon_setting::fast_upgrade, &addon_setting::set_fast_upgrade);
  // A tester build never saves to the cloud by itself.
  add_toggle(page, "autosave", &addon_setting::autosave, &addon_setting::set_autosave)
      ->node()
      .parent()
      ->add<DestroyOnTesterMode>();
  // The listener ignores the new value, so it calls Vibrate_Play when the toggle is switched off
  // as well as on.
  add_toggle(page, "vibrate", &addon_setting::vibrate, &addon_setting::set_vibrate)->on_change.add(*this, [](bool) {
    settings().Vibrate_Play();
  });
}

void ui_win_setting::Build_Screen(kit::Ui page) {
  add_options(page, "fps", {"15", "30", "60"}, frame_rate_choice,
              [](int no) { settings().set_fps(kFrameRates.at(no)); });
  add_options(
      page, "resolution", {"setting_low", "setting_medium", "setting_high"},
      [] { return kLowestResolution - settings().resolution(); },
      [](int no) { settings().set_resolution(kLowestResolution - no); });
  // Water that is not high is shown as low.
  add_options(
      page, "water", {"setting_low", "setting_high"}, [] { return settings().water() == water_quality::high ? 1 : 0; },
      [](int no) { settings().set_water(no == 1 ? water_quality::high : water_quality::low); });
  add_toggle(page, "damage", &addon_setting::damage, &addon_setting::set_damage);
  add_toggle(page, "item_effect", &addon_setting::item_effect, &addon_setting::set_item_effect);
  add_toggle(page, "skill_effect", &addon_setting::skill_effect, &addon_setting::set_skill_effect);
}

void ui_win_setting::Build_Sound(kit::Ui page) {
  add_toggle(page, "mute", &addon_setting::mute, &addon_setting::set_mute);
  // The order of this list is the order of the sliders on the page.
  for (const sound_group group : {sound_group::bgm, sound_group::sfx, sound_group::ambient}) {
    page.add<ui_win_setting_volume>("setting", group);
  }
  add_toggle(page, "sound_sonar", &addon_setting::sound_sonar, &addon_setting::set_sound_sonar);
}

// Takes the getter and setter as member pointers and looks up settings() at each use, so no
// settings object is held by the row.
engine::Toggle* ui_win_setting::add_toggle(kit::Ui page, std::string_view name, bool (addon_setting::*get)() const,
                                           void (addon_setting::*set)(bool)) {
  engine::Toggle* toggle = setting_row(page, name).toggle(name, [set](bool on) {
    (settings().*set)(on);
    Refreshser();
  });
  // The handle is tested first because the toggle may be gone by the time of a redraw: the
  // autosave row is given DestroyOnTesterMode. add_options keeps a plain pointer, so its rows must
  // last as long as the window's redraws.
  redraws_.emplace_back([=, kept = engine::Handle<engine::Toggle>(toggle)] {
    if (kept) kept->set_on((settings().*get)());
  });
  return toggle;
}

void ui_win_setting::add_options(kit::Ui page, std::string_view name, const std::vector<std::string>& texts,
                                 std::function<int()> get, std::function<void(int)> set) {
  // The setting is stored before the refresh is raised; the other way round, a redraw could put
  // the old choice back.
  const auto pick = [set](int no) {
    set(no);
    Refreshser();
  };
  kit::Options* options = setting_row(page, name).options(name, texts, pick).width(kControlWidth);
  redraws_.emplace_back([=] { options->select(get()); });
}

void ui_win_setting::Refresh_UI() {
  for (const kit::Action& redraw_row : redraws_) redraw_row();
  text_gpgs_id_now->set_text(id_line("menu_setting_gpgs_id_now", addon::ins->social->id()));
  text_gpgs_id_data->set_text(id_line("menu_setting_gpgs_id_data", player::ins->setting->gpgs_id));
  text_version->set_text(engine::number_text(Main::ins->BuildOptions.Version));
}

}  // namespace reeflark
