/*
 * Copies a small object tree and checks what the copy shares with its original. Instantiate puts
 * the copy in a scene, marks its name and runs its hooks, while CloneContext::CopyTree gives the
 * bare detached tree and a map from originals to copies. References between parts of the tree must
 * move to the matching copies, and those leading outside must stay. The fixture's two linkers
 * point at each other and at an outside object to cover both cases.
 */
#include "engine/core/CloneContext.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/core/Objects.h"
#include "tests/engine/core/RecordingComponent.h"

namespace engine {
namespace {

using Entries = std::vector<std::string>;

// Holds references inside and outside its tree, as a screen template's fields do.
class Linker : public CopyableComponent<Linker> {
public:
    Ref<SceneObject> m_object;
    Ref<Linker> m_peer;
    Ref<Transform> m_transform;
    int m_value{};

protected:
    // A reference field has to be passed to Remap here; one left out would go on pointing into the
    // original tree. Plain values such as m_value need nothing.
    void RemapReferences(const CloneContext& a_context) override {
        a_context.Remap(m_object);
        a_context.Remap(m_peer);
        a_context.Remap(m_transform);
    }
};

class InstantiateTest : public test::RuntimeFixture {
protected:
    InstantiateTest() {
        m_prefab.SetLayer(Layers::UI);
        m_prefab.SetTag("Player");
        m_prefab.GetTransform().SetLocalPosition({1, 2, 3});
        // The head is inactive so the tests can see that the flag is copied and that hooks wait
        // for activation.
        m_head.SetActive(false);
        m_rootLinker.m_value = 42;
        m_rootLinker.m_object = m_head;
        m_rootLinker.m_peer = m_headLinker;
        m_rootLinker.m_transform = m_head.GetTransform();
        // The one reference that leaves the tree. The peer set next points back up to the root, so
        // remapping also has to handle a cycle.
        m_headLinker.m_object = m_outside;
        m_headLinker.m_peer = m_rootLinker;
    }

    // Made directly and not through a scene, so the template has no scene of its own. The members
    // below are built from it in order: body before head, and both before the linkers.
    SceneObject m_prefab{"Pimbo"};
    SceneObject& m_body{m_prefab.CreateChild("Body")};
    SceneObject& m_head{m_body.CreateChild("Head")};
    Linker& m_rootLinker{m_prefab.AddComponent<Linker>()};
    Linker& m_headLinker{m_head.AddComponent<Linker>()};
    SceneObject& m_outside{ActiveScene().CreateObject("Outside")};
};

TEST_F(InstantiateTest, CopiesTheTreeWithNamesFlagsAndPose) {
    SceneObject& copy = Instantiate(m_prefab);

    EXPECT_EQ(copy.Name(), "Pimbo(Clone)");
    EXPECT_EQ(copy.Layer(), Layers::UI);
    EXPECT_TRUE(copy.CompareTag("Player"));
    EXPECT_EQ(copy.GetTransform().LocalPosition(), (Vector3{1, 2, 3}));
    ASSERT_NE(copy.Find("Body/Head"), nullptr);
    EXPECT_FALSE(copy.Find("Body/Head")->ActiveSelf());
    EXPECT_EQ(copy.GetComponent<Linker>()->m_value, 42);
    EXPECT_EQ(copy.GetScene(), &ActiveScene());
    // Copying places the copy in the active scene but leaves the template outside any.
    EXPECT_EQ(m_prefab.GetScene(), nullptr);
}

TEST_F(InstantiateTest, RemapsReferencesInsideTheTreeAndKeepsThoseOutside) {
    SceneObject& copy = Instantiate(m_prefab);
    SceneObject& copiedHead = *copy.Find("Body/Head");
    const Linker& rootCopy = *copy.GetComponent<Linker>();
    const Linker& headCopy = *copiedHead.GetComponent<Linker>();

    // Compared by address: a reference still aimed at the template's head would have the same name
    // and pass a weaker check.
    EXPECT_EQ(rootCopy.m_object.Get(), &copiedHead);
    EXPECT_EQ(rootCopy.m_peer.Get(), &headCopy);
    EXPECT_EQ(rootCopy.m_transform.Get(), &copiedHead.GetTransform());
    EXPECT_EQ(headCopy.m_object.Get(), &m_outside);
    EXPECT_EQ(headCopy.m_peer.Get(), &rootCopy);
    // The template keeps its own references.
    EXPECT_EQ(m_rootLinker.m_peer.Get(), &m_headLinker);
}

TEST_F(InstantiateTest, InstantiatingAComponentAnswersItsCopy) {
    SceneObject& parent = ActiveScene().CreateObject("Parent");

    // The copy starts at the head, so the root linker lies outside the copied part even though it
    // belongs to the same template.
    Linker& copy = Instantiate(m_headLinker, &parent);

    EXPECT_EQ(copy.Object().Name(), "Head(Clone)");
    EXPECT_EQ(copy.Object().Parent(), &parent);
    EXPECT_NE(&copy, &m_headLinker);
    EXPECT_EQ(copy.m_peer.Get(), &m_rootLinker); // outside the copied subtree, so unchanged
}

TEST_F(InstantiateTest, RunsHooksOnTheCopyParentFirstAndSkipsInactiveParts) {
    test::RecordingComponent& rootRecorder = AddRecorder(m_prefab);
    AddRecorder(m_body);
    AddRecorder(m_head);
    rootRecorder.On("OnCreate", [this] {
        // By OnCreate the references already point into the copy.
        m_record.Add(m_rootLinker.m_peer.Get() == nullptr ? "peer missing" : "peer set");
    });

    SceneObject& copy = Instantiate(m_prefab);

    EXPECT_EQ(m_record.Take(), (Entries{"Pimbo(Clone).OnCreate", "peer set", "Pimbo(Clone).OnEnable", "Body.OnCreate",
                                        "Body.OnEnable"}));
    // The head's hooks did not run with the others because it was copied inactive; its first
    // activation runs OnCreate and then OnEnable.
    copy.Find("Body/Head")->SetActive(true);
    EXPECT_EQ(m_record.Take(), (Entries{"Head.OnCreate", "Head.OnEnable"}));
}

TEST_F(InstantiateTest, SkipsDestroyedPartsAndRefusesADestroyedOriginal) {
    SceneObject& live = Instantiate(m_prefab);
    Destroy(*live.Find("Body"));

    // No frame is stepped after Destroy, so the copy must leave out the body as soon as it is
    // marked destroyed. The head goes with it, being its child.
    SceneObject& copy = Instantiate(live);

    // The suffix is added to the name the original has now, so a copy of a copy carries it twice.
    EXPECT_EQ(copy.Name(), "Pimbo(Clone)(Clone)");
    EXPECT_EQ(copy.ChildCount(), 0u);
    Destroy(live);
    EXPECT_THROW(Instantiate(live), std::invalid_argument);
}

TEST_F(InstantiateTest, CopyTreeGivesADetachedTreeAndTheMapOfCopies) {
    CloneContext context;

    // Unlike Instantiate, this keeps the name unchanged and hands ownership of the tree to the
    // caller.
    std::unique_ptr<SceneObject> copy = context.CopyTree(m_prefab);

    EXPECT_EQ(copy->Name(), "Pimbo");
    EXPECT_EQ(copy->GetScene(), nullptr);
    // The map covers components as well as objects, and answers null for something that was not
    // part of the copied tree.
    EXPECT_EQ(context.CopyOf(&m_head), copy->Find("Body/Head"));
    EXPECT_EQ(context.CopyOf(&m_headLinker), copy->Find("Body/Head")->GetComponent<Linker>());
    EXPECT_EQ(context.CopyOf(&m_outside), nullptr);
    EXPECT_FALSE(copy->Find("Body/Head")->ActiveInHierarchy());
}

} // namespace
} // namespace engine
