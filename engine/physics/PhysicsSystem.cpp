/*
 * Keeps one system per runtime by looking for an existing one before adding, and steps the trigger
 * contacts in the physics stage only.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Runtime.h"

namespace engine {

PhysicsSystem& PhysicsSystem::Install(Runtime& a_runtime) {
    if (PhysicsSystem* existing = a_runtime.GetSystem<PhysicsSystem>()) return *existing;
    return a_runtime.AddSystem<PhysicsSystem>({FrameStage::Physics});
}

void PhysicsSystem::Run(FrameStage a_stage) {
    if (a_stage == FrameStage::Physics) m_world.StepContacts();
}

} // namespace engine
