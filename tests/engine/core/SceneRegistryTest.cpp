/*
 * Checks that scene builders are stored by name, replaced on a second registration, gone after
 * removal, and refused when empty.
 */
#include "engine/core/SceneRegistry.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

TEST(SceneRegistryTest, RegisterReplaceAndUnregister) {
    std::string built;
    SceneRegistry::Register("SceneRegistryTest.A", [&built](Scene&) { built = "first"; });
    // The same name again replaces the builder, so only "second" may be written.
    SceneRegistry::Register("SceneRegistryTest.A", [&built](Scene&) { built = "second"; });
    ASSERT_TRUE(SceneRegistry::Contains("SceneRegistryTest.A"));

    Runtime runtime;
    (*SceneRegistry::Find("SceneRegistryTest.A"))(runtime.ActiveScene());
    // The registry is static and outlives the test, while the builder refers to the local string,
    // so it must be removed here.
    SceneRegistry::Unregister("SceneRegistryTest.A");

    EXPECT_EQ(built, "second");
    EXPECT_FALSE(SceneRegistry::Contains("SceneRegistryTest.A"));
    EXPECT_EQ(SceneRegistry::Find("SceneRegistryTest.A"), nullptr);
}

TEST(SceneRegistryTest, ABuilderIsRequired) {
    EXPECT_THROW(SceneRegistry::Register("SceneRegistryTest.Empty", {}), std::invalid_argument);
    EXPECT_FALSE(SceneRegistry::Contains("SceneRegistryTest.Empty"));
}

} // namespace
} // namespace engine
