/*
 * Both overloads return the lifetime's token as a weak pointer, so a tween watches its target
 * without owning it.
 */
#include "engine/tween/TweenLiveness.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {

std::weak_ptr<const void> TweenLiveness(const Component& a_component) {
    return a_component.GetLifetime().Token();
}

std::weak_ptr<const void> TweenLiveness(const SceneObject& a_object) {
    return a_object.GetLifetime().Token();
}

} // namespace engine
