/*
 * Checks what the production registration of the shared components exposes through the reflection
 * listings. Each test first calls RegisterReflectedComponents, then looks descriptors up by C++
 * type and compares method names in order. The registry outlives a single test, so registering
 * again has to leave the same descriptors and listings behind.
 */
#include "frame/reflection/ReflectedComponents.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/reflection/ReflectionRegistry.h"
#include "frame/reflection/ZVKReflectionUtilities.h"
#include "frame/ui/CheckEntry.h"
#include "frame/ui/WaitingForConnectionUIComponent.h"

namespace frame {
namespace {

using Names = std::vector<std::string>;

Names MethodNames(const ReflectedType& a_type, const ReflectedType* a_returnType = nullptr,
                  MemberScope a_scope = MemberScope::OwnOnly) {
    Names names;
    for (const MemberInfo& method : ZVKReflectionUtilities::GetMethodsFromObject(a_type, a_returnType, a_scope))
        names.push_back(method.m_name);
    return names;
}

TEST(ReflectedComponentsTest, SharedComponentsOfferTheirOwnOperations) {
    RegisterReflectedComponents();
    const ReflectedType* overlay = ReflectionRegistry::Find<WaitingForConnectionUIComponent>();
    const ReflectedType* entry = ReflectionRegistry::Find<CheckEntry>();
    const ReflectedType* boolean = ReflectionRegistry::Find<bool>();
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(MethodNames(*overlay), (Names{"Hide", "LostConnection", "Reconnecting", "Active"}));
    EXPECT_EQ(MethodNames(*entry, boolean), (Names{"Active"}));
    // MemberScope::All appends the inherited methods after the entry's own one: Active comes
    // first, then three that the own listing leaves out.
    EXPECT_EQ(MethodNames(*entry, boolean, MemberScope::All),
              (Names{"Active", "IsEnabled", "IsActiveAndEnabled", "IsDestroyed"}));
}

TEST(ReflectedComponentsTest, RegisteringTwiceListsTheSame) {
    RegisterReflectedComponents();
    const ReflectedType* overlay = ReflectionRegistry::Find<WaitingForConnectionUIComponent>();
    const Names first = MethodNames(*overlay, nullptr, MemberScope::All);
    RegisterReflectedComponents();
    EXPECT_EQ(ReflectionRegistry::Find<WaitingForConnectionUIComponent>(), overlay);
    EXPECT_EQ(MethodNames(*overlay, nullptr, MemberScope::All), first);
    // Comparing the two listings would miss duplicates left by an earlier test's registration,
    // since both would contain them. The fixed count catches that.
    EXPECT_EQ(first.size(), 9U);
}

} // namespace
} // namespace frame
