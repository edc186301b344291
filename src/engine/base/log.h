// The platform log: one line for each call, on standard error. Safe to call from any thread.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { info, warning, error };

void log_info(std::string_view line);
void log_warning(std::string_view line);
void log_error(std::string_view line);

// Takes every line instead of standard error for as long as it lives.
class LogCapture {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  explicit LogCapture(Sink sink);
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture();

 private:
  Sink previous_;
};

}  // namespace engine
