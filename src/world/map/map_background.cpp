/*
 * Draws one sea of the map: a coloured sheet, tides along its west edge, doodles and a title.
 * Nothing is built until visible() first finds the sea shown; after that the same sheet is only
 * switched on and off. The title lives outside the sheet and has its own rule: visible() can hide
 * it, but only place_title() shows it and slides it along as the view moves.
 */
#include "world/map/map_background.h"

#include <algorithm>
#include <cmath>

#include "data/data_place.h"
#include "engine/scene/registry.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect.h"
#include "player/player.h"
#include "player/player_dimension.h"
#include "presentation/cameras/cam_map.h"
#include "ui/kit/kit.h"
#include "world/map/map_chart.h"

namespace reeflark {
namespace {

constexpr float kSheetHeight = 600;  // enough for the tallest phone
constexpr float kSeam = 0.5F;        // sheets overlap, so that no hairline shows between them
constexpr float kTideWidth = 40;
constexpr float kTideHeight = 120;
constexpr float kTitleY = 298;
constexpr float kTitleInset = 112;
constexpr float kTitleWidth = 260;  // in canvas units, as its text is
constexpr float kTitleMargin = 5;   // from the screen's and the sheet's edges

}  // namespace

ENGINE_COMPONENT(map_background) {
  type.field("place", &map_background::place)
      .field("target_Dimension", &map_background::target_Dimension)
      .field("span", &map_background::span)
      .field("sea", &map_background::sea)
      .field("west_sea", &map_background::west_sea)
      .field("tint", &map_background::tint)
      .field("doodles", &map_background::doodles)
      .field("title", &map_background::title);
}

void read(const engine::Json& json, map_background::Doodle& doodle) {
  // A doodle is an array of exactly four entries, and its sprite name is completed with the map's
  // icon folder.
  if (json.size() != 4) engine::throw_expected("[sprite, x, y, width]", json);
  doodle = {"Icon/map/" + engine::read_as<std::string>(json[0]),
            {engine::read_as<float>(json[1]), engine::read_as<float>(json[2])},
            engine::read_as<float>(json[3])};
}

bool map_background::visible() {
  const bool shown =
      (!place || place->isVisible()) && player::ins->dimension->is_in_target_dimension(
                                            target_Dimension, false, player_dimension::ANY_DIMENSION_DIFFICULTY);
  // paint() sets rawImage, so this happens once.
  if (shown && !rawImage) paint();
  if (rawImage) rawImage->set_active(shown);
  // The title is not a child of the sheet, so hiding the sheet would leave it standing.
  if (title_label_ && !shown) title_label_->node().set_active(false);
  return shown;
}

const std::array<float, 4>& map_background::poses() {
  const engine::Vec2 edges = span + cam_map::kMapOrigin;
  // The west edge twice, then the east edge twice, shifted by the map's origin. The result is kept
  // in a member so that the returned reference stays valid; the next call overwrites it.
  return poses_ = {edges.x, edges.x, edges.y, edges.y};
}

void map_background::paint() {
  const engine::Assembly assembly;
  const kit::Ui sheet = kit::Ui(node()).child("sheet");
  rawImage = sheet;
  sea_wash_ = sheet.wash("sea", sea)
                  .blocks()
                  .size(span.y - span.x + kSeam, kSheetHeight)
                  .at(At::center, (span.x + span.y) / 2, map_chart::kMiddleY);

  // Five tiles of 120 cover the sheet's 600, with centres from -240 to 240 around the middle. A
  // fully transparent west sea gets none.
  for (float y = -kSheetHeight / 2; west_sea.a > 0 && y < kSheetHeight / 2; y += kTideHeight) {
    const auto tide = sheet.icon("Icon/map/tide", kTideWidth).height(kTideHeight + kSeam);
    tide.at(At::center, span.x + kTideWidth / 2 - kSeam, map_chart::kMiddleY + y + kTideHeight / 2);
    // The extra seam in the height stretches the icon slightly, which a kept aspect would prevent.
    tide->keep_aspect = false;
    tide->color = west_sea;
  }
  for (const Doodle& doodle : doodles) {
    const auto picture = sheet.icon(doodle.sprite, std::abs(doodle.width));
    // A negative width mirrors the doodle: its size is the absolute value, and the sign goes into
    // the scale.
    picture.at(At::center, doodle.position.x, doodle.position.y).node().scale.x = std::copysign(1.0F, doodle.width);
    picture->color = tint;
  }
  // Without a title the label stays unset, and place_title() does nothing.
  if (title.empty()) return;
  const auto name = kit::Ui(title_layer ? *title_layer : node())
                        .caption(title, kit::kDisplay.light(kit::kCream))
                        .size(kTitleWidth, 30);
  map_chart::use_canvas_units(name.at(At::center, span.x + kTitleInset, kTitleY).node());
  title_label_ = name;
}

// It keeps to its own sea before the screen, so that it never names the neighbouring one, and it is hidden while too
// little of its sea shows to hold it whole.
void map_background::place_title(float left, float right, float sea_end) {
  if (!title_label_) return;
  const float reach = kTitleMargin + std::min(title_label_->content_width(), kTitleWidth) / 2 /
                                         map_chart::kCanvasUnitsPerMapUnit;  // from the middle of the text
  // With the sea's west edge at 0, the screen's left at 100 and a reach of 40, `from` is 140,
  // which pushes the title on from its usual 112.
  const float from = std::max(left, span.x) + reach;
  const float to = std::min(right, sea_end) - reach;
  title_label_->node().set_active(from <= to);
  // std::clamp needs its bounds in order, so the title is moved only when it fits.
  if (from <= to) engine::Rect::of(title_label_->node())->offset.x = std::clamp(span.x + kTitleInset, from, to);
}

}  // namespace reeflark
