/*
 * Each frame, turns the object's yaw towards the target's by a step scaled with frame time.
 */
#include "home/legacy/PimboCustomRotate.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

namespace home {

void PimboCustomRotate::OnFrame() {
    const engine::Transform* target = imanTarget.Get();
    if (target == nullptr) return;
    engine::Transform& own = Object().GetTransform();
    const engine::Quaternion step =
        engine::Quaternion::RotateTowards(own.Rotation(), target->Rotation(), speed * engine::Time::DeltaTime());
    // At speed 20 and a 0.05 s frame, the full rotation step is 1 degree.
    own.SetRotation(engine::Quaternion::Euler(0.0f, step.EulerAngles().y, 0.0f));
}

} // namespace home
