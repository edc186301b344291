/*
 * Fills a skill from its JSON fields and collects the loaded skills for lookup by name.
 */
#include "data/data_skill.h"

#include "data/data_mastery.h"
#include "data/loading/entry_reader.h"
#include "data/loading/entry_store.h"

namespace reeflark {

void data_skill_element::read_fields(entry_reader& fields) {
  // Set before the optional read, which leaves it alone when the field is absent. A skill
  // "skill_fish" gets "Icon/skill/skill_fish".
  icon = "Icon/skill/" + name;
  fields.optional("icon", icon)
      .required("need_mana", need_mana)
      .required("need_rank", need_rank)
      .required("time", time)
      .required("mult", mult)
      .required("mastery", mastery)
      .required("boost_mult_base", boost_mult_base)
      .required("boost_mult", boost_mult);
}

data_skill::data_skill(const entry_store& entries) : list(entries.all<data_skill_element>()), dic(list) {}

}  // namespace reeflark
