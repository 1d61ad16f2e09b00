/*
 * Enabled changes go to Lifecycle and routine calls to the scheduler of the runtime that the
 * object's scene belongs to. Starting a routine checks for a scene first, while stopping relies on
 * the routine count to imply one.
 */
#include "engine/core/Component.h"

#include "engine/core/HookGuard.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return m_object->GetTransform();
}

void Component::SetEnabled(bool a_enabled) {
    if (m_enabled == a_enabled) return;
    // Stored before Sync, which is handed only the component. Without an object the flag is merely
    // kept.
    m_enabled = a_enabled;
    if (m_object != nullptr) Lifecycle::Sync(*this);
}

RoutineHandle Component::StartRoutine(Routine a_routine) {
    Scene* scene = m_object != nullptr ? m_object->GetScene() : nullptr;
    if (scene == nullptr || !m_object->ActiveInHierarchy() || IsDestroyed()) {
        Log::Warning("Routine not started: " + HookGuard::Describe(*this) +
                     " is not active in a scene; activate its object first");
        return {};
    }
    return scene->GetRuntime().Routines().Start(*this, std::move(a_routine));
}

void Component::StopRoutine(RoutineHandle a_handle) {
    // This test also guards the next line, which follows the object and its scene without null
    // checks.
    if (m_routineCount == 0 || !a_handle) return;
    m_object->GetScene()->GetRuntime().Routines().Stop(*this, a_handle);
}

void Component::StopAllRoutines() {
    if (m_routineCount == 0) return;
    m_object->GetScene()->GetRuntime().Routines().StopAll(*this);
}

} // namespace engine
