#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/json/FieldList.h"

namespace home {

// Turns its object about the vertical axis after the heading of a target, at most `speed` degrees per
// second: on the mascot's parent with the AR camera as target, the mascot orbits the player and follows
// their view. The step is measured on the full rotations, pitch and roll included, but only the yaw is
// kept, so the object stays level. Main thread only.
class PimboCustomRotate final : public engine::CopyableComponent<PimboCustomRotate> {
public:
    static constexpr float DEFAULT_SPEED{20.0f};

    PimboCustomRotate() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("speed", &PimboCustomRotate::speed),
                                       Field("imanTarget", &PimboCustomRotate::imanTarget));
    }

    void SetTarget(engine::Transform* a_target) { imanTarget = a_target; }
    void SetSpeed(float a_degreesPerSecond) { speed = a_degreesPerSecond; }

protected:
    void OnFrame() override;

private:
    // The game's own field names, as the templates give them.
    float speed{DEFAULT_SPEED};
    engine::Ref<engine::Transform> imanTarget;
};

} // namespace home
