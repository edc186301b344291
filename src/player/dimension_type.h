#pragma once

namespace reeflark {

// Where a thing exists or counts.
enum class Dimension_Type { Both, Base, Parallel };

}  // namespace reeflark
