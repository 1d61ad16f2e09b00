/*
 * Checks that a loaded template works as a pattern: instantiating it copies the tree into the
 * active scene, runs the hooks on the copy and points inner references at the copied objects. The
 * fixture loads one screen template, which nests a row template, and the tests compare its copies
 * with the description and with each other. The template itself stays outside any scene and
 * receives no hooks. Two tests at the end need no test data.
 */
#include "engine/core/Template.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/core/Objects.h"
#include "tests/engine/core/TemplateProbe.h"

namespace engine {
namespace {

using Entries = std::vector<std::string>;

class TemplateTest : public test::TemplateFixture {
protected:
    // The base fixture is constructed first, so the component types are registered and the
    // resource root is set before this load.
    std::shared_ptr<const Template> m_screen{Resources::Load("Templates/Screen")};
};

TEST_F(TemplateTest, InstantiatesTheDescribedTreeWithHooksParentFirstAndNoneForInactiveObjects) {
    ASSERT_NE(m_screen, nullptr);
    // Take also empties the record, so the list checked after Instantiate holds the hooks of the
    // copy alone.
    EXPECT_TRUE(m_record.Take().empty()) << "a template receives no hooks";

    SceneObject& screen = Instantiate(*m_screen);

    EXPECT_EQ(screen.Name(), "Screen(Clone)");
    EXPECT_TRUE(screen.CompareTag("Screen"));
    EXPECT_EQ(screen.GetScene(), &ActiveScene());
    // A parent comes before its children, and siblings follow the tree: Play inside Panel, then
    // Row. The inactive Hidden adds no entry.
    EXPECT_EQ(m_record.Take(), (Entries{"screen.OnCreate", "screen.OnEnable", "play.OnCreate", "play.OnEnable",
                                        "row.OnCreate", "row.OnEnable"}));
    ASSERT_NE(screen.Find("Panel/Hidden"), nullptr);
    EXPECT_FALSE(screen.Find("Panel/Hidden")->ActiveSelf());
    EXPECT_EQ(screen.Find("Panel")->Layer(), 5);
}

TEST_F(TemplateTest, ReadsTheTransformPoseAndCopiesNestedTemplatesUnderTheirOwnName) {
    SceneObject& screen = Instantiate(*m_screen);
    const Transform& panel = screen.Find("Panel")->GetTransform();
    EXPECT_EQ(panel.LocalPosition(), (Vector3{0, 2, 0}));
    EXPECT_EQ(panel.LocalRotation(), Quaternion::Euler(0, 90, 0));
    // Only x is given for the scale, so y and z stay 1.
    EXPECT_EQ(panel.LocalScale(), (Vector3{2, 1, 1})) << "an object form keeps the parts it leaves out";

    // The nested copy is found as "Row": only the outermost object gets "(Clone)" added to its
    // name.
    SceneObject* row = screen.Find("Row");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Layer(), Layers::UI);
    EXPECT_NE(row->Find("Icon"), nullptr);
}

TEST_F(TemplateTest, PointsReferencesByPathAtTheCopiedObjectsAndComponents) {
    SceneObject& screen = Instantiate(*m_screen);
    const test::Probe& probe = *screen.GetComponent<test::Probe>();
    SceneObject& play = *screen.Find("Panel/Play");
    const test::Probe* playProbe = play.GetComponent<test::Probe>();

    // The expected objects are looked up in the copy, so a reference still aimed at the template
    // would fail here.
    EXPECT_EQ(probe.m_target.Get(), &play);
    EXPECT_EQ(probe.m_peer.Get(), playProbe);
    EXPECT_EQ(probe.m_pivot.Get(), &screen.Find("Panel")->GetTransform());
    ASSERT_EQ(probe.m_peers.size(), 2u);
    EXPECT_EQ(probe.m_peers[0].Get(), playProbe);
    EXPECT_EQ(probe.m_peers[1].Get(), screen.Find("Row")->GetComponent<test::Probe>());
    EXPECT_EQ(playProbe->m_peer.Get(), &probe) << "\"\" is the template's root";
}

TEST_F(TemplateTest, KeepsAReferenceToAnotherTemplateThatInstantiatesOnItsOwn) {
    const test::Probe& probe = *Instantiate(*m_screen).GetComponent<test::Probe>();
    ASSERT_TRUE(probe.m_row);
    // A reference to another template is not copied with the tree: it keeps pointing at the shared
    // cached one.
    EXPECT_EQ(probe.m_row.Get(), Resources::Load("Templates/Row").get()) << "the same cached template";
    // Discards the hooks of the screen, so that only those of the separate row are compared.
    m_record.Take();

    SceneObject& row = Instantiate(probe.m_row);
    EXPECT_EQ(row.Name(), "Row(Clone)");
    EXPECT_EQ(m_record.Take(), (Entries{"row.OnCreate", "row.OnEnable"}));
}

TEST_F(TemplateTest, InstantiatesUnderAParentAndLeavesTheTemplateUntouched) {
    SceneObject& canvas = ActiveScene().CreateObject("Canvas");
    SceneObject& first = Instantiate(*m_screen, &canvas);
    SceneObject& second = Instantiate(*m_screen, &canvas);

    EXPECT_EQ(first.Parent(), &canvas);
    EXPECT_EQ(canvas.ChildCount(), 2u);
    // Each copy must refer to its own Play object. Equal pointers would mean that the copies share
    // a target.
    EXPECT_NE(first.GetComponent<test::Probe>()->m_target.Get(), second.GetComponent<test::Probe>()->m_target.Get());
    const test::Probe& original = *m_screen->Root().GetComponent<test::Probe>();
    // Two instantiations later, the reference in the template still leads to its own child.
    EXPECT_EQ(original.m_target.Get(), m_screen->Root().Find("Panel/Play"));
    EXPECT_EQ(m_screen->Root().GetScene(), nullptr);
}

TEST(TemplateConstruction, TakesATreeBuiltInCodeAndRefusesNone) {
    auto root = std::make_unique<SceneObject>("Built");
    root->CreateChild("Part");
    const Template built("Tests/Built", std::move(root));
    EXPECT_EQ(built.Name(), "Built");
    EXPECT_EQ(built.Path(), "Tests/Built");
    EXPECT_NE(built.Root().Find("Part"), nullptr);
    // A template must own a root, so a null tree is refused at construction.
    EXPECT_THROW(Template("Tests/Null", nullptr), std::invalid_argument);
}

TEST(TemplateRefUse, AnEmptyReferenceThrowsWhenInstantiated) {
    // A runtime is in place, so the exception can only come from the empty reference and not from
    // a missing scene.
    Runtime runtime;
    RuntimeScope scope(runtime);
    const TemplateRef empty;
    EXPECT_FALSE(empty);
    EXPECT_THROW(Instantiate(empty), MissingReferenceError);
}

} // namespace
} // namespace engine
