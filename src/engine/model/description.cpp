/*
 * Builds a mesh from a JSON tree of parts. The Assembler walks the tree, handing down a transform,
 * a style and a stack of palettes, and for each place of a part calls the generator registered
 * under the name of one of its members. The generators write to one shared MeshBuilder, whose mesh
 * is taken at the end. Shapes must be declared before a description that uses them is built.
 */
#include "engine/model/description.h"

#include "engine/content/content_store.h"
#include "engine/content/read.h"

namespace engine {
namespace {

constexpr std::string_view kSharedPalette = "Model/palette";

// A static inside the function is made on first use, so declare_shape works even from initialisers
// of other files that run early.
std::map<std::string, ShapeGenerator, std::less<>>& generators() {
  static std::map<std::string, ShapeGenerator, std::less<>> table;
  return table;
}

// What a part passes down to the parts inside it.
struct Style {
  Color color;
  float vary = 0;
  float light = 0;
  bool smooth = true;
  float outline = 1;
};

// Colours spread evenly over 0..1; a gap lets what is beneath show.
struct Pattern {
  std::vector<std::optional<Color>> colors;
  int repeat = 1;

  Color over(Color beneath, float at) const {
    if (colors.empty()) return beneath;
    // With 2 colours repeated 3 times, 0.5 gives slot 3 of 6 and so the second colour. At exactly
    // 1 the index wraps to the first.
    return colors[size_t(at * float(colors.size() * repeat)) % colors.size()].value_or(beneath);
  }
};

Mat4 placement(const Json& json) {
  return compose(read_or(json["at"], Vec3(0)), read_or(json["turn"], Vec3(0)), read_or(json["scale"], Vec3(1)));
}

// Where a part's copies stand inside the part that holds it.
std::vector<Mat4> placements(const Json& part) {
  constexpr int kMostRepeats = 256;
  std::vector<Mat4> places{placement(part)};
  const auto multiply = [&places](const std::vector<Mat4>& by) {
    const std::vector<Mat4> inner = std::exchange(places, {});
    for (const Mat4& outer : by) {
      for (const Mat4& place : inner) places.push_back(outer * place);
    }
  };

  if (const Json& repeat = part["repeat"]; repeat.exists()) {
    std::vector<Mat4> steps(std::clamp(read_as<int>(repeat["count"]), 0, kMostRepeats), Mat4(1));
    // Steps build on one another from the identity: a count of 3 with "at" [1,0,0] stands at x =
    // 0, 1 and 2, and a turn adds up likewise.
    for (size_t i = 1; i < steps.size(); ++i) steps[i] = steps[i - 1] * placement(repeat);
    multiply(steps);
  }
  if (part.has("copies")) {
    std::vector<Mat4> copies;
    for (const Json& copy : part["copies"].elements()) {
      // A copy is a list of x, y, z, then an optional scale and an optional turn about y.
      const Vec3 at{read_as<float>(copy[0]), read_as<float>(copy[1]), read_as<float>(copy[2])};
      copies.push_back(compose(at, {0, read_or(copy[4], 0.0F), 0}, Vec3(read_or(copy[3], 1.0F))));
    }
    multiply(copies);
  }
  if (part.has("mirror")) {
    enum class Axis { x, y, z };
    Mat4 mirrored(1);
    const int axis = int(read_as<Axis>(part["mirror"]));
    // The axis number picks the diagonal entry, so x reflects across the plane x = 0 of the
    // holding part: a place at x = 2 gains a twin at -2.
    mirrored[axis][axis] = -1;
    multiply({Mat4(1), mirrored});
  }
  return places;
}

class Assembler {
 public:
  // The repaint goes in as the outermost palette, and color asks the outermost first, so it
  // overrides a name that the description defines itself.
  explicit Assembler(const Palette& repaint) : palettes_{repaint} {
    if (content().has_document(kSharedPalette)) shared_ = content().document(kSharedPalette);
  }

  void add(const Json& part, const Mat4& parent, Style style) {
    if (!part.is_object()) throw_expected("a part", part);
    // Pushed before its entries are read, so that a colour may name an earlier one of the same
    // palette. It is popped at the end, so siblings do not see it.
    palettes_.emplace_back();
    for (const auto& [name, value] : part["palette"].members()) palettes_.back()[name] = color(value);
    if (part.has("color")) style.color = color(part["color"]);
    style.vary = read_or(part["vary"], style.vary);
    style.light = read_or(part["light"], style.light);
    style.smooth = read_or(part["smooth"], style.smooth);
    style.outline = read_or(part["outline"], style.outline);

    // Inner parts are built again for each place, so nested repeats multiply.
    for (const Mat4& place : placements(part)) {
      if (!add_shape(part, parent * place, style) && !part.has("parts")) throw_expected("a shape or \"parts\"", part);
      for (const Json& inner : part["parts"].elements()) add(inner, parent * place, style);
    }
    palettes_.pop_back();
  }

  Mesh finish() { return builder_.finish(); }

 private:
  Color color(const Json& json) const {
    const std::string& name = json.as_string();
    if (name.starts_with('#')) return read_as<Color>(json);
    for (const Palette& palette : palettes_) {
      if (const auto found = palette.find(name); found != palette.end()) return found->second;
    }
    if (!shared_ || !shared_->has(name)) throw_expected("a colour, or the name of one in a palette", json);
    return read_as<Color>((*shared_)[name]);
  }

  Pattern pattern(const Json& colors, const Json& repeat) const {
    // A repeat below 1 would break the index in Pattern::over. An entry with empty text makes a
    // gap.
    Pattern made{{}, std::max(read_or(repeat, 1), 1)};
    for (const Json& entry : colors.elements())
      made.colors.push_back(entry.as_string().empty() ? std::nullopt : std::optional(color(entry)));
    return made;
  }

  // Builds only the first member that names a declared shape, and returns false if there is none.
  bool add_shape(const Json& part, const Mat4& transform, const Style& style) {
    for (const auto& [name, value] : part.members()) {
      const auto generator = generators().find(name);
      if (generator == generators().end()) continue;

      // Counts up with each shape built, so copies of a part get different seeds, while the same
      // description gets the same ones on each build.
      const int seed = ++shapes_made_;
      const Pattern bands = pattern(part["bands"], part["band_repeat"]);
      const Pattern stripes = pattern(part["stripes"], part["stripe_repeat"]);
      // Stripes lie over bands and bands over the plain colour. A vary of 0.1 and a scatter of
      // 0.75 give a shade of 1.05. The painter refers to locals here, so a generator must not keep
      // it.
      const Painter paint = [&](float u, float v) {
        const Color plain = stripes.over(bands.over(style.color, u), v);
        const float shade = 1 + style.vary * (2 * scatter(seed, int(u * 997), int(v * 997)) - 1);
        return Paint{{plain.r * shade, plain.g * shade, plain.b * shade}, style.light};
      };
      // The builder carries these settings from shape to shape, so they must be set before the
      // generator runs.
      builder_.transform = transform;
      builder_.smooth = style.smooth;
      builder_.outline = style.outline;
      generator->second({builder_, value, part, paint, [this](const Json& json) { return color(json); }, seed});
      return true;
    }
    return false;
  }

  MeshBuilder builder_;
  std::vector<Palette> palettes_;  // outermost first
  std::shared_ptr<const Json> shared_;
  int shapes_made_ = 0;
};

}  // namespace

// Adds to the palette and replaces equal names, leaving its other entries. Values must be colours
// themselves, not names.
void read(const Json& json, Palette& palette) {
  if (!json.is_object()) throw_expected("colours by name", json);
  for (const auto& [name, value] : json.members()) palette[name] = read_as<Color>(value);
}

// The first generator to take a name keeps it; a later one is not stored and gets false.
bool declare_shape(std::string_view name, ShapeGenerator generator) {
  return generators().emplace(name, generator).second;
}

Mesh build_mesh(const Json& description, const Palette& repaint) {
  Assembler assembler(repaint);
  assembler.add(description, Mat4(1), {});
  return assembler.finish();
}

}  // namespace engine
