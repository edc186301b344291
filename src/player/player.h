#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/hub.h"
#include "engine/json/json.h"
#include "player/player_status.h"

namespace reeflark {

class player_character;
class player_craft;
class player_currency;
class player_cutscene;
class player_dimension;
class player_enhance;
class player_farm;
class player_fish;
class player_hidden;
class player_inven;
class player_mail;
class player_mastery;
class player_pet;
class player_place;
class player_quest;
class player_quest_group;
class player_record;
class player_relic;
class player_setting;
class player_ship;
class player_skill;
class player_skin;
class player_time;
class player_turret;
class player_www;

// All of the player's progress, and the one document that stores it. Each model owns its own keys of the document.
class player : public Hub<player> {
 public:
  enum class share_state { before_share, share_cancelled, shared };

  player_dimension* dimension = nullptr;
  player_currency* currency = nullptr;
  player_mail* mail = nullptr;
  player_quest* quest = nullptr;
  player_quest_group* quest_group = nullptr;
  player_setting* setting = nullptr;
  player_character* character = nullptr;
  player_pet* pet = nullptr;
  player_enhance* enhance = nullptr;
  player_mastery* mastery = nullptr;
  player_inven* inven = nullptr;
  player_craft* craft = nullptr;
  player_relic* relic = nullptr;
  player_skin* skin = nullptr;
  player_place* place = nullptr;
  player_farm* farm = nullptr;
  player_fish* fish = nullptr;
  player_record* record = nullptr;
  player_hidden* hidden = nullptr;
  player_time* time = nullptr;
  player_skill* skill = nullptr;
  std::vector<player_turret*> turret;
  player_ship* ship = nullptr;
  player_www* www = nullptr;
  player_cutscene* cutscene = nullptr;
  player_status status;

  share_state sharestate = share_state::before_share;
  // As of the last save or load.
  engine::Json json = engine::Json::object();

  // Until then the models are empty, and nothing may read them.
  static bool isLoaded() { return ins && ins->loaded_; }
  // The preferences key of the save.
  static std::string_view player_data();

  // Does nothing before the first load, so that an early quit cannot wipe the stored save.
  void Save();
  // The part of Save that fills `json`.
  void write_document();
  // A save that is damaged or comes from a newer version is set aside, and a fresh game starts.
  void Load();
  // False, with nothing changed, unless the text is a save that this version can read.
  bool LoadCloud(std::string data);
  void Reset();

  void on_pause(bool /*paused*/) override { Save(); }
  void on_quit() override { Save(); }

 private:
  void restart();

  bool loaded_ = false;
};

}  // namespace reeflark
