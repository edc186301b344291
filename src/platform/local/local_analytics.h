/*
 * Writes app and analytics events to the debug log, and answers the two questions that take a
 * callback through answer_later, on behalf of the owner passed in. The public fields decide what
 * is answered.
 */
#pragma once

#include "core/my_debug.h"
#include "platform/analytics.h"
#include "platform/stand_in.h"

namespace reeflark {

// Tells nobody but the debug log.
class LocalAnalytics : public Analytics {
 public:
  using Interface = Analytics;

  bool app_events_start = true;
  Dependencies dependencies = Dependencies::available;
  bool collecting = false;

  // The last callback is never called; only done is, whatever app_events_start says.
  void start_app_events(const engine::Object& owner, std::function<void()> done, std::function<void(bool)>) override {
    answer_later(owner, std::move(done));
  }
  bool app_events_started() const override { return app_events_start; }
  void activate_app() override { app_event("activate_app", engine::Json::object()); }
  void app_event(const std::string& name, const engine::Json& parameters) override {
    MyDebug::Log(fmt::format("App event {} {}", name, parameters.compact_text()));
  }

  void check_dependencies(const engine::Object& owner, std::function<void(Dependencies)> done) override {
    // The current value is bound when the check is asked for, so a later change to dependencies
    // leaves an answer already on its way as it was.
    answer_later(owner, std::bind_front(std::move(done), dependencies));
  }
  // Only remembered: events are logged whether this is on or off.
  void set_collecting(bool on) override { collecting = on; }
  void custom_event(const std::string& name, const engine::Json& parameters) override {
    MyDebug::Log(fmt::format("Analytics event {} {}", name, parameters.compact_text()));
  }
};

}  // namespace reeflark
