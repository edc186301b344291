// Every colour, type size and measure of the interface, in canvas units (a phone is 360 wide).
#pragma once

#include "engine/base/math.h"

namespace reeflark::kit {

using engine::Color;

inline constexpr Color kInk = Color::hex(0x1B2A55);  // outlines and dark text; nothing is black
inline constexpr Color kWhite = Color::hex(0xFFFFFF);
inline constexpr Color kCream = Color::hex(0xFFF6E3);
inline constexpr Color kMuted = Color::hex(0x7A6A55);  // secondary text on cream
inline constexpr Color kSky = Color::hex(0xA9DDFF);    // secondary text on dark
inline constexpr Color kGain = Color::hex(0x23892F);   // on cream
inline constexpr Color kLime = Color::hex(0x9BEB55);   // a gain on dark
inline constexpr Color kSun = Color::hex(0xFFE56B);
inline constexpr Color kLink = Color::hex(0x1D5FB8);
inline constexpr Color kShort = Color::hex(0xFFB3A8);  // a price that cannot be paid
inline constexpr Color kSilhouette = Color::hex(0xA8926F);
inline constexpr Color kDim = Color::hex(0x070C2E, 0.62F);  // behind a window

// A colour always means the same: green buys, gold is selected, blue navigates, red closes, purple is rare, teal
// titles, grey is disabled.
enum class Tone { green, gold, blue, red, purple, teal, grey, cream, navy };

struct Shades {
  Color top, bottom, lip;
};
Shades shades(Tone tone);

// The backgrounds that a Plate can have. Those marked * take a tone.
enum class Look {
  button,  // * outline, gradient, lip and gloss
  round,   // * the same as a disc or capsule
  tile,    // * behind an icon
  disc,    // * the same, round
  pastel,  // * pale and without an outline, behind a picture on a card
  pill,    // * a small outlined capsule
  tag,     // * a pale capsule for dark text
  fill,    // * the filled part of a bar
  frame,   // * only an edge, to mark the selected card
  track,   // the empty part of a bar
  hud,     // dark glass over the sea
  panel,   // cream in a wooden frame
  card,    // white, on a panel
  locked,  // a card that is not available
  well,    // a hollow in a panel
  field,   // takes typed text
  bar,     // navy, along an edge of the screen
};

// How a label is set. Start from one of the constants below: kName.light().centered().
struct Type {
  float size = 10;
  Color color = kInk;
  bool outlined = false;
  bool display = false;  // the bouncy face of damage numbers
  bool wraps = false;
  bool digits = false;  // of equal width, so that a counter does not jitter
  int side = 0;         // 0 left, 1 centre, 2 right

  constexpr Type sized(float units) const { return with(&Type::size, units); }
  constexpr Type in(Color ink) const { return with(&Type::color, ink); }
  // With an ink outline, for text over the sea or over colour.
  constexpr Type light(Color ink = kWhite) const { return in(ink).with(&Type::outlined, true); }
  constexpr Type centered() const { return with(&Type::side, 1); }
  constexpr Type right() const { return with(&Type::side, 2); }
  constexpr Type wrapped() const { return with(&Type::wraps, true); }

 private:
  template <class V>
  constexpr Type with(V Type::*member, V value) const {
    Type changed = *this;
    changed.*member = value;
    return changed;
  }
};

inline constexpr Type kTitle{.size = 16.5F};
inline constexpr Type kName{.size = 12.5F};
inline constexpr Type kBody{.size = 10.5F};
inline constexpr Type kNote{.size = 9.5F, .color = kMuted};
inline constexpr Type kSmall{.size = 8.5F};
inline constexpr Type kParagraph{.size = 11.5F, .wraps = true, .side = 1};
inline constexpr Type kButtonText{.size = 12.5F, .color = kWhite, .outlined = true, .side = 1};
inline constexpr Type kCounter{.size = 11.5F, .color = kWhite, .digits = true, .side = 2};
inline constexpr Type kDisplay{.size = 20, .color = kWhite, .outlined = true, .display = true, .side = 1};
// No text shrinks below this to fit: it takes a second line where there is room, and otherwise ends in an ellipsis.
inline constexpr float kSmallestType = 7;

inline constexpr float kMargin = 8;  // from the screen's edge
inline constexpr float kGap = 5;
inline constexpr float kWindowWidth = 342;
inline constexpr float kWindowHeight = 460;
inline constexpr float kPopupWidth = 290;
inline constexpr float kRowHeight = 46;
inline constexpr float kTileSize = 36;
inline constexpr float kButtonHeight = 34;
inline constexpr float kSmallButton = 26;
inline constexpr float kPriceWidth = 84;
inline constexpr float kSideButton = 34;
inline constexpr float kSidePitch = 47;
inline constexpr float kTabBarHeight = 51;
inline constexpr float kPillHeight = 19;
inline constexpr float kBarHeight = 15;

}  // namespace reeflark::kit
