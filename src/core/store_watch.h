#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/store/database.h"

namespace engine {
class Preferences;
}

namespace reeflark {

// Tells the player when a store could not be written, or had to be set aside: the save's store, and the profile's
// when the platform keeps one here.
class store_watch : public engine::Component {
 public:
  explicit store_watch(engine::Preferences* profile = nullptr);

  void wake() override;

 private:
  struct Watched {
    engine::Preferences* store;
    std::string_view restored;  // the notice when something could be read from the set-aside file
    std::string_view unread;    // and when nothing could
  };

  void Tell_Write_Failed(engine::StoreTrouble trouble);
  void Tell_Set_Aside();

  std::vector<Watched> watched_;
};

}  // namespace reeflark
