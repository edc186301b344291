/*
 * Works out where nodes are by walking up their parents. A point is scaled, turned, then moved at
 * each level on its way to the world, and to_local undoes those steps in reverse, starting from
 * the root. World angles combine turns alone and ignore scale.
 */
#include <cmath>
#include <cstring>

#include "engine/scene/node.h"

namespace engine {
namespace {

Mat4 world_rotation(const Node* node) {
  return node ? world_rotation(node->parent()) * Mat4(node->rotation()) : Mat4(1);
}

bool is_turned(const Node* node) { return node && (node->euler != Vec3(0) || is_turned(node->parent())); }

}  // namespace

const glm::mat3& Node::rotation() const {
  // Compares bits, so NaN angles match themselves and are not worked out each time. The initial
  // zeros go with the identity matrix.
  if (std::memcmp(&rotation_of_, &euler, sizeof euler) != 0) {
    rotation_ = glm::mat3(rotation_matrix(euler));
    rotation_of_ = euler;
  }
  return rotation_;
}

Mat4 Node::local_matrix() const { return compose(position, rotation(), scale); }
Mat4 Node::world_matrix() const { return parent_ ? parent_->world_matrix() * local_matrix() : local_matrix(); }

Vec3 Node::to_world(Vec3 local_point) const {
  Vec3 point = local_point;
  for (const Node* node = this; node; node = node->parent_) {
    point *= node->scale;
    if (node->euler != Vec3(0) && point != Vec3(0)) point = node->rotation() * point;
    point += node->position;
  }
  return point;
}

Vec3 Node::to_local(Vec3 world_point) const {
  Vec3 point = (parent_ ? parent_->to_local(world_point) : world_point) - position;
  // A vector on the left multiplies by the transpose, which for a rotation is its inverse.
  if (euler != Vec3(0)) point = point * rotation();
  // An axis of scale 0 has flattened all points to one, so 0 stands for them.
  for (int axis = 0; axis < 3; ++axis) point[axis] = scale[axis] == 0 ? 0 : point[axis] / scale[axis];
  return point;
}

Vec3 Node::world_position() const { return parent_ ? parent_->to_world(position) : position; }
void Node::set_world_position(Vec3 point) { position = parent_ ? parent_->to_local(point) : point; }

// With no turned ancestor the angles come back exactly as set, without a trip through a matrix.
Vec3 Node::world_euler() const { return is_turned(parent_) ? euler_angles(world_rotation(this)) : euler; }

void Node::set_world_euler(Vec3 angles) {
  euler = is_turned(parent_) ? euler_angles(glm::transpose(world_rotation(parent_)) * rotation_matrix(angles)) : angles;
}

}  // namespace engine
