/*
 * Builds the box from the object's overall scale and world position alone; its rotation is not
 * applied, so turning the object leaves the box's centre and size unchanged.
 */
#include "frame/components/ZVKBounds.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace frame {

engine::Vector3 ZVKBounds::LocalCenter() const {
    return engine::Vector3::Scale(m_bounds.center, Object().GetTransform().LossyScale());
}

engine::Vector3 ZVKBounds::GlobalCenter() const {
    return Object().GetTransform().Position() + LocalCenter();
}

engine::Bounds ZVKBounds::GlobalScaledBounds() const {
    return engine::Bounds(GlobalCenter(),
                          engine::Vector3::Scale(m_bounds.Size(), Object().GetTransform().LossyScale()));
}

} // namespace frame
