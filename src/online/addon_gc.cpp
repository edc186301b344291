/*
 * Counts two timers down and cleans up when they allow it, either directly or, with a memory
 * logger, as a routine that writes reports before and after.
 */
#include "online/addon_gc.h"

#include "devtools/diagnostics/tolvar_memory_logger.h"
#include "engine/content/content_store.h"
#include "engine/scene/world.h"
#include "player/player.h"

namespace reeflark {
namespace {

constexpr int kFishBeforeEarlyCleanUp = 20;

}  // namespace

void addon_gc::update() {
  // Both timers start at 0, so the first update cleans up at once. After that it takes at least
  // 300 seconds, and then either more than 20 fish or the full 900.
  if (time_min <= 0 && (fish_num > kFishBeforeEarlyCleanUp || time_now <= 0)) {
    GC();
    fish_num = 0;
    time_now = TIME_REFRESH_MAX;
    time_min = time_refresh_min;
    return;
  }
  time_now -= engine::delta_time();
  time_min -= engine::delta_time();
}

void addon_gc::GC() {
  if (memoryLogger) {
    start_routine(IE_GC_With_Reports());
    return;
  }
  if (player::isLoaded()) player::ins->Save();
  engine::content().unload_unused(engine::ContentStore::Keep::recent_documents);
}

engine::Routine addon_gc::IE_GC_With_Reports() {
  const auto report = [this](std::string_view textures_tag, std::string_view objects_tag) {
    // Checked for each report, as the logger may vanish during the waits.
    if (!memoryLogger) return;
    memoryLogger->SaveTextureMemoryProfilerFile(textures_tag);
    memoryLogger->SaveEngineObjectProfilerFile(objects_tag);
  };
  report("texMemoryBeforeGC", "objMemoryBeforeGC");
  co_await engine::seconds(1);
  engine::content().unload_unused(engine::ContentStore::Keep::recent_documents);
  co_await engine::seconds(1);
  report("texMemoryAfterGC", "objMemoryAfterGC");
}

}  // namespace reeflark
