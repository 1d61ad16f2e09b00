#pragma once
// Test helper: a running scene with physics and tweens for the Protector game's objects, a turtle with a
// trigger at the origin and a camera five units in front of it.

#include <string>

#include <gtest/gtest.h>

#include "arcade/protector/ProtectorTarget.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"

namespace arcade::test {

class ProtectorObjectsFixture : public testing::Test {
protected:
    static constexpr double FRAME = 0.02;

    ProtectorObjectsFixture() {
        m_runtime.SetFrameDelta(FRAME);
        engine::tween::TweenSystem::Install(m_runtime);
        engine::Random::Shared().Seed(5);
        m_cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -5.0f});
        auto& trigger = m_targetObject.AddComponent<engine::SphereCollider>();
        trigger.SetRadius(0.5f);
        trigger.SetIsTrigger(true);
        m_target.Construct(std::make_shared<ProtectorTargetController>([this] { ++m_hits; }));
    }

    // An object with a sphere collider and the component T, at a_position.
    template <typename T> T& Piece(std::string a_name, engine::Vector3 a_position) {
        engine::SceneObject& object = m_runtime.ActiveScene().CreateObject(std::move(a_name));
        object.GetTransform().SetPosition(a_position);
        object.AddComponent<engine::SphereCollider>().SetRadius(0.2f);
        return object.AddComponent<T>();
    }

    void RunSeconds(double a_seconds) {
        const int frames = static_cast<int>(a_seconds / FRAME + 0.5);
        for (int frame = 0; frame < frames; ++frame)
            m_runtime.Step();
    }

    engine::Runtime m_runtime;
    engine::RuntimeScope m_scope{m_runtime};
    engine::PhysicsSystem& m_physics{engine::PhysicsSystem::Install(m_runtime)};
    engine::SceneObject& m_cameraObject{m_runtime.ActiveScene().CreateObject("ARCamera")};
    engine::Camera& m_camera{m_cameraObject.AddComponent<engine::Camera>()};
    engine::SceneObject& m_targetObject{m_runtime.ActiveScene().CreateObject("Turtle")};
    ProtectorTarget& m_target{m_targetObject.AddComponent<ProtectorTarget>()};
    int m_hits{};
};

} // namespace arcade::test
