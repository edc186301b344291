/*
 * Builds text reports on memory and writes them to time-stamped files in the preferences
 * directory. The Save methods do nothing unless RunProfiler is set; each puts the overall figures
 * first, then either the texture list or the tally of scene objects. The tally walks the node tree
 * afresh on every call, so nothing is kept between reports.
 */
#include "devtools/diagnostics/tolvar_memory_logger.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/base/log.h"
#include "engine/host/device.h"
#include "engine/host/memory.h"
#include "engine/render/texture_ledger.h"
#include "engine/scene/world.h"
#include "engine/store/database.h"
#include "engine/store/files.h"
#include "engine/store/preferences.h"

namespace reeflark {
namespace {

using Tallies = std::map<std::string, TolvarMemoryLogger::IntPair>;

std::filesystem::path report_file(std::string_view tag) {
  // On the 24-hour clock, so that a report taken twelve hours after another does not replace it.
  const engine::DateTime now = engine::device().local_now();
  // Fixed widths with leading zeros make names with the same tag sort by time. The tag goes in
  // unchanged, so it must be fit for a file name.
  return engine::preferences().directory() / fmt::format("profilerLog_{:04}{:02}{:02}{:02}{:02}{:02}_{}.txt", now.year,
                                                         now.month, now.day, now.hour, now.minute, now.second, tag);
}

void count(const engine::Object& object, Tallies& tallies) {
  // The first object of a type creates its entry with both sums at zero.
  TolvarMemoryLogger::IntPair& tally = tallies[engine::type_name(object)];
  ++tally.objCount;
  tally.objMemCount += TolvarMemoryLogger::ConvertBytesToMegabytes(engine::allocated_size(object));
}

// Counts the node itself, then its components, then each child's branch, so nodes show up in the
// tally beside the components they carry.
void count_branch(const engine::Node& node, Tallies& tallies) {
  count(node, tallies);
  for (const auto& component : node.components()) count(*component, tallies);
  for (const engine::Node* child : node.children()) count_branch(*child, tallies);
}

}  // namespace

void TolvarMemoryLogger::SaveTextureMemoryProfilerFile(std::string_view fileNameTag) const {
  if (RunProfiler) writeStringToFile(report_file(fileNameTag), getMemoryLogString() + "\n" + getTextureString());
}

void TolvarMemoryLogger::SaveEngineObjectProfilerFile(std::string_view fileNameTag) const {
  if (RunProfiler)
    writeStringToFile(report_file(fileNameTag), getMemoryLogString() + "\n" + getEngineObjectLogString());
}

std::string TolvarMemoryLogger::getMemoryLogString() {
  const engine::MemoryUse use = engine::memory_use();
  // Capping resident at reserved keeps the difference from going below zero: 120 resident of 100
  // reserved gives 0. megaBytesString() takes an unsigned size, where a negative one would turn
  // into a huge number.
  return fmt::format(
      "Total Alloc Memory : {}/ Total Reserved Memory : {}/ Total Unused Reserved Memory : {}/ Heap Size : {}/ Heap "
      "Used : {}",
      megaBytesString(use.resident), megaBytesString(use.reserved),
      megaBytesString(use.reserved - std::min(use.resident, use.reserved)), megaBytesString(use.heap),
      megaBytesString(use.heap_used));
}

std::string TolvarMemoryLogger::getTextureString() {
  std::vector<engine::TextureLedger::Entry> textures = engine::service<engine::TextureLedger>().entries();
  // Sorts a local vector, so the ledger keeps its own order; textures of equal size stay in that
  // order.
  std::ranges::stable_sort(textures, std::greater(), &engine::TextureLedger::Entry::bytes);
  std::string lines;
  size_t total = 0;
  for (const auto& [name, bytes] : textures) {
    lines += fmt::format("{} : \t\t{}KB\n", name, ConvertBytesToKilobytes(bytes));
    total += bytes;
  }
  // The total is in megabytes, while the lines above it are in kilobytes.
  return fmt::format("{}Total Texture Memory : {}", lines, ConvertBytesToMegabytes(total));
}

std::vector<std::pair<std::string, TolvarMemoryLogger::IntPair>> TolvarMemoryLogger::getEngineObjectPair() {
  Tallies tallies;
  count_branch(engine::world().root(), tallies);
  std::vector<std::pair<std::string, IntPair>> sorted(tallies.begin(), tallies.end());
  // The map hands the types over in name order, and the stable sort keeps that order among types
  // with equal totals.
  std::ranges::stable_sort(sorted, std::greater(), [](const auto& tally) { return tally.second.objMemCount; });
  return sorted;
}

std::string TolvarMemoryLogger::getEngineObjectLogString() {
  std::string entries;
  for (const auto& [type, tally] : getEngineObjectPair()) {
    // The newline is part of the right-aligned text, so it takes up one of that column's 40
    // characters and also ends the row.
    entries += fmt::format("{:<40} {:>40}", fmt::format("{} : {}", type, tally.objCount),
                           fmt::format("Total Mem : {}MB\n", tally.objMemCount));
  }
  return entries;
}

void TolvarMemoryLogger::writeStringToFile(const std::filesystem::path& path, const std::string& str) {
  try {
    engine::write_file(path, str + "\n");
  } catch (const engine::StoreError& failure) {
    engine::log_error(failure.what());
  }
}

// The cast comes before the division so that the fraction survives: 1536 bytes give 1.5. A float
// holds about seven digits, so large sizes are rounded.
double TolvarMemoryLogger::ConvertBytesToKilobytes(size_t bytes) { return static_cast<float>(bytes) / 1024; }

double TolvarMemoryLogger::ConvertBytesToMegabytes(size_t bytes) { return static_cast<float>(bytes) / 1024 / 1024; }

std::string TolvarMemoryLogger::megaBytesString(size_t memorySizeByte) {
  return fmt::format("{}MB", ConvertBytesToMegabytes(memorySizeByte));
}

}  // namespace reeflark
