#pragma once

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/widgets/bitmap.h"

namespace reeflark::preview {

struct Setup {
  glm::ivec2 size{300, 300};
  bool game_view = false;
  float turn = 0;
  float zoom = 1;
  std::vector<std::string> company;
  std::vector<std::string> triggers;
  std::vector<std::string> switches;
  std::string state;
  std::string sky = "normal";
  float hour = 0;
};

// The game's sky and sea with no game in them. Subjects keep their looks and motion, and lose their behaviours.
class Studio {
 public:
  explicit Studio(Setup setup);

  // Replaces each folder with what it holds.
  std::vector<std::string> expand(const std::vector<std::string>& paths) const;
  // One picture for each of the times, which ascend.
  std::vector<engine::Bitmap> shoot(const std::string& subject, const std::vector<float>& times);

 private:
  engine::Node& put_up(const std::string& path);
  void aim_at(const engine::Node& subject);

  Setup setup_;
  engine::World world_;
  engine::Camera* camera_ = nullptr;
};

}  // namespace reeflark::preview
