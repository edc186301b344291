#include "data/data.h"

#include "app/scene/game_scene.h"
#include "data/data_rank_unlock_info_holder.h"
#include "data/loading/read_document.h"

namespace reeflark {

void build_data(engine::Node& scene) {
  engine::Node& node = scene.add_child("data");
  data& tables = node.add<data>();
  node.add<data_rank_unlock_info_holder>().unlockables_manual =
      read_document<std::vector<data_rank_unlock_info_holder::ManualRankUnlockObject>>("SO/rank_unlocks");
  // Ahead of its turn: the templates of the rest of the scene name entries as they are read.
  tables.wake();
}

}  // namespace reeflark
