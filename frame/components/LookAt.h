#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/json/FieldList.h"

namespace frame {

// Turns its own object to face a target every frame, while it has one.
//
//   badge.AddComponent<LookAt>().SetTarget(&camera.Object());
//
// Main thread only.
class LookAt final : public engine::CopyableComponent<LookAt> {
public:
    static auto SerializedFields() { return engine::json::FieldList(engine::json::Field("target", &LookAt::m_target)); }

    void SetTarget(engine::SceneObject* a_target) { m_target = a_target; }

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::SceneObject> m_target{};
};

} // namespace frame
