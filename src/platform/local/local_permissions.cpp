/*
 * Answers a permission request later, by copying player_grants into held and sending the result to
 * the node named in the request.
 */
#include "platform/local/local_permissions.h"

#include "engine/scene/registry.h"
#include "platform/stand_in.h"

namespace reeflark {

void LocalPermissions::requestPermission(const std::string& object, const std::string& method,
                                         const std::string& names) {
  answer_later(*this, [=, this] {
    held = player_grants;
    // Looked up when the answer is due, so a node that isn't there by then gets nothing.
    engine::Node* receiver = engine::world().root().find_descendant(object);
    if (receiver) engine::send(*receiver, method, held ? "" : names);
  });
}

}  // namespace reeflark
