/*
 * Collects heap readings, each with the source line that took it, in one list shared through the
 * engine's services. The list is absent until init() or the first record() creates it, and
 * print_log() only warns while it is.
 */
#include "devtools/diagnostics/tolvar_runtime_memory_tracker.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/host/memory.h"
#include "engine/scene/world.h"

namespace reeflark::Tolvar {
namespace {

using Samples = std::optional<std::vector<TolvarRuntimeMemoryTracker::mem_line_pair>>;

Samples& mem_list() { return engine::service<Samples>(); }

}  // namespace

// emplace() replaces an existing list, so calling this again drops the earlier samples.
void TolvarRuntimeMemoryTracker::init() { mem_list().emplace(); }

void TolvarRuntimeMemoryTracker::record(std::source_location caller) {
  if (!mem_list()) init();
  mem_list()->push_back({static_cast<int64_t>(engine::memory_use().heap_used), static_cast<int>(caller.line())});
}

void TolvarRuntimeMemoryTracker::print_log() {
  if (!mem_list()) return engine::log_warning("Mem list NULL! Need to call init() first!");
  std::string line;
  for (const mem_line_pair& sample : *mem_list()) {
    line += fmt::format("[{}kb] at line {} / ", static_cast<float>(sample.mem_used_byte) / 1000, sample.line_number);
  }
  engine::log_info(line);
}

}  // namespace reeflark::Tolvar
