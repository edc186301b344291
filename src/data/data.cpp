/*
 * Loads the entry store, builds the tables from it and checks them at the end. Each table goes
 * through Tables::keep, which stores it and returns the plain pointer that the public fields hold.
 * Those pointers own nothing and are good only while this object lives.
 */
#include "data/data.h"

#include <optional>

#include "data/data_craft.h"
#include "data/data_currency.h"
#include "data/data_cutscene.h"
#include "data/data_enhance.h"
#include "data/data_events.h"
#include "data/data_farm.h"
#include "data/data_fish.h"
#include "data/data_hidden.h"
#include "data/data_item.h"
#include "data/data_mastery.h"
#include "data/data_npc.h"
#include "data/data_place.h"
#include "data/data_quest.h"
#include "data/data_rank_unlock_info_holder.h"
#include "data/data_record.h"
#include "data/data_relic.h"
#include "data/data_setting.h"
#include "data/data_skill.h"
#include "data/data_skin.h"
#include "data/data_sprite.h"
#include "data/data_tutorial.h"
#include "data/loading/entry_store.h"
#include "data/loading/read_document.h"
#include "data/rules/table_rules.h"
#include "engine/scene/node.h"

namespace reeflark {

struct data::Tables {
  // Declared before the holders and so destroyed after them, which keeps the entries alive for as
  // long as any table that points to them.
  entry_store entries;
  // Tables of unrelated types share one list; each shared_ptr still remembers how to destroy its
  // own.
  std::vector<std::shared_ptr<const void>> holders;

  template <class T>
  const T* keep(T holder) {
    // The table has its own place on the heap, so the returned pointer stays good when the list
    // grows.
    auto kept = std::make_shared<const T>(std::move(holder));
    holders.push_back(kept);
    return kept.get();
  }
};

data::data() : tables_(std::make_unique<Tables>()) {}
// Defined here because unique_ptr needs the full Tables type to destroy it, and the header only
// declares it.
data::~data() = default;

const entry_store& data::entries() const { return tables_->entries; }

void data::wake_hub() {
  // A component of this node, not a table: Tables does not own it.
  rank_unlock_info = node().get<data_rank_unlock_info_holder>();

  // Must come before the tables, whose constructors read the entries.
  tables_->entries.load();
  currecny = tables_->keep(data_currency(entries()));
  skill = tables_->keep(data_skill(entries()));
  record = tables_->keep(data_record(entries()));
  place = tables_->keep(data_place(entries()));
  fish = tables_->keep(data_fish(entries()));
  item = tables_->keep(data_item(entries()));
  sprite = tables_->keep(data_sprite());
  tutorial = tables_->keep(data_tutorial(entries()));
  mastery = tables_->keep(data_mastery(entries()));
  quest = tables_->keep(data_quest(entries()));
  npc = tables_->keep(data_npc(entries()));
  hidden = tables_->keep(data_hidden(entries()));
  craft = tables_->keep(data_craft(entries()));
  farm = tables_->keep(data_farm(entries()));
  cutscene = tables_->keep(data_cutscene(entries()));
  events = tables_->keep(data_events(entries()));
  relic = tables_->keep(data_relic(entries()));
  enhance = tables_->keep(data_enhance(entries()));
  skin = tables_->keep(data_skin(entries()));
  setting = tables_->keep(read_document<data_setting>("SO/setting"));
  // Comes last, when every table is in place for the rules to look at.
  enforce_table_rules();
}

}  // namespace reeflark
