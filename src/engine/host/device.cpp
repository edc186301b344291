/*
 * Converts between Unix seconds and UTC calendar fields, and finds the running world's Device.
 */
#include "engine/host/device.h"

#include <algorithm>
#include <ctime>

#include "engine/scene/world.h"

namespace engine {

DateTime DateTime::from_unix(double seconds) {
  constexpr int64_t kStartOfYear1 = -62'135'596'800;
  constexpr int64_t kEndOfYear9999 = 253'402'300'799;
  // Rounding down, not towards zero, keeps moments before 1970 in their own second: -0.5 becomes
  // -1, which is 23:59:59 on 31 December 1969.
  const std::time_t whole = std::clamp(to_int64(std::floor(seconds)), kStartOfYear1, kEndOfYear9999);
  std::tm parts{};
  gmtime_r(&whole, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

double DateTime::to_unix() const {
  std::tm parts{second, minute, hour, day, month - 1, year - 1900};
  return static_cast<double>(timegm(&parts));
}

Device& device() { return service<Device>(); }

}  // namespace engine
