#pragma once

namespace reeflark {

// Known to most callers as sound::group_type; it stands alone so that the settings need not include the sound hub.
enum class sound_group { ambient, bgm, sfx };

}  // namespace reeflark
