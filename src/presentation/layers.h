#pragma once

// What cameras tell apart. Templates write these as numbers.
namespace reeflark::layers {

inline constexpr int kWorld = 0;     // the ship, its crew, fish, effects and the place's scenery
inline constexpr int kBackdrop = 1;  // sky, clouds and sea, which cutscenes share
inline constexpr int kCutscene = 2;
inline constexpr int kMap = 3;
inline constexpr int kTouchRipple = 4;
inline constexpr int kScreensaver = 5;

}  // namespace reeflark::layers
