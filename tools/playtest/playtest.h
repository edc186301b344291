#pragma once

#include <functional>
#include <optional>
#include <stdexcept>

#include "app/application.h"
#include "engine/host/paths.h"

namespace reeflark::playtest {

// A script line that did not hold.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Options {
  Launch launch;  // without a data directory, the run has a temporary one
  glm::ivec2 size{540, 960};
  float step = 1.0F / 30;
  std::string language = "en";
  std::string region = "US";
  std::vector<std::pair<std::string, std::string>> preferences;  // stored before the first start
};

// The real game on a virtual clock.
class Playtest {
 public:
  explicit Playtest(Options options);

  // Runs up to the start screen, or to whatever holds start-up before it. A running game quits first.
  void start();
  void quit() { app_.reset(); }
  bool running() const { return app_.has_value(); }

  void frame();
  void wait(double seconds);
  // Called after every frame, for whoever watches the whole run.
  std::function<void()> after_frame;
  // False when it has not come true within the limit.
  bool wait_until(const std::function<bool()>& condition, double limit);

  // Seconds of the virtual clock since the run began.
  double elapsed() const { return elapsed_; }
  void shift_wall_clock(double seconds) { wall_clock_ += seconds; }

  Options options;

 private:
  std::optional<engine::TemporaryDirectory> temporary_;
  std::optional<Application> app_;
  double elapsed_ = 0;
  double wall_clock_ = engine::Device().unix_time;
};

}  // namespace reeflark::playtest
