// The light, the fog and the colours of sky and sea. It starts as a clear day, and clips can drive every field.
#pragma once

#include "engine/render/stage.h"

namespace engine {

struct Air {
  Color sky_top = Color::hex(0x1F86EA), sky_middle = Color::hex(0x62C4FA), horizon = Color::hex(0xDDF7FA);
  Color sea_deep = Color::hex(0x0C6CD0), sea_far = Color::hex(0x1FA6EA), sea_shallow = Color::hex(0x35E3D6);
  Color light = Color::hex(0xFFFBF0);
  Color ambient = Color::hex(0xB0AEE0);  // the colour of the shade
  Color sun = Color::hex(0xFFF8D8);
  Color fog = Color::hex(0xACE3FA);
  Vec3 light_direction{0.55F, 0.7F, -0.5F};  // toward the light
  Vec2 sun_position{8.5F, 7};                // degrees right of +z and above the horizon
  float sun_size = 1.25F;                    // its radius in degrees; 0 hides it and its glitter
  float crescent = 0;                        // 1 makes it a moon
  float night = 0;                           // 0..1: stars, lamps and their glow
  Vec3 fog_range{30, 200, 0.66F};            // where it begins, where it would hide all, and the most that it hides
  float swell = 1;                           // the height of the waves

  Vec3 toward_sun() const;
  // For a direction of length 1; without the disc of the sun and the stars.
  Vec3 sky_color(Vec3 direction) const;
};

class Atmosphere : public Component, public Air {
 public:
  void on_enable() override;
  void on_disable() override;
};

// The sky behind everything, with its sun and stars, for the cameras that see this node's layer.
class Sky : public Drawable {
 public:
  void draw(DrawQueue& queue) const override;
};

// A lamp that warms what is near it at night. A camera uses the nearest one.
class PointLight : public Drawable {
 public:
  Color color{1, 0.6F, 0.22F};
  float intensity = 1;

  void draw(DrawQueue& queue) const override;
};

}  // namespace engine
