#pragma once

#include "engine/scene/node.h"

namespace engine {
class Atmosphere;
class Camera;
}  // namespace engine

namespace reeflark {

class CubemapMng;

// Hands the three colours that the sky's animation sets to the camera, the fog, the shade and the reflections.
class Ambient_Controller : public engine::Component {
 public:
  static inline Ambient_Controller* ins = nullptr;

  ~Ambient_Controller() override;

  engine::Handle<engine::Camera> MainCam;
  engine::Handle<CubemapMng> cubemapMng;
  engine::Handle<engine::Atmosphere> atmosphere;
  engine::Color color_skyEnd, color_sky, color_ambient;
  float diff_Sum_Max = 0.2F;
  float diff_Sum = 0;

  void Update_Ambient();

  void wake() override;
  void update() override { Update_Ambient(); }

 private:
  bool take_change(engine::Color now, engine::Color& applied);

  engine::Color color_skyEnd_lastframe, color_sky_lastframe;
};

}  // namespace reeflark
