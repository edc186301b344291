#include "player/player.h"

#include <fmt/core.h>

#include "core/main_hub.h"
#include "core/refresher.h"
#include "engine/base/log.h"
#include "engine/host/device.h"
#include "engine/store/preferences.h"
#include "gameplay/game.h"
#include "player/player_refiner.h"
#include "ui/ui.h"
#include "ui/ui_alert.h"

namespace reeflark {
namespace {

using engine::Json;

constexpr std::string_view kSaveKey = "player_data";
constexpr std::string_view kTesterSaveKey = "player_data_tester";
constexpr float kRefusalSeconds = 8;

float build_version() { return Main::ins->BuildOptions.Version; }

bool is_newer(const Json& save) { return save["version"].as_float() > build_version(); }

std::string local_time_text() {
  const engine::DateTime now = engine::device().local_now();
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", now.month, now.day, now.year, now.hour, now.minute,
                     now.second);
}

// Under a key not yet taken, unless one holds this very text already. `why` ends the key's stem.
void set_aside(const std::string& text, std::string_view why) {
  engine::Preferences& store = engine::preferences();
  const std::string stem = fmt::format("{}_{}", player::player_data(), why);
  std::string key = stem;
  for (int number = 2; store.has(key); ++number) {
    if (store.get_string(key) == text) return;
    key = fmt::format("{}_{}", stem, number);
  }
  store.set_string(key, text);
  store.flush();
}

// A migration is for good once the game saves, and a text without a readable version is migrated as the oldest kind.
bool is_migrated(std::string_view text, const Json& save) {
  const std::optional<Json> as_stored = Json::parse(text);
  return !as_stored || as_stored->save_text() != save.save_text();
}

struct StoredSave {
  Json document = Json::object();
  std::string_view refusal;  // the toast that says why the document is empty
};

StoredSave read_stored_save() {
  const std::string text = engine::preferences().get_string(player::player_data());
  if (text.empty()) return {};

  std::optional<Json> save = player_refiner::Refine(text);
  if (save && !is_newer(*save)) {
    if (is_migrated(text, *save)) set_aside(text, "before_migration");
    return {std::move(*save)};
  }

  // The fresh game will be saved over this text, which a later version or a careful hand may still be able to read.
  set_aside(text, "refused");
  engine::log_warning(save ? "Version Error!" : "The save cannot be read and was set aside.");
  return {.refusal = save ? "alert_version_error" : "alert_save_damaged"};
}

}  // namespace

std::string_view player::player_data() { return Main::ins->BuildOptions.TesterMod ? kTesterSaveKey : kSaveKey; }

void player::Save() {
  if (!loaded_) return;

  write_document();
  engine::preferences().set_string(player_data(), json.save_text());
  engine::preferences().flush();
}

void player::write_document() {
  json = Json::object();
  Refresher::Save.raise();
  json.set("version", build_version())
      .set("savetime", local_time_text())
      .set("share_state", static_cast<int>(sharestate));
}

void player::Load() {
  StoredSave stored = read_stored_save();
  json = std::move(stored.document);
  sharestate = static_cast<share_state>(json["share_state"].as_int());
  Refresher::Load.raise();
  loaded_ = true;

  Refresher::UI.raise();
  Refresher::Skin.raise();
  Refresher::Initiate.raise();
  // Last, because starting over clears the toasts.
  if (!stored.refusal.empty()) ui::ins->alert->alert(stored.refusal, kRefusalSeconds, true);
}

bool player::LoadCloud(std::string data) {
  const std::optional<Json> save = player_refiner::Refine(data);
  if (!save || is_newer(*save)) return false;

  engine::preferences().set_string(player_data(), std::move(data));
  restart();
  return true;
}

void player::Reset() {
  engine::preferences().remove(kSaveKey);
  engine::preferences().remove(kTesterSaveKey);
  restart();
}

void player::restart() {
  engine::preferences().flush();
  Load();
  game::ins->Start_Game(false);
}

}  // namespace reeflark
