#pragma once

#include <string>

#include "engine/scene/component.h"

// Components that keep an object out of some builds.
namespace reeflark {

// The three edition markers follow the edition that the program is, the global one, and not China_Build.
class DestroyOnGlobalBuild : public engine::Component {
 public:
  void start() override;
};
class DestroyOnChinaBuild : public engine::Component {};
class DeActivateOnChinaBuild : public engine::Component {};

class DestroyOnTesterMode : public engine::Component {
 public:
  void start() override;
};

// The desktop build stands in for the Android one.
class PlatformEnabler : public engine::Component {
 public:
  bool Ios = false;
  bool Ios_Ipad = false;
  bool Android = false;

  void wake() override;
};

// Brings up the cloud services in a scene that has no Main.
class InitializeEngineServices : public engine::Component {
 public:
  std::string environment = "production";

  void start() override;
};

}  // namespace reeflark
