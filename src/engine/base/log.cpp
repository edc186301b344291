/*
 * Sends each line to the innermost live LogCapture, or to standard error when there is none. One
 * mutex guards both the writing and the change of sink, so sinks run one call at a time.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// Recursive, because a sink runs under the lock and may itself log.
std::recursive_mutex mutex;
LogCapture::Sink capture;

void write(LogLevel level, const char* prefix, std::string_view line) {
  const std::scoped_lock lock(mutex);
  if (capture) return capture(level, line);
  // A string_view need not end in a zero, so the length is passed along.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

}  // namespace

void log_info(std::string_view line) { write(LogLevel::info, "", line); }
void log_warning(std::string_view line) { write(LogLevel::warning, "warning: ", line); }
void log_error(std::string_view line) { write(LogLevel::error, "error: ", line); }

LogCapture::LogCapture(Sink sink) {
  const std::scoped_lock lock(mutex);
  previous_ = std::exchange(capture, std::move(sink));
}

// Puts back the sink that was there before, so nested captures must end in the reverse order of
// their making.
LogCapture::~LogCapture() {
  const std::scoped_lock lock(mutex);
  capture = std::move(previous_);
}

}  // namespace engine
