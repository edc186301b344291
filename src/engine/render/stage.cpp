/*
 * Keeps each Drawable listed on the running world's stage from on_enable until on_disable.
 */
#include "engine/render/stage.h"

#include "engine/scene/world.h"

namespace engine {

void Drawable::on_enable() { stage().drawables.emplace_back(this); }

void Drawable::on_disable() { std::erase(stage().drawables, this); }

Stage& stage() { return service<Stage>(); }

}  // namespace engine
