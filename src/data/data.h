#pragma once

#include <memory>

#include "core/hub.h"
#include "data/data_fwd.h"

namespace reeflark {

// The design data: every table under content/SO, loaded once when the scene wakes and only read afterwards.
// Waking throws ContentError when a table is broken.
class data : public Hub<data> {
 public:
  data();
  ~data() override;

  const data_place* place = nullptr;
  const data_fish* fish = nullptr;
  const data_item* item = nullptr;
  const data_skin* skin = nullptr;
  const data_skill* skill = nullptr;
  const data_currency* currecny = nullptr;
  const data_record* record = nullptr;
  const data_sprite* sprite = nullptr;
  const data_tutorial* tutorial = nullptr;
  const data_mastery* mastery = nullptr;
  const data_quest* quest = nullptr;
  const data_npc* npc = nullptr;
  const data_hidden* hidden = nullptr;
  const data_craft* craft = nullptr;
  const data_farm* farm = nullptr;
  const data_cutscene* cutscene = nullptr;
  const data_events* events = nullptr;
  const data_relic* relic = nullptr;
  const data_enhance* enhance = nullptr;
  const data_setting* setting = nullptr;
  data_rank_unlock_info_holder* rank_unlock_info = nullptr;

  // Every entry of every table, the unloaded ones too.
  const entry_store& entries() const;

 private:
  struct Tables;

  void wake_hub() override;

  std::unique_ptr<Tables> tables_;
};

}  // namespace reeflark
