#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"

namespace engine {
class Animator;
}

namespace frame {

// A helper of animation set-ups: every frame it sets the animator's integer parameter "id" to its id and
// the animator's speed to a new random value from 0.7 to 1.2, so that copies of one animated object drift
// apart.
//
// The animator is the one on its own object, taken when it first runs. Main thread only.
class testScript final : public engine::CopyableComponent<testScript> {
public:
    static constexpr float MIN_SPEED{0.7f};
    static constexpr float MAX_SPEED{1.2f};

    static auto SerializedFields() { return engine::json::FieldList(engine::json::Field("id", &testScript::m_id)); }

protected:
    void OnFirstRun() override;
    void OnFrame() override;

private:
    engine::Ref<engine::Animator> m_anim{};
    int m_id{};
};

} // namespace frame
