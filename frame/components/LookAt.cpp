/*
 * Aims again each frame, so the object follows a moving target.
 */
#include "frame/components/LookAt.h"

#include "engine/core/Transform.h"

namespace frame {

void LookAt::OnFrame() {
    if (m_target) Object().GetTransform().LookAt(m_target->GetTransform());
}

} // namespace frame
