/*
 * Reads a template description from JSON, instantiates it and checks the colliders on the copy.
 * The description goes through the JSON parser and the template reader into a Template, and the
 * copy made from it lands in the current scene. The checks cover fields that are given, a field
 * left at its default, and whether an enabled and a disabled collider join physics.
 */
#include "engine/physics/PhysicsComponents.h"

#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/EngineComponents.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateReader.h"
#include "engine/json/Json.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/core/RecordingComponent.h"

namespace engine {
namespace {

class PhysicsComponentsTest : public test::RuntimeFixture {
protected:
    // Component types are registered before a test reads a description, since descriptions name
    // their components by type string.
    PhysicsComponentsTest() { RegisterEngineComponents(); }

    // The callback returns a null template for whatever name it gets, so a description passed here
    // has to stand on its own.
    static Template Read(std::string_view a_description) {
        return Template("Tests/Colliders",
                        TemplateReader::Read(json::Parse(a_description), "Tests/Colliders", "Colliders",
                                             [](std::string_view) { return std::shared_ptr<const Template>(); }));
    }
};

TEST_F(PhysicsComponentsTest, CopiesCollidersWithTheFieldsTheTemplateGives) {
    const Template colliders = Read(R"({"components": [
        {"type": "SphereCollider", "fields": {"m_center": [0, 1, 0], "m_radius": 0.25, "m_isTrigger": true}},
        {"type": "BoxCollider", "enabled": false, "fields": {"m_size": [2, 0, 2]}},
        {"type": "CapsuleCollider", "fields": {"m_radius": 0.1, "m_height": 3, "m_direction": 2}}]})");
    SceneObject& copy = Instantiate(colliders);

    const SphereCollider& sphere = *copy.GetComponent<SphereCollider>();
    EXPECT_EQ(sphere.Center(), (Vector3{0, 1, 0}));
    EXPECT_FLOAT_EQ(sphere.Radius(), 0.25f);
    EXPECT_TRUE(sphere.IsTrigger());
    EXPECT_TRUE(sphere.IsRegistered()) << "a copy in the scene takes part in physics";
    const BoxCollider& box = *copy.GetComponent<BoxCollider>();
    // A zero size on one axis is kept as given, which makes a flat box.
    EXPECT_EQ(box.Size(), (Vector3{2, 0, 2}));
    // The component is disabled in the description, so its copy stays out of physics although its
    // object is in the scene.
    EXPECT_FALSE(box.IsRegistered());
    const CapsuleCollider& capsule = *copy.GetComponent<CapsuleCollider>();
    EXPECT_FLOAT_EQ(capsule.Radius(), 0.1f);
    EXPECT_FLOAT_EQ(capsule.Height(), 3.0f);
    // The number 2 in the description selects the Z axis.
    EXPECT_EQ(capsule.Direction(), CapsuleCollider::Axis::Z);
    // The description leaves the trigger flag out here, so the default holds.
    EXPECT_FALSE(capsule.IsTrigger());
}

} // namespace
} // namespace engine
