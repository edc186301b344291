/*
 * Drives the map through the camera's map mode and checks what it draws: markers, titles, the
 * route, the pan's bounds and the sonar's glow. Tests set up the player's state, call open_map and
 * then read the widgets, which marker fetches from the map's pool by place. Layout tests project
 * nodes to the screen and compare the areas they cover. A change made while the map is open is
 * followed by a raise of Refresher::UI, as in the sweep over the ranks.
 */
#include "world/map.h"

#include "data/data_hidden.h"
#include "engine/host/device.h"
#include "engine/widgets/image.h"
#include "engine/widgets/walk.h"
#include "gameplay/game_sonar.h"
#include "player/player_dimension.h"
#include "player/player_hidden.h"
#include "presentation/cam.h"
#include "presentation/cameras/cam_map.h"
#include "support/place_test.h"
#include "ui/controls/hyper_text.h"
#include "ui/controls/ui_button.h"
#include "ui/map/ui_map.h"
#include "world/map/map_background.h"
#include "world/map/map_player.h"
#include "world/map/prefab_map_hidden.h"
#include "world/map/prefab_map_place.h"

namespace reeflark {
namespace {

class MapTest : public PlaceTest {
 protected:
  void open_map() {
    cam::ins->Set_Mod(cam::mode::map);
    // The second gives the camera and the markers time to settle before a test measures them.
    wait(1);
  }

  static prefab_map_place& marker(std::string_view name) {
    // The cast is unchecked, so it relies on the place pool handing out this marker type.
    return static_cast<prefab_map_place&>(*map::ins->pool_place->Get_Element(place(name)));
  }
};

TEST_F(MapTest, EveryVisiblePlaceLiesWithinThePanAtEveryRankInBothDimensions) {
  constexpr float kHalfMarker = 25;
  open_map();
  const cam_map& viewpoint = *cam::ins->map;
  for (const int dimension : {player_dimension::BASE, player_dimension::PARALLEL}) {
    me().dimension->move_dimension(dimension);
    // The two dimensions end at different ranks, so the sweep takes its upper limit from the one
    // it is in.
    const int top_rank = dimension == player_dimension::BASE ? data_setting::MAX_RANK : player_dimension::CLEAR_RANK;
    for (int rank = 0; rank <= top_rank; ++rank) {
      reach_rank(rank);
      // The map stays open during the sweep, so the redraw is what brings the pan's bounds up to
      // the new rank.
      Refresher::UI.raise();
      for (const data_place_element* stop : data::ins->place->list) {
        if (!stop->isVisible()) continue;
        // A place's position counts from the map's origin, while the pan's bounds already include
        // it. Half a marker's width is then allowed on both sides, so the whole marker has to fit
        // and not just its centre.
        const float x = stop->position.x + cam_map::kMapOrigin;
        EXPECT_GE(x - kHalfMarker, viewpoint.move_min + viewpoint.move_margin) << stop->name << " at rank " << rank;
        EXPECT_LE(x + kHalfMarker, viewpoint.move_max - viewpoint.move_margin) << stop->name << " at rank " << rank;
      }
    }
  }
}

TEST_F(MapTest, WithNoSheetLeftThePanKeepsTheBoundsItHad) {
  open_map();
  cam_map& viewpoint = *cam::ins->map;
  // Hidden sheets are included, since one left behind could still supply bounds to the redraw.
  const auto sheets = engine::world().scene().all_in_children<map_background>(engine::Inactive::include);
  ASSERT_FALSE(sheets.empty());
  for (map_background* sheet : sheets) sheet->node().destroy();
  frames();
  // These values are set after the sheets are gone and before the redraw, so a redraw that
  // recomputed the bounds from nothing would overwrite them. The two far targets then reveal the
  // bounds by being clamped to 1100 and 900.
  viewpoint.move_min = 900;
  viewpoint.move_max = 1100;
  Refresher::UI.raise();
  viewpoint.Set_Target(1e9F);
  EXPECT_EQ(viewpoint.cam_targetPos.x, 1100);
  viewpoint.Set_Target(-1e9F);
  EXPECT_EQ(viewpoint.cam_targetPos.x, 900);
}

// The span of the screen that a node covers, in pixels.
std::pair<float, float> across_screen(const engine::Node& node, float share = 1) {
  const std::optional<engine::Placement> placement = engine::placement_of(node);
  // A node without a placement counts as an empty span at the screen's left edge.
  if (!placement) return {0, 0};
  const engine::Bounds area = placement->project(engine::Rect::of(node)->bounds());
  // The share narrows the span about its centre: an area from 100 to 300 with a share of 0.5 gives
  // a half of 50, and so 150 to 250.
  const float half = (area.max.x - area.min.x) * share / 2;
  return {area.center().x - half, area.center().x + half};
}

// A title that shows reads whole on screen, over the sea that it names, and the sea in the middle of the screen is
// named even where little of its titled sheet shows.
TEST_F(MapTest, ARegionsTitleStaysOnItsSeaAndWhollyOnScreenWhereverTheMapOpens) {
  constexpr float kWidest = 260;  // of a title's box, in which its text is centred
  const float screen = engine::device().screen_size.x;
  const auto sheets = map::ins->node().all_in_children<map_background>(engine::Inactive::include);
  // Finds the first sheet whose active wash covers this x, or null where none does. Sheets without
  // a wash are passed over.
  const auto sea_under = [&](float x) -> const map_background* {
    for (const map_background* sheet : sheets) {
      if (!sheet->sea_wash() || !sheet->sea_wash()->active()) continue;
      const auto [from, to] = across_screen(*sheet->sea_wash());
      if (from <= x && x <= to) return sheet;
    }
    return nullptr;
  };
  for (const data_place_element* stop : data::ins->place->list) {
    if (!stop->isVisible()) continue;
    // Going back to the main view first makes the map open afresh from the new mooring, instead of
    // staying where the last pass left it.
    cam::ins->Set_Mod(cam::mode::main);
    moor_at(stop);
    open_map();
    std::vector<const map_background*> shown;
    for (const map_background* sheet : sheets) {
      const engine::Label* title = sheet->title_label();
      if (!title || !title->node().active()) continue;
      shown.push_back(sheet);
      const auto [text_from, text_to] =
          across_screen(title->node(), std::min(title->content_width(), kWidest) / kWidest);
      // The left end is held by the wash's edge or the screen's, whichever lies further right.
      EXPECT_GE(text_from, std::max(across_screen(*sheet->sea_wash()).first, 0.0F))
          << sheet->title << " from " << stop->name;
      EXPECT_LE(text_to, screen) << sheet->title << " from " << stop->name;
      for (const float end : {text_from, text_to}) {
        const map_background* under = sea_under(end);
        // Seas are compared and not sheets, because a title may run on to a neighbouring sheet of
        // the same sea.
        EXPECT_TRUE(under && under->sea == sheet->sea) << sheet->title << " from " << stop->name;
      }
    }
    // From these only a sliver of the titled sheet of the sea in the middle shows.
    if (stop->name != "place_field_003" && stop->name != "place_field_020") continue;
    const map_background* middle = sea_under(screen / 2);
    ASSERT_TRUE(middle) << stop->name;
    EXPECT_TRUE(std::ranges::any_of(shown, [&](const map_background* sheet) {
      // Sheets under one parent count as one sea here, so a title on a sibling of the middle sheet
      // is enough.
      return sheet->node().parent() == middle->node().parent();
    })) << stop->name;
  }
}

// Where a pan arrow stands over a place at the edge of the screen, the place's name reads beside it.
TEST_F(MapTest, NoPlacesNameLiesUnderAPanArrowWhereverTheMapOpens) {
  const ui_map& controls = *map::ins->node().get_in_children<ui_map>();
  const auto area_of = [](const engine::Node& node) {
    // The placement is read without a check, so the callers below skip inactive arrows and names
    // before they ask for an area.
    return engine::placement_of(node)->project(engine::Rect::of(node)->bounds());
  };
  int beside = 0;
  for (const data_place_element* stop : data::ins->place->list) {
    if (!stop->isVisible()) continue;
    cam::ins->Set_Mod(cam::mode::main);
    moor_at(stop);
    open_map();
    for (const engine::Node* arrow : {controls.icon_left, controls.icon_right}) {
      if (!arrow->active()) continue;
      const engine::Bounds cover = area_of(*arrow);
      for (const data_place_element* other : data::ins->place->list) {
        // A marker has two name labels, and the inactive one is skipped.
        for (const HyperText* name : {marker(other->name).text_name, marker(other->name).text_name_disabled}) {
          if (!name->node().active()) continue;
          const engine::Bounds plate = area_of(*name->node().parent());
          const bool across = plate.max.y > cover.min.y && plate.min.y < cover.max.y;
          EXPECT_TRUE(plate.intersection(cover).empty()) << other->name << " from " << stop->name;
          // Counts names at the arrow's height whose centre is less than one plate's width from
          // the arrow's. Without such a name the overlap check would pass with nothing put to the
          // test.
          if (across && std::abs(plate.center().x - cover.center().x) < plate.size().x) ++beside;
        }
      }
    }
  }
  EXPECT_GT(beside, 0);  // some name did lie where an arrow stands
}

// Wherever the ship rests out at sea, among the places around the first cove too, it is drawn beside their names.
TEST_F(MapTest, AShipAtRestCoversNoPlacesName) {
  const engine::Node& halo =
      *map::ins->node().get_in_children<map_player>(engine::Inactive::include)->hull->find("halo");
  const auto area_of = [](const engine::Node& node) {
    const std::optional<engine::Placement> placement = engine::placement_of(node);
    return placement ? placement->project(engine::Rect::of(node)->bounds()) : engine::Bounds();
  };
  const engine::Vec2 pebble_cove = place("place_field_000")->position;
  for (const engine::Vec2 at : {data::ins->setting->default_position, pebble_cove + engine::Vec2(-20, -14),
                                pebble_cove + engine::Vec2(25, -16), place("place_field_000")->position}) {
    // Clearing the place leaves the ship at a bare position, even in the last case, where that
    // position is a place's own.
    me().ship->set_place(nullptr);
    me().ship->set_position(at);
    open_map();
    const engine::Bounds ship = area_of(halo);
    // An empty area intersects nothing, so a halo that was not drawn would let the checks below
    // pass.
    ASSERT_FALSE(ship.empty());
    for (const data_place_element* other : data::ins->place->list) {
      const HyperText& name = *marker(other->name).text_name;
      if (!name.node().active()) continue;
      EXPECT_TRUE(area_of(*name.node().parent()).intersection(ship).empty()) << other->name << " at " << at.x;
    }
  }
}

TEST_F(MapTest, TheRouteHasADotEverySevenUnitsUpToABoundedNumber) {
  const map_player& ship_marker = *map::ins->node().get_in_children<map_player>(engine::Inactive::include);
  const engine::Vec2 cove = place("place_field_000")->position;
  // Whole steps of seven are counted: 75 / 7 is 10.7 and gives 10 dots, 3503 / 7 is 500.4 and
  // gives 500. A length of 100000 would need 14285 and stops at the cap of 1000.
  const std::pair<float, int> ways[] = {{75, 10}, {3503, 500}, {1e5F, 1000}};
  for (const auto& [length, dots] : ways) {
    me().ship->set_place(place("place_field_000"));
    // The ship still belongs to the cove but is moved off along x, so the route is as long as the
    // offset. The position has to be set after the place.
    me().ship->set_position(cove + engine::Vec2(length, 0));
    open_map();
    const auto& shown = ship_marker.myLine->children();
    EXPECT_EQ(std::ranges::count_if(shown, [](const auto& dot) { return dot->active(); }), dots) << length;
  }
}

TEST_F(MapTest, MarkersShowWhatWaitsAtTheirPlace) {
  reach_rank(12);
  progress("place_field_002").Use_charge();
  progress("place_special_000").Use_charge();
  progress("place_monument_exp").lv = 3;
  // With its record erased, this place has no progress to read, and its marker is expected to show
  // no icon.
  me().place->dic.erase("place_field_003");
  open_map();
  for (const auto& [name, mark] : {std::pair{"place_field_012", "map_boss"},
                                   {"place_field_001", "map_charge_fish"},
                                   {"place_field_002", ""},
                                   {"place_field_003", ""},
                                   {"place_special_001", "map_charge_ready"},
                                   {"place_special_000", ""}}) {
    // Only the last part of the sprite's path is compared. An empty sprite has an empty file name,
    // which is how a marker without an icon matches.
    EXPECT_EQ(std::filesystem::path(marker(name).icon_charge->sprite).filename(), mark) << name;
  }
  // Both places have spent their charge, but only the special one shows a time.
  EXPECT_TRUE(marker("place_special_000").text_time->node().active());
  EXPECT_FALSE(marker("place_field_002").text_time->node().active());
  EXPECT_THAT(marker("place_monument_exp").text_name->text(), testing::EndsWith(" (3)"));
  // This field's number is one past the rank of 12 reached above, so its button is expected to be
  // hidden.
  EXPECT_FALSE(marker("place_field_013").button->node().active());
  EXPECT_TRUE(marker("place_legend_000").panel_diabled->active());
}

TEST_F(MapTest, InItsPortalStateTheMapJumpsAnywhereButWhereTheShipLies) {
  moor_at("place_harbor_000");
  open_map();
  map::ins->set_state(map::State::portal);
  EXPECT_THAT(marker("place_harbor_001").text_time->text(), testing::EndsWith(stringFormat::get_language("free")));

  marker("place_harbor_000").OnClick();
  EXPECT_TRUE(toasts("alert_map_portal_same"));
  // A refused jump keeps the portal state, so the player can pick another place. The accepted jump
  // below ends it.
  EXPECT_EQ(map::ins->state(), map::State::portal);

  marker("place_harbor_001").OnClick();
  EXPECT_EQ(map::ins->state(), map::State::normal);
  EXPECT_TRUE(wait_until([] { return me().ship->isPlace(place("place_harbor_001")); }, 5));
}

TEST_F(MapTest, AHiddenSpotLightsAsThePulsePassesItAndOnlyWithinRange) {
  learn("sonar", 1);
  // The list of hidden spots has to be filled before front() may be called on it.
  me().hidden->Set_elements();
  const data_hidden_element* spot = me().hidden->elements.front();
  open_map();
  // This is a reference into the marker's icon, so the later checks read the current alpha without
  // fetching the marker again.
  const auto& alpha = static_cast<prefab_map_hidden&>(*map::ins->pool_hidden->Get_Element(spot)).img_icon->color.a;
  const auto pulse_from = [&](float share_of_range) {
    // The ship is put at a share of the sonar's range from the spot: 1.1 is just outside it and
    // 0.5 halfway.
    me().ship->set_position(spot->position + engine::Vec2(share_of_range * me().status.sonar_distance(), 0));
    game_sonar::Refresh_Sonar.raise();
  };

  pulse_from(1.1F);
  EXPECT_FALSE(wait_until([&] { return alpha > 0; }, 2));
  pulse_from(0.5F);
  // The pulse needs time to travel. At half the range the spot is still dark after 0.4 seconds and
  // almost fully lit at 0.6, so the pulse has to pass between the two.
  wait(0.4F);
  EXPECT_EQ(alpha, 0);
  wait(0.2F);
  EXPECT_GT(alpha, 0.9F);
  wait(15);
  EXPECT_EQ(alpha, 0);
}

TEST_F(MapTest, EveryRedrawRaisesOneTickEvenWithTheMapShut) {
  int ticks = 0;
  const engine::Object listener;
  Refresher::Sec.add(listener, [&] { ++ticks; });
  Refresher::UI.raise();
  // An exact count catches a redraw that raises the tick more than once, as well as one that
  // leaves it out while the map is shut.
  EXPECT_EQ(ticks, 1);
}

}  // namespace
}  // namespace reeflark
