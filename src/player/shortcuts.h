#pragma once

#include "data/data.h"
#include "data/data_setting.h"
#include "player/player.h"
#include "player/player_character.h"
#include "player/player_currency.h"
#include "player/player_dimension.h"

namespace reeflark {

// Short names for what nearly every rule reads.

inline player_currency& wallet() { return *player::ins->currency; }
inline const data_setting& balance() { return *data::ins->setting; }
inline int base_rank() { return player::ins->character->base_rank(); }
inline int level_cap() { return player::ins->status.overLv_max_now(); }

// The two readings of Fake_Base: it is not "in parallel", but it is "away from base".
inline bool in_parallel() { return !player::ins->dimension->is_base_dimension(true); }
inline bool away_from_base() { return !player::ins->dimension->is_base_dimension(false); }

}  // namespace reeflark
