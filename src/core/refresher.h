#pragma once

#include "engine/base/event.h"

namespace reeflark {

// Where models and views meet without knowing each other. Listeners end with their owners.
struct Refresher {
  static inline engine::Event<> Save;      // each model writes its section of the save document
  static inline engine::Event<> Load;      // each model reads its section
  static inline engine::Event<> Initiate;  // last of a load: whatever was running starts over
  static inline engine::Event<> UI;        // player state changed: redraw
  static inline engine::Event<> Sec;       // countdowns redraw; raised at uneven times, so it never advances state
  static inline engine::Event<> Skin;      // the equipped looks changed
  static inline engine::Event<> Place;     // the ship's place changed
  static inline engine::Event<> AfterDimensionChanged;
};

}  // namespace reeflark
