/*
 * Stands templates and models in a small world with a backdrop and a camera, steps it by a fixed
 * frame and takes screenshots. The constructor builds the stage and lets it run for a while;
 * shoot() then puts up one subject, advances it to each time and destroys it, so subjects follow
 * one another in the same world. Subjects and company go through put_up(), which strips their
 * description before any node is built from it, while the backdrop is instantiated whole.
 */
#include "preview/studio.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/animation/animator.h"
#include "engine/content/content_store.h"
#include "engine/content/read.h"
#include "engine/host/device.h"
#include "engine/host/paths.h"
#include "engine/render/model.h"
#include "engine/render/picture.h"
#include "engine/render/screenshot.h"
#include "engine/scene/template.h"

namespace reeflark::preview {
namespace {

using engine::Json;
using engine::Vec3;

constexpr float kFrame = 1.0F / 30;
// Components of other kinds are erased from a subject, so a new visible kind has to be listed here
// to appear in a picture.
constexpr std::array<std::string_view, 8> kLooks{"Model",      "Sprite", "LineRenderer", "Trail",
                                                 "PointLight", "Foam",   "Animator",     "ParticleSystem"};

// Clips may drive and call the behaviours that are left out.
void keep_motion(Json& controller) {
  for (auto& [name, value] : controller.edit_members()) {
    if (!value.is_object()) continue;
    value.remove("hook");
    value.remove("events");
    // A clip loses its own hook and events above, but what lies deeper inside it is left as it is.
    if (name != "clip") keep_motion(value);
  }
}

void keep_looks(Json& node) {
  std::erase_if(node.edit("components").edit_members(), [](const Json::Member& component) {
    // A key may carry a suffix after "#": "Sprite#2" is compared as "Sprite", and a key without
    // one is compared whole.
    return std::ranges::find(kLooks, component.key.substr(0, component.key.find('#'))) == kLooks.end();
  });
  node.remove("layer");
  if (node["components"].has("Animator")) {
    Json& controller = node.edit("components").edit("Animator").edit("controller");
    // Text names a controller kept in its own document; its content takes the place of the name,
    // so that keep_motion() has members to edit.
    if (controller.is_text()) controller = *engine::content().document(controller.as_string());
    keep_motion(controller);
  }
  for (auto& [name, child] : node.edit("children").edit_members()) keep_looks(child);
}

// Makes the text search in is_extended() independent of how a document is indented. Blanks inside
// strings go as well, which is why the reference is stripped the same way.
std::string without_blanks(std::string text) {
  std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
  return text;
}

// A folder's base only makes sense with the values that the documents which extend it give.
bool is_extended(const std::string& base, const std::vector<std::string>& documents) {
  // For a base "Prefab/a/base" this looks for "extends":"Prefab/a/base" anywhere in the other
  // documents' text, at whatever depth it stands.
  const std::string reference = without_blanks(fmt::format(R"("extends":"{}")", base));
  return std::ranges::any_of(documents, [&](const std::string& document) {
    const std::optional<std::string> text = engine::content().read(document + ".json");
    return document != base && text && without_blanks(*text).find(reference) != std::string::npos;
  });
}

}  // namespace

Studio::Studio(Setup setup) : setup_(std::move(setup)) {
  // Has to come first, since the backdrop and the company are read from the content store.
  world_.provide<engine::ContentStore>(engine::content_roots("reeflark"));
  engine::device().screen_size = setup_.size;
  engine::Animator& sky =
      *engine::instantiate_required("Prefab/ambience/backdrop", world_.scene()).get<engine::Animator>();
  // The sky's name serves twice, as the state to play and as the bool to turn on.
  sky.play(setup_.sky);
  sky.set_bool(setup_.sky, true);
  sky.set_float("time", setup_.hour);
  camera_ = &world_.scene().add_child("camera").add<engine::Camera>();
  for (const std::string& path : setup_.company) put_up(path);
  // Moves the sky and the company on by 30 of the longest frames before the first subject arrives.
  for (int i = 0; i < 30; ++i) world_.step(engine::Time::kLongestFrame);
}

std::vector<std::string> Studio::expand(const std::vector<std::string>& paths) const {
  std::vector<std::string> all;
  for (const std::string& path : paths) {
    std::vector<std::string> held = engine::content().list(path, ".json");
    std::erase_if(held, [&held](const std::string& document) { return is_extended(document, held); });
    std::ranges::move(engine::content().list(path, ".svg"), back_inserter(held));
    // A path that lists nothing is taken to be a subject itself.
    if (held.empty()) held.push_back(path);
    std::ranges::move(held, back_inserter(all));
  }
  return all;
}

std::vector<engine::Bitmap> Studio::shoot(const std::string& subject, const std::vector<float>& times) {
  // An icon needs no world. It gives a single picture however many times are asked for, and a new
  // bitmap of the same size if it cannot be loaded, so the sheet keeps its cell.
  if (subject.starts_with("Icon/"))
    return {engine::load_picture(subject, setup_.size).value_or(engine::Bitmap(setup_.size))};

  engine::Node& node = put_up(subject);
  // Set before the first step, so that the subject's very first frame already answers to them.
  for (engine::Animator* animator : node.all_in_children<engine::Animator>()) {
    for (const std::string& trigger : setup_.triggers) animator->set_trigger(trigger);
    for (const std::string& name : setup_.switches) animator->set_bool(name, true);
    if (!setup_.state.empty()) animator->play(setup_.state);
  }
  size_t triangles = 0;
  for (const engine::Model* model : node.all_in_children<engine::Model>())
    triangles += model->mesh()->triangles.size() / 3;
  fmt::print("{}: {} triangles\n", subject, triangles);

  std::vector<engine::Bitmap> pictures;
  // The clock runs on from one picture to the next, which is why the times must ascend. Even time
  // 0 gets a step: for 0 and 0.05, the first picture comes after one step and the second after two
  // in all.
  for (float now = 0; const float time : times) {
    for (; now <= time; now += kFrame) world_.step(kFrame);
    // Aimed once, after the steps to the first time, so that later pictures show the subject's
    // movement and not the camera's.
    if (pictures.empty()) aim_at(node);
    pictures.push_back(engine::take_screenshot());
  }
  // A turret, for one, stays stowed until the game switches it on.
  if (triangles > 0 && node.all_in_children<engine::Model>().empty())
    fmt::print(stderr, "{}: nothing is shown; its animators may wait for a switch (--switch NAME)\n", subject);
  node.destroy();
  // Gives the world a frame without the subject before the next one is put up.
  world_.step(kFrame);
  return pictures;
}

engine::Node& Studio::put_up(const std::string& path) {
  Json description = *engine::content().document(path);
  // A document with neither components nor children is taken as a bare model, and wrapped so that
  // the rest can treat it as a template.
  if (!description.has("components") && !description.has("children"))
    description = Json::object().set("components", Json::object().set("Model", description));
  // Must come before apply_template(), or the behaviours would be built along with the looks.
  keep_looks(description);
  const engine::Assembly assembly;
  engine::Node& node = world_.scene().add_child(path);
  engine::apply_template(description, node);
  return node;
}

void Studio::aim_at(const engine::Node& subject) {
  engine::Node& eye = camera_->node();
  if (setup_.game_view) {
    const auto rig = engine::content().document("Prefab/camera/fishing");
    const Json& viewpoint = (*rig)["children"]["viewpoints"]["children"]["idle"];
    eye.position = engine::read_as<Vec3>(viewpoint["position"]);
    eye.euler = engine::read_as<Vec3>(viewpoint["rotation"]);
    // Zoom divides the tangent of the half angle, so it scales the picture evenly: zoom 1 gives 52
    // degrees, zoom 2 about 27.4.
    camera_->field_of_view = glm::degrees(2 * std::atan(std::tan(glm::radians(26.0F)) / setup_.zoom));
    if (setup_.zoom > 1) eye.euler.x = 0;
    return;
  }

  // Starts inside out, so that the first corner replaces both ends.
  Vec3 low(std::numeric_limits<float>::max());
  Vec3 high = -low;
  for (const engine::Model* model : subject.all_in_children<engine::Model>()) {
    for (const Vec3 corner : {model->mesh()->low, model->mesh()->high}) {
      // Each corner is tried for both ends, since a turned node can swap which one is lower.
      low = glm::min(low, model->node().to_world(corner));
      high = glm::max(high, model->node().to_world(corner));
    }
  }
  // Still inside out means that no model was found; a box 4 units wide and high, standing at the
  // origin, is framed instead.
  if (low.x > high.x) std::tie(low, high) = std::pair(Vec3(-2, 0, -2), Vec3(2, 4, 2));
  camera_->field_of_view = 30;
  camera_->near = 0.1F;
  eye.euler = {10, setup_.turn, 0};
  // The distance follows the box's diagonal: the box above has one of about 6.9, so the eye stands
  // about 11.8 away at zoom 1 and half as far at zoom 2.
  const float distance = glm::distance(low, high) * 1.7F / setup_.zoom;
  // The third column is the direction the eye faces; going back along it from the middle of the
  // box keeps the subject centred at any turn.
  eye.position = (low + high) / 2.0F - Vec3(engine::rotation_matrix(eye.euler)[2]) * distance;
}

}  // namespace reeflark::preview
