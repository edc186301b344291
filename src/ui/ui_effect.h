#pragma once

#include <deque>
#include <string>

#include "engine/scene/node.h"

namespace engine {
class Image;
}

namespace reeflark {

class data_currency_element;
class data_item_element;
class data_relic_element;
class data_skin_element;

// One icon. Its flight runs on the ui_effect, so that it lands even while a view mode hides the layer.
struct ui_effect_cell {
  engine::Image* myImg;
  bool from_sea = false;  // of the layer beneath popups and windows

  static engine::Vec3 randomInCircle();
  static engine::Routine IE_Play(ui_effect_cell cell, engine::Vec3 pos_start, engine::Vec3 pos_end);
};

// Flies small icons from where something was gained to its counter. Icons from the sea fly beneath the popups and
// windows, so that a card opened by a catch stays readable; icons paid by a popup or window fly in front of it.
class ui_effect : public engine::Component {
 public:
  using Anchor = engine::Handle<engine::Node>;

  static constexpr int play_max = 10;
  static constexpr int pool_max = 40;

  ui_effect(engine::Node& canvas, engine::Node& sea_canvas);

  // Each counter sets its own as it is built. Icons without one fly to pos_currency.
  Anchor pos_currency, pos_gold, pos_gem, pos_mana, pos_item, pos_skin, pos_mastery, pos_amber, pos_trace, pos_event,
      pos_shop, pos_junk, pos_dimension, pos_automove;

  void Play(const data_currency_element* currency, double num, engine::Vec3 pos_start, bool isWorldPos);
  void Play(const data_item_element* item, engine::Vec3 pos_start, bool isWorldPos);
  void Play(const data_skin_element* skin, engine::Vec3 pos_start, bool isWorldPos);
  void Play(const data_relic_element* relic, int num, engine::Vec3 pos_start, bool isWorldPos);
  void Play(std::string icon, engine::Vec3 pos_start, engine::Vec3 pos_end, bool isWorldPos);

  // Where a point of the sea appears on the interface.
  engine::Vec3 Get_WorldToPos(engine::Vec3 pos_world) const;
  engine::Vec3 point_of(const Anchor& anchor) const;
  void Set_using_to_pool(ui_effect_cell cell);
  int in_flight() const { return 2 * pool_max - static_cast<int>(cell_pool_.size() + sea_pool_.size()); }

  void update() override;

 private:
  struct Launch {
    std::string icon;
    engine::Vec3 from, to;
    bool isWorldPos;
  };

  const Anchor& anchor_of(const data_currency_element& currency) const;
  void launch(const std::string& icon, int count, engine::Vec3 from, const Anchor& to, bool isWorldPos);

  engine::Node& canvas_;
  std::deque<Launch> waiting_;
  std::deque<ui_effect_cell> cell_pool_, sea_pool_;
};

}  // namespace reeflark
