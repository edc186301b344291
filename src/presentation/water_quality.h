#pragma once

namespace reeflark {

// Known to most callers as anim_water::Quality; it stands alone so that the settings need not include the driver.
enum class water_quality { high, low };

}  // namespace reeflark
