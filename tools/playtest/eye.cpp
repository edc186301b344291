/*
 * Walks the live canvases to find what a player could see, and judges it without drawing.
 * `everything_shown` yields a flat list in drawing order, on which the rest relies: what comes
 * later in the list lies in front. `layout_faults` checks the content of each node by itself, and
 * a control also against the part of the list behind its own place. Areas are compared in screen
 * pixels. The list holds plain pointers to nodes, so it must be used before the interface changes.
 */
#include "playtest/eye.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <span>

#include "engine/host/device.h"
#include "engine/text/font.h"
#include "engine/text/markup.h"
#include "engine/text/utf8.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/sprites.h"
#include "engine/widgets/text_input.h"

namespace reeflark::playtest {
namespace {

using engine::Bounds;
using engine::Label;

// How far something may stick out before it counts as off screen, so that rounding brings no
// reports.
constexpr float kSlack = 3;  // pixels

struct Shown {
  const engine::Node* node;
  Bounds area;
  Bounds clip;  // where it can be seen: the screen, cut down by the panels that clip it
  bool touchable;
  bool moves;  // it scrolls, or lies in the scene or on the map, so it may well leave the screen
  bool center_seen;
};

std::vector<Shown> everything_shown() {
  std::vector<Shown> shown;
  for (engine::Canvas* canvas : engine::Canvas::all_live()) {
    std::optional<engine::Placement> root = canvas->placement();
    if (!root) continue;
    const Bounds screen = root->clip;
    const bool world = canvas->space == engine::Canvas::Space::world;
    // An interface canvas is walked past the screen's edge, so that a control pushed wholly off it is still seen.
    if (!world) root->clip = screen.grown(1e9F);
    engine::walk_shown(canvas->node(), *root, [&](const engine::Rect& rect, const engine::Placement& placement) {
      const Bounds area = placement.project(rect.bounds());
      // The walk of an interface canvas starts with an almost endless clip, so the true screen is
      // cut in again here.
      const Bounds clip = placement.clip.intersection(screen);
      // Whatever lies under a drag handler counts as scrolling, as does everything on a world
      // canvas.
      const bool moves = world || rect.node().get_in_parents<engine::DragHandler>();
      // Something that moves is left out once it is out of view, which is normal for it. The rest
      // stays in the list, so that `off_screen` can report it.
      if (moves && area.grown(1).intersection(clip).empty()) return;
      shown.push_back(
          {&rect.node(), area, clip, rect.touchable && placement.touchable, moves, clip.contains(area.center())});
    });
  }
  return shown;
}

const Label* label_on(const engine::Node& node) {
  const auto* label = node.get<Label>();
  // An empty, disabled or fully transparent label counts as no label at all.
  return label && label->enabled() && !label->text().empty() && label->color.a > 0 ? label : nullptr;
}

// Off the screen, or cut off by a panel that does not scroll.
bool off_screen(const Shown& shown) {
  const Bounds screen = Bounds{{0, 0}, engine::device().screen_size}.intersection(shown.clip).grown(kSlack);
  // Both corners must lie within the visible part, so being partly cut off is enough. With a slack
  // of 3, the right edge on a screen 1000 wide may reach 1003.
  return !shown.moves && !(screen.contains(shown.area.min) && screen.contains(shown.area.max));
}

bool has_raw_markup(const std::string& plain) {
  const auto opens = [](char a, unsigned char b) {
    // Finds "<b", "</" and "{0", but not "a < b" or "<5", which may be plain text. The second
    // character is unsigned because std::islower and std::isalnum are undefined for negative
    // values.
    return (a == '<' && (std::islower(b) || b == '/')) || (a == '{' && std::isalnum(b));
  };
  return std::adjacent_find(plain.begin(), plain.end(), opens) != plain.end();
}

std::string fault_of(const Label& label) {
  const std::string plain = label.plain_text();
  // A text input is exempt, since what is typed into it may well outgrow its box.
  if (label.overflows() && !label.node().get_in_parents<engine::TextInput>()) return "overflows";
  // The checks below concern markup and content, so a label without rich text is judged by its
  // size alone.
  if (!label.rich) return "";
  if (plain.find(":missing") != std::string::npos) return "is missing";
  if (has_raw_markup(plain)) return "shows raw markup";
  for (const engine::TextSpan& span : engine::parse_markup(label.text(), label.font_size)) {
    if (!span.sprite.empty() && !engine::sprites().exists(span.sprite)) return "lacks the sprite " + span.sprite;
    for (const char32_t letter : span.text) {
      // Control characters such as a line break need no glyph.
      if (letter >= U' ' && !engine::load_font(label.font()).has(letter))
        return "lacks " + engine::encode_utf8({&letter, 1});
    }
  }
  return "";
}

std::string content_fault(const engine::Node& node) {
  const auto* image = node.get<engine::Image>();
  // A missing sprite is reported ahead of a fault in the label on the same node; the latter shows
  // up once the sprite is there.
  if (image && image->enabled() && !image->sprite.empty() && !engine::sprites().exists(image->sprite)) {
    return fmt::format("the sprite {} is missing", image->sprite);
  }
  const Label* label = label_on(node);
  const std::string fault = label ? fault_of(*label) : "";
  return fault.empty() ? "" : fmt::format("\"{}\" {}", label->text(), fault);
}

// Something that is there to keep touches from what is behind it.
bool is_backdrop(const Shown& shown) {
  const engine::Vec2 share = shown.area.size() / engine::Vec2(engine::device().screen_size);
  // On a screen of 1920 x 1080, a touchable panel of 1200 x 800 covers about 0.46 of it and is a
  // backdrop even if it handles touches. One of 960 x 540 covers 0.25, so it is a backdrop just
  // when it has no handler.
  return shown.touchable && (!shown.node->get<engine::PointerHandler>() || share.x * share.y > 0.4F);
}

std::string control_fault(const Shown& control, std::span<const Shown> in_front) {
  const engine::Vec2 center = control.area.center();
  const auto hides = [center](const Shown& other) { return is_backdrop(other) && other.area.contains(center); };
  if (off_screen(control)) return "the control is off screen";
  // A control whose center is clipped away or behind a backdrop is out of play for now, so nothing
  // that covers it matters. This has to come before the search for a cover, which would otherwise
  // report each control behind an open window.
  if (!control.center_seen || std::ranges::any_of(in_front, hides)) return "";
  const auto covers = [&](const Shown& other) {
    // The control's own children, such as its label or icon, lie in front of it but do not count
    // as covers.
    return other.touchable && other.area.contains(center) && !other.node->is_within(*control.node);
  };
  const auto cover = std::ranges::find_if(in_front, covers);
  // A control that moves may pass under a fixed bar as it scrolls, so covering it is no fault.
  return control.moves || cover == in_front.end() ? "" : "the control is covered by " + cover->node->path();
}

}  // namespace

std::vector<const Label*> visible_labels() {
  std::vector<const Label*> labels;
  for (const Shown& shown : everything_shown()) {
    if (const Label* label = label_on(*shown.node)) labels.push_back(label);
  }
  return labels;
}

bool text_visible(std::string_view part) {
  return std::ranges::any_of(visible_labels(), [part](const Label* label) {
    // Looks in the raw text and in the plain one, so a part that runs across a tag is found as
    // well.
    return label->text().find(part) != std::string::npos || label->plain_text().find(part) != std::string::npos;
  });
}

std::vector<std::string> layout_faults() {
  std::vector<std::string> faults;
  const auto report = [&faults](const engine::Node& node, const std::string& fault) {
    const std::string line = node.path() + ": " + fault;
    // A row in a scroll view can be met twice, in the list and in the walk over all rows below, so
    // a line that is already there is not added again.
    if (!fault.empty() && std::ranges::find(faults, line) == faults.end()) faults.push_back(line);
  };

  const std::vector<Shown> all = everything_shown();
  for (size_t i = 0; i < all.size(); ++i) {
    const engine::Node& node = *all[i].node;
    report(node, content_fault(node));
    // Damage numbers, on a canvas that takes no touches, drift wherever they like.
    if (label_on(node) && off_screen(all[i]) && node.get_in_parents<engine::CanvasRaycaster>()) {
      report(node, "the text is off screen");
    }
    // The span starts just after this element, so it holds what is drawn later and can lie on top
    // of it.
    if (all[i].touchable && !is_backdrop(all[i])) report(node, control_fault(all[i], std::span(all).subspan(i + 1)));
    if (!node.get<engine::ScrollView>()) continue;
    // The rows that are scrolled away count too.
    const engine::Placement unclipped{.clip = Bounds().grown(1e9F)};
    for (engine::Node* rows : node.children()) {
      engine::walk_shown(*rows, unclipped, [&](const engine::Rect& rect, const engine::Placement&) {
        report(rect.node(), content_fault(rect.node()));
      });
    }
  }
  return faults;
}

}  // namespace reeflark::playtest
