#include "playtest/autoplay/tap_meter.h"

#include <algorithm>

namespace reeflark::playtest {

// A second holds the frames that end within it: at a step of 0.2, those at 0.2 to 1.0, and not the one at 0.
void TapMeter::count(double now, size_t presses) {
  const double start = now - 1 + step_ / 2;
  while (!recent_.empty() && recent_.front() <= start) recent_.pop_front();
  recent_.insert(recent_.end(), presses, now);
  most_ = std::max(most_, static_cast<int>(recent_.size()));
}

}  // namespace reeflark::playtest
