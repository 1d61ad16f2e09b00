/*
 * Gives physics tests a runtime of their own with the physics system installed, and short ways to
 * put colliders into its active scene.
 */
#pragma once
// Test helpers: a current runtime with one fixed step per frame, and builders of collider objects.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/SphereCollider.h"

namespace engine::test {

class PhysicsFixture : public testing::Test {
protected:
    PhysicsFixture() { m_runtime.SetFrameDelta(0.02); }

    [[nodiscard]] PhysicsWorld& World() { return m_physics.World(); }

    // The collider is added to an object already in the scene and gets its radius afterwards.
    SphereCollider& SphereAt(std::string a_name, Vector3 a_position, float a_radius = 0.5f, int a_layer = 0) {
        SceneObject& object = m_runtime.ActiveScene().CreateObject(std::move(a_name));
        object.SetLayer(a_layer);
        object.GetTransform().SetPosition(a_position);
        auto& collider = object.AddComponent<SphereCollider>();
        collider.SetRadius(a_radius);
        return collider;
    }

    // The size is the full edge length: a box of size 1 centred at z = 5.3 has its front at 4.8.
    BoxCollider& BoxAt(std::string a_name, Vector3 a_position, Vector3 a_size, int a_layer = 0) {
        SceneObject& object = m_runtime.ActiveScene().CreateObject(std::move(a_name));
        object.SetLayer(a_layer);
        object.GetTransform().SetPosition(a_position);
        auto& collider = object.AddComponent<BoxCollider>();
        collider.SetSize(a_size);
        return collider;
    }

    // Keep this order: the scope makes the runtime current and the physics system is installed
    // into it, so both need it built first and destroyed last.
    Runtime m_runtime;
    RuntimeScope m_scope{m_runtime};
    PhysicsSystem& m_physics{PhysicsSystem::Install(m_runtime)};
};

} // namespace engine::test
