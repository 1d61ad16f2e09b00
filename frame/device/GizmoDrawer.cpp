/*
 * Passes the drawing call to the script when one is set; GenerateGizmoDrawer ignores both
 * arguments and answers null.
 */
#include "frame/device/GizmoDrawer.h"

#include "engine/core/Objects.h"

namespace frame {

void GizmoDrawer::OnDrawGizmos() const {
    if (Script) Script->OnDrawGizmos();
}

void GizmoDrawer::Remove() {
    engine::Destroy(Object());
}

GizmoDrawer* GizmoDrawerUtility::GenerateGizmoDrawer(const std::shared_ptr<IGizmoDrawer>&, engine::Transform*) {
    return nullptr;
}

} // namespace frame
