#pragma once

#include "engine/json/json.h"

namespace reeflark {

// Reads the notice document and mails the gifts that the player has not had yet.
struct addon_okavo_notice {
  static void Connect();
  static void parse_notice(const engine::Json& notice_root);
  static const engine::Json& get_platform_notice(const engine::Json& notice_root);
  static void receive_gift(const engine::Json& notice);
};

}  // namespace reeflark
