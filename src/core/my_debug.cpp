#include "core/my_debug.h"

#include "core/main_hub.h"
#include "engine/base/log.h"

namespace reeflark {

// Passes the line on only while Main exists and its Debug_Log option is set.
void MyDebug::Log(std::string_view line) {
  if (Main::ins && Main::ins->BuildOptions.Debug_Log) engine::log_info(line);
}

}  // namespace reeflark
