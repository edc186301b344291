/*
 * Brings the text of an older save to the present layout. Refine parses it, reads its version once
 * and runs the due steps from the oldest to the newest, all on the same document. Later steps
 * build on what earlier ones leave: fish grouped by type are afterwards moved under "base". Text
 * that does not parse to an object gives no result, and the version key itself is not changed
 * here.
 */
#include "player/player_refiner.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/data.h"
#include "data/data_setting.h"
#include "engine/base/log.h"

namespace reeflark {
namespace {

using engine::Json;

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // The search goes on behind each match, so inserted text is not searched again. The text to
  // replace must not be empty, or it would match at the start forever.
  for (size_t found = text.find(from); found != std::string_view::npos; found = text.find(from)) {
    result.append(text.substr(0, found)).append(to);
    text.remove_prefix(found + from.size());
  }
  return result.append(text);
}

// In keys and values alike. A value that the replacement would break stays as it is.
void replace_throughout(Json& value, std::string_view from, std::string_view to) {
  if (std::optional<Json> result = Json::parse(replaced(value.save_text(), from, to))) value = std::move(*result);
}

// From the time before there was a parallel dimension.
void move_under_base(Json& save, std::string_view section, Json content) {
  // The content is a copy of its own, because callers build it from the very section that is
  // removed here.
  save.remove(section);
  save.edit(section).set("base", std::move(content));
}

Json position_of(float x, float y) { return Json::object().set("x", x).set("y", y); }

void restart_voyage(Json& save) {
  const engine::Vec2 start = data::ins->setting->default_position;
  // Written in the flat layout on purpose of order: a save this old also passes through
  // split_dimensions, which moves rank and position under "base".
  save.edit("character").set("rank", 0);
  save.edit("ship").set("position", position_of(start.x, start.y)).set("place", "");
  save.remove("record");
  engine::log_info("v1");
}

void give_items_slots(Json& save) {
  if (!save["inven"].has("item")) return;
  Json slots = Json::array();
  for (const Json& item : save["inven"]["item"].elements()) {
    // Each name becomes an object, so "item_012" turns into "e" with "012" and "l" with false.
    slots.append(Json::object().set("e", replaced(item.as_string(), "item_", "")).set("l", false));
  }
  save.edit("inven").set("item", std::move(slots));
}

// The old keys are "fish_<type>_<name>".
void group_fish_by_type(Json& save) {
  if (!save.has("fish")) return;
  Json book = Json::object();
  for (const auto& [key, level] : save["fish"].members()) {
    // Keys that do not have exactly two underscores do not fit the pattern and are dropped. For
    // "fish_sea_cod" the type starts at 5 and the name at 9, so the type is the 9 - 5 - 1 = 3
    // characters "sea" and the rest is "cod".
    if (std::ranges::count(key, '_') != 2) continue;
    const size_t type = key.find('_') + 1;
    const size_t name = key.rfind('_') + 1;
    book.edit(key.substr(type, name - type - 1)).set(key.substr(name), level.as_int());
  }
  save.set("fish", std::move(book));
}

void inherit_portal_mastery(Json& save) {
  const Json& monument = save["mastery"]["mastery_monument"];
  // The level is copied, and the old key stays beside the new one.
  if (monument.exists()) save.edit("mastery").set("mastery_portal", monument.as_int());
}

void number_events(Json& save) {
  replace_throughout(save, "halloween", "events_001");
  replace_throughout(save, "exam", "events_002");
}

void shorten_skill_names(Json& save) {
  if (!save.has("skill")) return;
  Json skills = Json::object();
  for (const auto& [key, time] : save["skill"]["skill"].members()) {
    skills.edit(replaced(key, "skill_", "")).set("time", time.as_float());
  }
  save.set("skill", std::move(skills));
}

void shorten_quest_names(Json& save) {
  if (save.has("quest")) replace_throughout(save.edit("quest"), "quest_", "");
}

void shorten_skin_names(Json& save) {
  if (!save["skin"].is_object()) return;
  for (auto& [slot, owned] : save.edit("skin").edit_members()) {
    // The prefix depends on the slot: under "hat", "skin_hat_red" becomes "red", both among the
    // owned skins and in the selection.
    const std::string prefix = fmt::format("skin_{}_", slot);
    replace_throughout(owned, prefix, "");
    const Json& selected = save["skin_selected"][slot];
    if (selected.exists()) save.edit("skin_selected").set(slot, replaced(selected.as_string(), prefix, ""));
  }
}

void split_dimensions(Json& save) {
  // The old layout is known by a "rank" directly in the section. A section already under "base"
  // has none there and is left alone, so it is not wrapped twice.
  if (const Json& old = save["character"]; old.has("rank")) {
    move_under_base(save, "character",
                    Json::object()
                        .set("rank", old["rank"].as_int())
                        .set("lv", old["lv"].as_int(1))
                        .set("rod_lv", old["rod_lv"].as_int(1))
                        .set("exp", old["exp"].as_float()));
  }
  if (const Json& old = save["pet"]; old.has("lv")) {
    move_under_base(save, "pet", Json::object().set("lv", old["lv"].as_int()).set("exp", old["exp"].as_float()));
  }
  if (const Json& old = save["ship"]; old.has("position")) {
    const Json position = position_of(old["position"]["x"].as_float(), old["position"]["y"].as_float());
    move_under_base(save, "ship", Json::object().set("position", position).set("place", old["place"].as_string()));
  }
  // Fish have no fixed key to tell the old layout by, so a missing "base" decides.
  if (const Json& old = save["fish"]; old.exists() && !old.has("base")) move_under_base(save, "fish", old);
}

// The potions drunk began to count toward their strength.
void forget_potions_used(Json& save) {
  if (save["currency_used"].has("cur_potion")) save.edit("currency_used").set("cur_potion", 0);
}

void count_clears_by_difficulty(Json& save) {
  if (!save.has("dimension") || save["dimension"].has("clear_info")) return;
  Json& dimension = save.edit("dimension");
  // The old total is credited whole to the highest difficulty cleared: difficulty 3 with 7 clears
  // becomes a single entry of 3 and 7. Both numbers are read before the old key goes.
  const int difficulty = dimension["highest_cleared_dimension"].as_int();
  const int count = dimension["clear_count"].as_int();
  dimension.remove("clear_count");
  dimension.edit("clear_info").append(Json::object().set("difficulty", difficulty).set("clear_count", count));
}

}  // namespace

std::optional<Json> player_refiner::Refine(std::string_view data_now) {
  std::optional<Json> parsed = Json::parse(data_now);
  if (!parsed || !parsed->is_object()) return std::nullopt;

  Json& save = *parsed;
  const float version = save["version"].as_float();
  // The tests all use the version the save came with, so one at 1.1 skips only this step and runs
  // all the others.
  if (version < 1) restart_voyage(save);
  if (version < 1.12F) {
    give_items_slots(save);
    group_fish_by_type(save);
  }
  if (version < 1.2F) inherit_portal_mastery(save);
  if (version < 1.24F) {
    number_events(save);
    shorten_skill_names(save);
    shorten_quest_names(save);
    shorten_skin_names(save);
  }
  // The bound is included, so a save at 1.26 is still split.
  if (version <= 1.26F) {
    split_dimensions(save);
    forget_potions_used(save);
  }
  if (version < 1.301F) count_clears_by_difficulty(save);
  return parsed;
}

}  // namespace reeflark
