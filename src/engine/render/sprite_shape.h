#pragma once

namespace engine {

// White shapes that fill their quad, for sprites and particles.
enum class SpriteShape {
  disc,
  glow,
  ring,
  square,
  star,
  sparkle,
  drop,
  puff,
  bubble,
  heart,
  leaf,
  flake,
  beam,
  note,
  z,
  moon,
  ribbon
};

}  // namespace engine
