// What the game knows of the machine that it runs on, and what it asks of it. The host (a real window, or a test)
// fills in the facts and carries out the requests; the game reads the outside world nowhere else.
#pragma once

#include <functional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/host/reachability.h"

namespace engine {

// A moment in the calendar.
struct DateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

  static DateTime from_unix(double seconds);  // clamped to the years 1..9999
  double to_unix() const;
  bool operator==(const DateTime&) const = default;
};

struct Device {
  // Facts. Screen positions are pixels from the bottom left.
  glm::ivec2 screen_size{540, 960};
  Vec4 safe_insets{0};  // left, bottom, right, top
  float dpi = 240;
  std::string language = "en";  // "ko", "ja", "zh", ...
  std::string region = "US";    // "DE", "TW", ...
  int gles_version = 3;
  Reachability network = Reachability::local_network;
  double unix_time = 1'750'000'000;  // the wall clock, set before each frame
  int utc_offset = 0;                // seconds east of UTC

  bool reads_traditional_chinese() const {
    return language == "zh" && (region == "TW" || region == "HK" || region == "MO");
  }
  DateTime utc_now() const { return DateTime::from_unix(unix_time); }
  DateTime local_now() const { return DateTime::from_unix(unix_time + utc_offset); }

  // Requests that stand until changed.
  int target_frame_rate = 30;
  bool vertical_sync = true;
  int resolution_divisor = 1;  // scales the render target, never the window or screen_size
  bool keep_awake = false;
  bool text_input = false;  // a text field has the focus
  bool quit_requested = false;

  // Requests that happen once.
  Event<> on_vibrate;
  Event<const std::string&> on_open_url;
  Event<const std::string&> on_copy_text;
};

// The running world's device.
Device& device();

}  // namespace engine
