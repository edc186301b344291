/*
 * Tells which of its two striking legs the boss attacks with.
 */
#pragma once

namespace reeflark {

enum class Boss_039_Attack_Type { Attack_Left, Attack_Right };

}  // namespace reeflark
