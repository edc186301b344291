#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/json/json.h"
#include "engine/scene/component.h"

namespace reeflark {

// Where a reward's icons start to fly from; none for a reward that arrives unseen.
using EffectPos = std::optional<engine::Vec3>;

inline constexpr engine::Vec3 kWorldOrigin{0};

// One part of the player's progress. It reads and writes its own top-level keys of the save document.
class player_model : public engine::Component {
 public:
  // Takes any document at all: what is absent gets its default, and what the design data lacks is dropped.
  virtual void Load(const engine::Json& save) = 0;
  virtual void Save(engine::Json& save) = 0;

  void wake() override;

 protected:
  // An empty object under that key, in place of whatever an earlier save left there.
  static engine::Json& new_section(engine::Json& save, std::string_view key) {
    return save.edit(key) = engine::Json::object();
  }
};

}  // namespace reeflark
