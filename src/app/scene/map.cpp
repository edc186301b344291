/*
 * Builds the map's node from its prefab and hands the parts that it finds by name to the
 * components that work with them.
 */
#include "world/map.h"

#include "app/scene/game_scene.h"
#include "engine/scene/template.h"
#include "ui/map/ui_map.h"
#include "world/map/map_chart.h"
#include "world/map/map_player.h"

namespace reeflark {

void build_map(engine::Node& scene) {
  engine::Node& node = scene.add_child("map");
  auto& hub = node.add<map>();
  engine::Node& layer = engine::instantiate_required("Prefab/map/map", node);
  layer.name = "mapUI";

  // These names are the prefab's own, so a node renamed there has to be renamed here.
  engine::Node& chart = *layer.find("chart");
  chart.add<map_chart>().frontier = chart.find("frontier");
  chart.get_in_children<map_player>()->myLine = chart.find("route");
  hub.parent_place = chart.find("place_icons");
  hub.parent_hidden = chart.find("hidden_spots");
  node.add_child("ui_map").add<ui_map>(layer);
}

}  // namespace reeflark
