/*
 * Checks the list that walks components in the order they were added, including additions and
 * removals made in the middle of a walk. The fixture keeps the components in one holder object,
 * and each test decides which of them enter the list.
 */
#include "engine/core/StepList.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"

namespace engine {
namespace {

class Named : public CopyableComponent<Named> {
public:
    explicit Named(std::string a_name) : m_name(std::move(a_name)) {}
    std::string m_name;
};

class StepListTest : public testing::Test {
protected:
    // The cast is valid only because the tests add nothing but Named components.
    std::vector<std::string> Walk() {
        std::vector<std::string> names;
        m_steps.ForEach([&names](Component& a_component) { names.push_back(static_cast<Named&>(a_component).m_name); });
        return names;
    }

    SceneObject m_holder{"Holder"};
    Named& m_a{m_holder.AddComponent<Named>("a")};
    Named& m_b{m_holder.AddComponent<Named>("b")};
    Named& m_c{m_holder.AddComponent<Named>("c")};
    StepList m_steps;
};

TEST_F(StepListTest, WalksInAddOrderAndKeepsItAfterRemovals) {
    m_steps.Add(m_a);
    m_steps.Add(m_b);
    m_steps.Add(m_c);
    m_steps.Add(m_b); // already present

    m_steps.Remove(m_a);
    m_steps.Remove(m_b); // past half empty: squeezed now

    EXPECT_EQ(Walk(), (std::vector<std::string>{"c"}));
    // A component that returns after its removal goes to the end and doesn't regain its former
    // place before "c".
    m_steps.Add(m_a);
    EXPECT_EQ(Walk(), (std::vector<std::string>{"c", "a"}));
    EXPECT_EQ(m_steps.Count(), 2u);
}

TEST_F(StepListTest, ChangesDuringAWalkAreSafe) {
    m_steps.Add(m_a);
    m_steps.Add(m_b);
    std::vector<std::string> seen;

    // The list is changed from inside its own callback: while "a" is visited, "b" leaves and "c"
    // joins. The current walk sees "a" alone, and the next one sees "a" and "c".
    m_steps.ForEach([&](Component& a_component) {
        seen.push_back(static_cast<Named&>(a_component).m_name);
        if (&a_component == &m_a) {
            m_steps.Remove(m_b); // not walked yet: skipped
            m_steps.Add(m_c);    // added during the walk: next walk
        }
    });

    EXPECT_EQ(seen, (std::vector<std::string>{"a"}));
    EXPECT_EQ(Walk(), (std::vector<std::string>{"a", "c"}));
}

} // namespace
} // namespace engine
