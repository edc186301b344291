#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/data_fwd.h"
#include "engine/json/json.h"
#include "engine/scene/component.h"

namespace reeflark {

struct RankUnlockObject {
  enum class Type { Place, Turret, Skill, Currency, Manual };

  Type type = Type::Manual;
  const data_element* obj = nullptr;  // none for turrets and manual entries
  int turret_no = 0;
  std::string icon;

  // What the player calls it; empty for a hand-placed entry whose icon names nothing with a text.
  std::string display_name() const;
  bool operator==(const RankUnlockObject&) const = default;
};

// What each rank opens up, for the rank-up popup and the rank rewards. Rebuilt after every load.
class data_rank_unlock_info_holder : public engine::Component {
 public:
  struct ManualRankUnlockObject {
    int target_rank = 0;
    std::string icon;
  };

  std::map<int, std::vector<RankUnlockObject>> rank_contents_pair;  // a rank that opens nothing has no key
  std::vector<ManualRankUnlockObject> unlockables_manual;

  void wake() override;
  void initiate_datas();
  std::vector<RankUnlockObject>& get_or_init_dict_by_rank(int rank_key) { return rank_contents_pair[rank_key]; }
  void LogRankContentsData() const;
};

void read(const engine::Json& json, data_rank_unlock_info_holder::ManualRankUnlockObject& unlock);

}  // namespace reeflark
