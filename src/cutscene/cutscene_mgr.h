#pragma once

#include <vector>

#include "engine/animation/call.h"
#include "engine/scene/node.h"

namespace reeflark {

// Every cutscene's template has one, and says on it what starts the scene.
class cutscene_mgr : public engine::Component {
 public:
  std::vector<engine::Call> OnCutsceneStarted;

  void Start_Cutscene();

  void update() override;
};

// Lets a template be written with its layers showing, and start with the right ones.
class TolvarCutsceneUIEnabler : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Node>> enabledOnCreate;
  std::vector<engine::Handle<engine::Node>> disabledOnCreate;

  void wake() override;
};

}  // namespace reeflark
