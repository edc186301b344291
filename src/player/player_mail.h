#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/value_pairs.h"
#include "player/player_model.h"

namespace reeflark {

struct player_mail_element {
  CurNumPair reward;
  std::optional<std::string> text;  // shown as it stands, so already localised
  double time = 0;                  // local time of arrival, in seconds since 1970
};

// Rewards that wait to be claimed. They never expire.
class player_mail : public player_model {
 public:
  // Shared, so that a list cell can hold a mail that is claimed under it.
  using Mail = std::shared_ptr<const player_mail_element>;

  std::vector<Mail> list;

  void Add(const CurNumPair& reward, std::optional<std::string> text);
  void Use(Mail element, EffectPos effect_pos, bool isWorldPos);

  void Load(const engine::Json& save) override;
  void Save(engine::Json& save) override;
};

}  // namespace reeflark
