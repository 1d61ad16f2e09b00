/*
 * Checks that ComponentCast gives what dynamic_cast would, for a component's own class, its bases,
 * an interface beside the component base, const targets and a component outside any object. The
 * fixture puts a Plain and a Greeter, which derives from Plain, on one object. Since answers are
 * remembered between casts, several tests cast again to see that the remembered answer matches the
 * learned one.
 */
#include "engine/core/ComponentCast.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

class IGreeter {
public:
    virtual ~IGreeter() = default;
    [[nodiscard]] virtual std::string Greet() const = 0;
};

class Plain : public CopyableComponent<Plain> {};

// An interface after the component base, so that its pointer lies at an offset within the object.
class Greeter : public CopyableComponent<Greeter, Plain>, public IGreeter {
public:
    [[nodiscard]] std::string Greet() const override { return "hello from " + Object().Name(); }
};

class ComponentCastTest : public testing::Test {
protected:
    // Must stay declared first: the two references below are initialised from it, in declaration
    // order.
    SceneObject m_holder{"Holder"};
    Plain& m_plain{m_holder.AddComponent<Plain>()};
    Greeter& m_greeter{m_holder.AddComponent<Greeter>()};
};

TEST_F(ComponentCastTest, FindsTheClassItsBasesAndItsInterfacesAsDynamicCastDoes) {
    Component& greeter = m_greeter;
    // Twice: the first cast learns the answer, the second reads it.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(ComponentCast<Greeter>(greeter), &m_greeter);
        EXPECT_EQ(ComponentCast<Plain>(greeter), static_cast<Plain*>(&m_greeter));
        IGreeter* const interface = ComponentCast<IGreeter>(greeter);
        ASSERT_EQ(interface, dynamic_cast<IGreeter*>(&greeter));
        EXPECT_EQ(interface->Greet(), "hello from Holder");
        EXPECT_EQ(ComponentCast<Component>(greeter), &greeter);
    }
}

TEST_F(ComponentCastTest, AnswersNothingForAClassTheComponentIsNot) {
    // A failed cast has to be remembered as correctly as a successful one, so it is asked twice
    // too.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(ComponentCast<Greeter>(m_plain), nullptr);
        EXPECT_EQ(ComponentCast<IGreeter>(m_plain), nullptr);
        EXPECT_EQ(ComponentCast<Transform>(m_plain), nullptr);
    }
}

TEST_F(ComponentCastTest, KeepsEachClassItsOwnAnswerForTheSameTarget) {
    // Both components are cast to the same target in turn, so an answer stored by target alone
    // would leak from one class to the other.
    EXPECT_NE(ComponentCast<IGreeter>(m_greeter), nullptr);
    EXPECT_EQ(ComponentCast<IGreeter>(m_plain), nullptr);
    EXPECT_NE(ComponentCast<IGreeter>(m_greeter), nullptr);
    EXPECT_NE(m_plain.ClassIndex(), m_greeter.ClassIndex());
    // The index belongs to the class: a second Plain gets the number of the first.
    EXPECT_EQ(m_holder.AddComponent<Plain>().ClassIndex(), m_plain.ClassIndex());
}

TEST_F(ComponentCastTest, CastsConstComponentsToConstTargets) {
    const Component& greeter = m_greeter;
    const IGreeter* const interface = ComponentCast<const IGreeter>(greeter);
    ASSERT_NE(interface, nullptr);
    EXPECT_EQ(interface->Greet(), "hello from Holder");
}

TEST_F(ComponentCastTest, CastsAComponentThatHasNotJoinedAnObjectDirectly) {
    Greeter loose;
    // There is no class index to look a stored answer up by, yet the cast must still work.
    EXPECT_EQ(loose.ClassIndex(), Component::kNoClassIndex);
    EXPECT_EQ(ComponentCast<IGreeter>(loose), dynamic_cast<IGreeter*>(&loose));
    EXPECT_EQ(ComponentCast<Transform>(loose), nullptr);
}

TEST_F(ComponentCastTest, LookupsFindComponentsByInterface) {
    EXPECT_EQ(m_holder.GetComponent<IGreeter>(), ComponentCast<IGreeter>(m_greeter));
    EXPECT_EQ(m_holder.GetComponent<Plain>(), &m_plain);
    // Greeter counts as a Plain, so m_plain and m_greeter make two.
    EXPECT_EQ(m_holder.GetComponents<Plain>().size(), 2u);
    EXPECT_EQ(m_holder.GetComponent<Transform>(), &m_holder.GetTransform());
}

} // namespace
} // namespace engine
