// Whatever text is stored as the save, the game loads, runs, and writes a save that it can read again.
#include <cstdlib>

#include "app/application.h"
#include "engine/host/paths.h"
#include "engine/store/preferences.h"
#include "gameplay/game.h"
#include "player/player.h"
#include "player/player_refiner.h"
#include "presentation/cam.h"
#include "ui/controls/ui_tab.h"
#include "ui/ui.h"
#include "ui/ui_win.h"
#include "ui/ui_win_base.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t max_size);

namespace {

using engine::Json;
using namespace reeflark;

constexpr float kLongFrame = 0.3F;
constexpr int kMailTab = 1;

// Removed at exit, whereas the game that keeps its save there is never freed (see below).
const engine::TemporaryDirectory& data_directory() {
  static const engine::TemporaryDirectory directory;
  return directory;
}

struct RunningGame {
  Application app{Launch{.data_dir = data_directory().path(), .offline = true}};

  RunningGame() {
    while (!player::isLoaded()) app.step(kLongFrame);
  }
};

std::string_view text_of(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

void collect_values(Json& value, std::vector<Json*>& values) {
  values.push_back(&value);
  if (value.is_array()) {
    for (Json& element : value.edit_elements()) collect_values(element, values);
  } else if (value.is_object()) {
    for (Json::Member& member : value.edit_members()) collect_values(member.value, values);
  }
}

}  // namespace

// Flipping bytes mostly just breaks the JSON, so three mutations in four put an awkward value in its place instead.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size, unsigned seed) {
  static const std::vector<Json> kAwkward = {"2147483647",  "-2147483648", "-1",      "0",      "1",    "47",
                                             "1E+38",       "1E+308",      "-1E+308", "1E-320", "true", "",
                                             Json::array(), Json::object()};
  engine::Random random(seed);
  std::optional<Json> save = Json::parse(text_of(data, size));
  if (!save || random.range(0, 4) == 0) return LLVMFuzzerMutate(data, size, max_size);

  std::vector<Json*> values;
  collect_values(*save, values);
  *values[random.range(0, static_cast<int>(values.size()))] =
      kAwkward[random.range(0, static_cast<int>(kAwkward.size()))];
  return save->save_text().copy(reinterpret_cast<char*>(data), max_size);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Never freed: by the time statics end, the events that the game listens to may be gone.
  static RunningGame& running = *new RunningGame;
  engine::Preferences& store = engine::preferences();
  store.remove("player_data_refused");
  store.remove("player_data_before_migration");
  store.set_string("player_data", std::string(text_of(data, size)));

  player::ins->Load();
  game::ins->Start_Game(true);
  for (int frame = 0; frame < 5; ++frame) running.app.step(kLongFrame);
  // The sea map and the mailbox draw as much as the save asks them to.
  cam::ins->Set_Mod(cam::mode::map);
  running.app.step(kLongFrame);
  cam::ins->Set_Mod(cam::mode::main);
  ui::ins->window->Open("win_rewards");
  ui::ins->window->find("win_rewards")->node().get_in_children<ui_tab>()->Open_Page(kMailTab);
  running.app.step(kLongFrame);
  ui::ins->window->CloseAll();
  player::ins->Save();
  if (!player_refiner::Refine(store.get_string("player_data"))) std::abort();
  return 0;
}
