#pragma once

#include "gameplay/game.h"
#include "playtest/autoplay/finger.h"
#include "playtest/autoplay/itinerary.h"

namespace reeflark::playtest {

// An attentive player. It reads the models to decide, but changes the game by touches alone.
class Autoplayer {
 public:
  explicit Autoplayer(Playtest& playtest) : playtest_(playtest), finger_(playtest) {}

  // The next thing that they would do. It takes at least a frame.
  void act();

 private:
  void fish();
  void fight(engine::Vec2 sea);
  bool look_around();
  bool navigate();
  bool recast();

  Playtest& playtest_;
  Finger finger_;
  Itinerary itinerary_;
  Itinerary::Place visited_ = nullptr;
  double next_look_ = 0;
};

}  // namespace reeflark::playtest
