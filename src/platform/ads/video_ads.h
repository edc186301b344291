#pragma once

#include <functional>
#include <string>

#include "engine/base/handle.h"

namespace reeflark {

// The platform's rewarded videos. Every answer comes on a later frame, and only while `owner` lives.
class VideoAds {
 public:
  enum class Completion { skipped, completed, unknown };

  // Told the empty text on success.
  using Done = std::function<void(const std::string& error)>;

  virtual ~VideoAds() = default;

  virtual bool supported() const = 0;
  virtual bool initialized() const = 0;
  virtual void initialize(const std::string& game_id, bool test_mode, const engine::Object& owner, Done done) = 0;
  virtual void load(const std::string& placement, const engine::Object& owner, Done done) = 0;
  // A show that fails ends as unknown.
  virtual void show(const std::string& placement, const engine::Object& owner,
                    std::function<void(Completion)> done) = 0;
};

}  // namespace reeflark
