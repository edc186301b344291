/*
 * Reads the GUID under a key. When it is empty, random hex digits fill a version 4 pattern, which
 * is stored and flushed at once, so that later calls give the same one.
 */
#include "core/stored_guid.h"

#include "engine/scene/world.h"
#include "engine/store/preferences.h"

namespace reeflark {

std::string stored_guid(std::string_view key) {
  engine::Preferences& preferences = engine::preferences();
  if (preferences.get_string(key).empty()) {
    std::string guid = "xxxxxxxx-xxxx-4xxx-axxx-xxxxxxxxxxxx";
    for (char& letter : guid) {
      if (letter == 'x') letter = "0123456789abcdef"[engine::world().visual_random.range(0, 16)];
    }
    preferences.set_string(key, guid);
    preferences.flush();
  }
  return preferences.get_string(key);
}

}  // namespace reeflark
