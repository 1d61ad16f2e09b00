/*
 * Pins the registry's rules: one descriptor per C++ type, one type per name, and no loops among
 * base classes. All tests share the same registry and reuse Registered, so each registers it anew,
 * which clears what an earlier test declared.
 */
#include "frame/reflection/ReflectionRegistry.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace frame {
namespace {

struct Registered {};
struct Rival {};
struct Unregistered {};

// Registration resets the existing descriptor in place, so references and base pointers held
// elsewhere stay valid. The origin changes from Engine to Application and the declared method Old
// is gone.
TEST(ReflectionRegistryTest, RegisteringAgainStartsTheSameTypeOver) {
    ReflectedType& first = ReflectionRegistry::Register<Registered>("RegistryTest.Registered", TypeOrigin::Engine);
    first.Declare(MemberKind::Method, "Old", nullptr);
    ReflectedType& again = ReflectionRegistry::Register<Registered>("RegistryTest.Registered", TypeOrigin::Application);
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(ReflectionRegistry::Find<Registered>(), &first);
    EXPECT_EQ(again.Origin(), TypeOrigin::Application);
    EXPECT_TRUE(again.Members(MemberKind::Method).empty());
    EXPECT_EQ(ReflectionRegistry::Find<Unregistered>(), nullptr);
}

TEST(ReflectionRegistryTest, ANameOrATypeTakenBySomethingElseThrows) {
    (void)ReflectionRegistry::Register<Registered>("RegistryTest.Registered", TypeOrigin::Application);
    EXPECT_THROW((void)ReflectionRegistry::Register<Rival>("RegistryTest.Registered", TypeOrigin::Application),
                 std::invalid_argument);
    EXPECT_THROW((void)ReflectionRegistry::Register<Registered>("RegistryTest.Renamed", TypeOrigin::Application),
                 std::invalid_argument);
    // Holds only while Rival is unregistered, so this test has to run before the next one, which
    // registers it.
    EXPECT_EQ(ReflectionRegistry::Find<Rival>(), nullptr);
    EXPECT_EQ(ReflectionRegistry::Find<Registered>()->Name(), "RegistryTest.Registered");
}

TEST(ReflectionRegistryTest, ABaseClassBelowTheTypeIsRefused) {
    ReflectedType& base = ReflectionRegistry::Register<Registered>("RegistryTest.Registered", TypeOrigin::Application);
    const ReflectedType& derived =
        ReflectionRegistry::Register<Rival>("RegistryTest.Rival", TypeOrigin::Application, &base);
    // Rival already has Registered as its base, so the reverse link would close a loop. Reset
    // refuses the one-step loop too, and the checks below show that the original direction
    // survives both refusals.
    EXPECT_THROW(
        (void)ReflectionRegistry::Register<Registered>("RegistryTest.Registered", TypeOrigin::Application, &derived),
        std::invalid_argument);
    EXPECT_THROW(base.Reset(TypeOrigin::Application, TypeShape::Class, &base), std::invalid_argument);
    EXPECT_TRUE(derived.IsSameOrSubclassOf(base));
    EXPECT_FALSE(base.IsSameOrSubclassOf(derived));
}

} // namespace
} // namespace frame
