/*
 * Drives the colour and emission of models. One component swings the emission on a sine every
 * frame, one sets it a single time at start, and one passes on a colour whenever its "color"
 * property is set. The first two write to the model on their own node, the last to the materials
 * of the models it lists.
 */
#include "presentation/effects/glow_effects.h"

#include "engine/animation/curve.h"
#include "engine/model/material.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace reeflark {

ENGINE_COMPONENT(TolvarSlowEmissive) {
  using E = TolvarSlowEmissive;
  type.field("emissiveMin", &E::emissiveMin).field("emissiveMax", &E::emissiveMax);
  type.field("emissiveCycleTime", &E::emissiveCycleTime).field("baseColor", &E::baseColor);
}

ENGINE_COMPONENT(TolvarSetEmissiveByScript) {
  type.field("targetEmissiveValue", &TolvarSetEmissiveByScript::targetEmissiveValue);
}

ENGINE_COMPONENT(Animator_material) {
  type.field("materials", &Animator_material::materials).field("color_name", &Animator_material::color_name);
  type.property("color", &Animator_material::Set_Color);
}

namespace {

engine::Color scaled(engine::Color color, float factor) {
  return {color.r * factor, color.g * factor, color.b * factor, color.a * factor};
}

float linear_to_gamma(float value) {
  // This is the sRGB curve, straight near black and a power above: 0.5 becomes about 0.735.
  return value <= 0.0031308F ? 12.92F * value : 1.055F * engine::power(value, 1 / 2.4F) - 0.055F;
}

}  // namespace

float TolvarSlowEmissive::getCurrentEmissiveValue() const {
  const float half = (emissiveMax - emissiveMin) / 2;
  // The wave swings about the middle of the range. With 0.7 and 1, half is 0.15, so a sine between
  // -1 and 1 runs from 0.7 to 1.
  return emissiveMin + half + half * engine::sine_wave(engine::world().time.elapsed - startTime, emissiveCycleTime);
}

void TolvarSlowEmissive::start() {
  myRenderer = node().get<engine::Model>();
  startTime = engine::world().time.elapsed;
}

void TolvarSlowEmissive::update() {
  if (myRenderer) myRenderer->emission = scaled(baseColor, getCurrentEmissiveValue());
}

void TolvarSetEmissiveByScript::start() {
  // The target is linear, so it is converted before it scales the tint.
  if (auto* model = node().get<engine::Model>())
    model->emission = scaled(model->tint, linear_to_gamma(targetEmissiveValue));
}

void Animator_material::Set_Color(engine::Color color) {
  for (const auto& model : materials) {
    const auto material = model ? model->material() : nullptr;
    if (material) (color_name == Channel::tint ? material->tint : material->emission) = color;
  }
}

}  // namespace reeflark
