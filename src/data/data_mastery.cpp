/*
 * Loads the masteries by order and picks the tutorial that belongs to a level.
 */
#include "data/data_mastery.h"

#include "data/data_tutorial.h"
#include "data/loading/entry_reader.h"
#include "data/loading/entry_store.h"

namespace reeflark {

const data_tutorial_element* data_mastery_element::Get_tutorial(int lv_now) const {
  // lv_now is an index counted from 0; a level out of range gives null before levels is touched.
  if (lv_now < 0 || lv_now >= lv_max()) return nullptr;
  // The level's own tutorial goes before the one of the whole mastery.
  return levels[lv_now].tutorial ? levels[lv_now].tutorial : tutorial;
}

void data_mastery_element::read_fields(entry_reader& fields) {
  icon = "Icon/mastery/" + name;
  fields.optional("icon", icon)
      .required("levels", levels)
      .optional("order", order)
      .optional("need_rank", need_rank)
      .optional("tutorial", tutorial)
      .optional("isSeriesLevel", isSeriesLevel);
}

void read(const engine::Json& json, data_mastery_element::level& level) {
  // A level may be written as its bare price; only one with its own tutorial needs the object
  // form.
  if (!json.is_object()) return engine::read(json, level.price);
  entry_reader(json).required("price", level.price).optional("tutorial", level.tutorial).finish();
}

data_mastery::data_mastery(const entry_store& entries) : dic(entries.all_by_order<data_mastery_element>()) {}

}  // namespace reeflark
