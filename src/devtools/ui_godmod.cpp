/*
 * Builds the developer's overlay: a small frame counter which, when tapped, shows or hides a
 * window of five tabs. Most buttons and sliders pass straight on to godmod::ins, while the
 * switches add and remove diagnostic components on its node. Build creates the widgets and keeps
 * pointers to the texts that change later. From then on update rewrites the frame counter, and
 * Refresh fills in the rank, the place charge and the device text.
 */
#include "devtools/ui_godmod.h"

#include <fmt/core.h>

#include "core/addon_setting.h"
#include "cutscene/player_cutscene.h"
#include "data/data.h"
#include "data/data_currency.h"
#include "data/data_cutscene.h"
#include "devtools/dev_controls.h"
#include "devtools/diagnostics/frame_switches.h"
#include "devtools/diagnostics/tolvar_memory_logger.h"
#include "devtools/diagnostics/tolvar_runtime_memory_tracker.h"
#include "devtools/godmod.h"
#include "devtools/ui_godmod_simulator.h"
#include "engine/widgets/text_input.h"
#include "online/addon.h"
#include "online/addon_gc.h"
#include "player/player.h"
#include "player/player_character.h"
#include "player/player_place.h"
#include "player/player_ship.h"
#include "ui/controls/ui_tab.h"
#include "ui/kit/kit.h"

namespace reeflark {
namespace {

// One button: its caption and the godmod method, without arguments, that it runs.
struct Cheat {
  std::string_view text;
  void (godmod::*action)();
};

// Adds a new grid of three columns to the page for each call. The buttons are bound to the godmod
// instance of that moment, so it has to exist before the pages are built.
void add_cheats(const kit::Ui& page, Tone tone, std::initializer_list<Cheat> cheats) {
  const kit::Ui grid = page.grid("buttons", 3, 30);
  for (const Cheat& cheat : cheats) dev::button(grid, cheat.text, tone, std::bind_front(cheat.action, godmod::ins));
}

// Switches a diagnostic on by adding it to the developer's object, and off by removing it.
template <class Helper>
void add_switch(const kit::Ui& page, std::string_view text, std::function<void(Helper&)> set_up = {}) {
  // set_up is captured by value because the toggle calls it long after add_switch has returned.
  dev::row(page, text).toggle("switch", [set_up](bool on) {
    engine::Node& holder = godmod::ins->node();
    if (!on) return holder.get<Helper>()->destroy();
    const engine::Assembly assembly;
    Helper& helper = holder.add<Helper>();
    if (set_up) set_up(helper);
  });
}

}  // namespace

void ui_godmod::Build(kit::Ui root) {
  dev::words(root, "GOD MODE", kit::kSmall.light(kit::kShort)).named("watermark").at(At::left, 6, -150);
  const kit::Ui opener = root.button("open", Tone::navy, [this] { Button_OnOff(); }).size(50, 24).at(At::left, 4, -130);
  text_Fps = opener.pad(3, 0, 3, 2).label("fps", kit::kBody.light().centered());

  // Starts hidden. Button_OnOff shows and hides this node, both for the frame counter and for the
  // window's own callback.
  const kit::Ui panel = root.child("cheats").hidden();
  obj_parent = panel;
  // The order of these titles fixes the page numbers used below: "Levels" is third, so the
  // simulator goes on page 2.
  const kit::Made<ui_tab> tabs = dev::window(panel, "God Mode", 400, [this] {
                                   Button_OnOff();
                                 }).tabs({"Cheats", "Wallet", "Levels", "Speed", "Tools"});
  Build_Cheats(tabs->page(0));
  Build_Wallet(tabs->page(1));
  tabs->page(2).add<ui_godmod_simulator>("simulator").grow();
  Build_Speeds(tabs->page(3));
  Build_Tools(tabs->page(4));
}

void ui_godmod::Build_Cheats(const kit::Ui& page) {
  const kit::Ui rank = dev::row(page, "Rank");
  text_rank = rank.label("now", kit::kName.right()).width(40);
  input_rank = rank.input("input_rank", "", 4).width(60);
  // Submitting the field and tapping "Set" end in the same method, so both follow the same checks.
  input_rank->on_submit.add(*this, [this](const std::string&) { Input_rank(); });
  dev::button(rank, "Set", Tone::green, [this] { Input_rank(); }).width(50);

  add_cheats(page, Tone::green,
             {{"Max levels", &godmod::Set_AllLvMax},
              {"Max levels over", &godmod::Set_AllLvMax_Over},
              {"Base levels", &godmod::Set_BaseLvMax},
              {"Masteries", &godmod::Mastery_Max},
              {"Relics", &godmod::Relic_Max},
              {"All skins", &godmod::Set_AllSkin},
              {"All fish", &godmod::Set_AllFish},
              {"All quests", &godmod::Quest_All},
              {"All crafts", &godmod::Set_AllCraft},
              {"Fill craft", &godmod::Craft_Full},
              {"Fill bag", &godmod::Add_ItemRand},
              {"Empty bag", &godmod::Remove_ItemAll},
              {"One punch", &godmod::Fish_OnePunch},
              {"Map timers", &godmod::Toggle_Show_Map_Charge_Time},
              {"Chat ticker", &godmod::Hide_AddonUI}});
  add_cheats(page, Tone::blue,
             {{"Show video", &godmod::Show_Ads},
              {"Interstitial", &godmod::Show_Admob_Interstitial},
              {"Show banner", &godmod::Admon_on},
              {"Remove adverts", &godmod::Admob_off}});
  // The last child of the page is the grid that the blue add_cheats call has just made, so this
  // button lands among the advert buttons. Anything added to the page between the two would take
  // its place.
  const kit::Ui block =
      dev::button(*page.node().children().back(), "Videos unblocked", Tone::blue, [this] { VideoAds_Block_OnClick(); });
  // Kept because VideoAds_Block_OnClick rewrites the caption.
  text_ads_block = block.named("block_videos").node().find("text")->get<HyperText>();
  add_cheats(page, Tone::red, {{"Reset save", &godmod::Reset_Data}, {"Erase prefs", &godmod::reset_player_pref}});
}

void ui_godmod::Build_Wallet(const kit::Ui& page) {
  dev::words(page, "A tap fills a currency up, or empties it when it is full.", kit::kNote.centered());
  const kit::Ui grid = page.grid("currencies", 4, 56);
  for (const data_currency_element* currency : data::ins->currecny->dic) {
    // Currencies that need an event get no card here.
    if (currency->event_need) continue;
    const kit::Ui card = grid.column(currency->name).plate(Look::card).centered().gap(0);
    card.as_button([currency] { godmod::ins->Add_Currency(currency); }).icon(currency->icon, 30);
    dev::words(card, currency->name_withoutPrefix(), kit::kNote.centered());
  }
  dev::button(page, "Event currency", Tone::gold, [] { godmod::ins->Add_Currency_Event(); });
}

void ui_godmod::Build_Speeds(const kit::Ui& page) {
  dev::row(page, "Play clock").slider("slider_time", Slider_Time).width(200);
  dev::row(page, "Ship").slider("slider_speed", Slider_Speed).width(200);
  dev::row(page, "Whole game").slider("slider_haste", Slider_Haste).width(200);
  add_switch<TimeScaleDebugHelper>(page, "Slow motion", [](TimeScaleDebugHelper& helper) { helper.timeScale = 0.25F; });
  add_switch<FrameDropper>(page, "Drop frames");
  // Chooses how update measures: on shows the rate of each single frame, off counts the frames of
  // a second.
  dev::row(page, "Time each frame").toggle("switch", [this](bool on) {
    print_state = on ? State::frame : State::secound;
  });
}

void ui_godmod::Build_Tools(const kit::Ui& page) {
  using Tracker = Tolvar::TolvarRuntimeMemoryTracker;
  // Both labels stay empty until Refresh writes them.
  text_placeCharge = dev::row(page, "Place charge").label("value", kit::kBody.right());
  text_deviceID = dev::row(page, "Device").label("value", kit::kSmall.right());
  add_switch<TolvarMemoryLogger>(page, "Memory reports", [](TolvarMemoryLogger& logger) {
    logger.RunProfiler = true;
    addon::ins->gc->memoryLogger = logger;
  });
  const kit::Ui grid = page.grid("buttons", 3, 30);
  dev::button(grid, "Clean up", Tone::blue, [] { addon::ins->gc->GC(); });
  dev::button(grid, "Sample heap", Tone::blue, [] { Tracker::record(); });
  dev::button(grid, "Log samples", Tone::blue, Tracker::print_log);

  dev::words(page, "A tap replays a story scene, seen or not.", kit::kNote.centered());
  const kit::Ui scenes = page.grid("cutscenes", 3, 30);
  for (const data_cutscene_element* cutscene : data::ins->cutscene->elements) {
    dev::button(scenes, cutscene->name_withoutPrefix(), Tone::purple, [this, cutscene] {
      // The tap can only come from the open panel, so this toggle closes it, and the scene is not
      // played behind it.
      Button_OnOff();
      player::ins->cutscene->Godmod_Show(cutscene);
    });
  }
}

void ui_godmod::start() {
  // Outside god mode the overlay removes its whole node.
  if (!godmod::isGodmod()) node().destroy();
}

void ui_godmod::Button_OnOff() {
  // The same test guards opening and closing. Until the player is loaded a tap does nothing, which
  // keeps the panel's contents from being used without a save.
  if (godmod::isGodmod() && player::isLoaded()) obj_parent->set_active(!obj_parent->active_self());
}

// On the unscaled clock, or speeding the game up would read as slowing it down.
void ui_godmod::update() {
  const float frame_time = engine::world().time.unscaled_delta;
  // A frame of 0.02 seconds reads as 50. A frame of no length reads as 0 instead of dividing by
  // zero.
  if (print_state == State::frame) return print_fps(frame_time > 0 ? 1 / frame_time : 0);
  ++frames;
  delta += frame_time;
  if (delta <= 1) return;
  // Only one second is taken off, so the rest counts towards the next reading: 1.01 leaves 0.01.
  // After a single frame of 3.5 seconds, 2.5 remain, and the next frames each print at once until
  // delta is back at 1 or less.
  delta -= 1;
  print_fps(static_cast<float>(std::exchange(frames, 0)));
}

void ui_godmod::print_fps(float num) {
  constexpr engine::Color kGreen{0, 1, 0}, kYellow{1, 0.92F, 0.016F}, kRed{1, 0, 0};
  text_Fps->set_text(fmt::format("fps:{:.0f}", num));
  // The limits themselves belong to the lower colour: exactly 50 is green, 40 yellow and 30 red.
  // The colour goes by the unrounded number, so 50.4 is shown as "50" but in white.
  text_Fps->color = num > 50 ? kit::kWhite : (num > 40 ? kGreen : (num > 30 ? kYellow : kRed));
}

// Reads the player directly, so it may run only once the player is loaded. A place without an
// entry leaves the charge text empty.
void ui_godmod::Refresh() {
  text_rank->set_text(std::to_string(player::ins->character->rank()));
  const player_place_element* place = player::ins->place->Get_dic(player::ins->ship->place());
  text_placeCharge->set_text(
      place ? fmt::format("{}/{}", place->charge_isReady() ? "True" : "False", place->time_charge_next) : "");
  text_deviceID->set_text(addon::ins->setting->GUID_ID());
}

void ui_godmod::Slider_Time(float value) { godmod::ins->set_time_mult(value); }
void ui_godmod::Slider_Speed(float value) { godmod::ins->set_speed_mult(value); }
void ui_godmod::Slider_Haste(float value) { godmod::ins->set_haste_mult(value); }

// An empty field is left alone. Otherwise the field is cleared whether or not the text could be
// read as a count, but the rank is set only if it could.
void ui_godmod::Input_rank() {
  if (input_rank->text().empty()) return;
  if (const std::optional<int> rank = dev::read_count("input_rank", input_rank->text())) godmod::ins->Set_Rank(*rank);
  input_rank->set_text("");
}

void ui_godmod::VideoAds_Block_OnClick() {
  godmod::ins->Block_Video_Ads_Clicked();
  // The flag is read after the call, so the caption tells the state that the tap led to.
  text_ads_block->set_text(godmod::ins->block_video_ads ? "Videos blocked" : "Videos unblocked");
}

}  // namespace reeflark
