// Make a model shine.
#pragma once

#include "engine/render/model.h"

namespace reeflark {

class TolvarSlowEmissive : public engine::Component {
 public:
  float emissiveMin = 0.7F;
  float emissiveMax = 1;
  float emissiveCycleTime = 1;
  engine::Color baseColor;

  float getCurrentEmissiveValue() const;

  void start() override;
  void update() override;

 private:
  engine::Handle<engine::Model> myRenderer;
  double startTime = 0;
};

// Once, in the model's own tint.
class TolvarSetEmissiveByScript : public engine::Component {
 public:
  float targetEmissiveValue = 1;  // linear

  void start() override;
};

// Lets a clip colour shared materials, and so every model that wears them.
class Animator_material : public engine::Component {
 public:
  enum class Channel { tint, emission };

  std::vector<engine::Handle<engine::Model>> materials;
  Channel color_name = Channel::tint;

  void Set_Color(engine::Color color);
};

}  // namespace reeflark
