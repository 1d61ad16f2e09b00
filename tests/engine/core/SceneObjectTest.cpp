/*
 * Checks how scene objects behave as a tree: lookups of components and objects, activity, sibling
 * order, reparenting, layers and tags. Most tests share a fixture that builds the tree drawn below
 * in the active scene and switches A1 off, so a lookup can be compared with and without inactive
 * objects. The label of each Tagged component shows what a search found and in which order. The
 * last two tests use plain objects that belong to no scene.
 */
#include "engine/core/SceneObject.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "tests/engine/core/RecordingComponent.h"

namespace engine {
namespace {

class Tagged : public CopyableComponent<Tagged> {
public:
    explicit Tagged(std::string a_label = {}) : m_label(std::move(a_label)) {}
    std::string m_label;
};

// Derives from Tagged through the second template argument, so a search for Tagged finds it as
// well, while a search for SpecialTagged skips plain Tagged components.
class SpecialTagged : public CopyableComponent<SpecialTagged, Tagged> {
public:
    using CopyableComponent::CopyableComponent;
};

class Other : public CopyableComponent<Other> {};

// Turns the found pointers into labels, so one comparison covers both the set and its order, and a
// failure prints readable names.
std::vector<std::string> Labels(const std::vector<Tagged*>& a_found) {
    std::vector<std::string> labels;
    for (const Tagged* tagged : a_found)
        labels.push_back(tagged->m_label);
    return labels;
}

// Root ─ A (Tagged "a") ─ A1 (Tagged "a1", inactive) ─ A1x (Tagged "a1x")
//      │                └ A2 (SpecialTagged "a2")
//      └ B (Tagged "b", Tagged "b2")
class SceneObjectTreeTest : public test::RuntimeFixture {
protected:
    // Only A1 is switched off. A1x keeps its own active flag and is inactive merely through its
    // parent, which several tests rely on.
    SceneObjectTreeTest() {
        m_a.AddComponent<Tagged>("a");
        m_a1.AddComponent<Tagged>("a1");
        m_a1x.AddComponent<Tagged>("a1x");
        m_a2.AddComponent<SpecialTagged>("a2");
        m_b.AddComponent<Tagged>("b");
        m_b.AddComponent<Tagged>("b2");
        m_a1.SetActive(false);
    }

    // Members are initialised in declaration order, so each parent must stand before its children.
    // The same order fixes the child order: A before B, and A1 before A2.
    SceneObject& m_root{ActiveScene().CreateObject("Root")};
    SceneObject& m_a{m_root.CreateChild("A")};
    SceneObject& m_a1{m_a.CreateChild("A1")};
    SceneObject& m_a1x{m_a1.CreateChild("A1x")};
    SceneObject& m_a2{m_a.CreateChild("A2")};
    SceneObject& m_b{m_root.CreateChild("B")};
};

TEST_F(SceneObjectTreeTest, ComponentsInChildrenComeDepthFirstInChildOrder) {
    // Depth first means that the whole A1 branch is listed before its sibling A2.
    EXPECT_EQ(Labels(m_root.GetComponentsInChildren<Tagged>(IncludeInactive::Yes)),
              (std::vector<std::string>{"a", "a1", "a1x", "a2", "b", "b2"}));
    // The inactive A1 hides its subtree too: "a1x" is missing although A1x is active by its own
    // flag.
    EXPECT_EQ(Labels(m_root.GetComponentsInChildren<Tagged>()), (std::vector<std::string>{"a", "a2", "b", "b2"}));
    EXPECT_EQ(m_root.GetComponentInChildren<Tagged>()->m_label, "a");
    // The search begins at the object itself, and A1 is inactive, so nothing qualifies until
    // inactive objects are included.
    EXPECT_EQ(m_a1.GetComponentInChildren<Tagged>(), nullptr);
    EXPECT_EQ(m_a1.GetComponentInChildren<Tagged>(IncludeInactive::Yes)->m_label, "a1");
    EXPECT_EQ(m_root.GetComponentInChildren<SpecialTagged>()->m_label, "a2");
    EXPECT_EQ(m_root.GetComponentInChildren<Other>(IncludeInactive::Yes), nullptr);
}

TEST_F(SceneObjectTreeTest, ComponentOnTheObjectAndItsParents) {
    EXPECT_EQ(Labels(m_b.GetComponents<Tagged>()), (std::vector<std::string>{"b", "b2"}));
    EXPECT_EQ(m_a2.GetComponent<Tagged>()->m_label, "a2");
    // The parent search also starts at the object itself, so A2 yields its own component before
    // that of A.
    EXPECT_EQ(m_a2.GetComponentInParent<Tagged>()->m_label, "a2");
    EXPECT_EQ(m_a1x.GetComponentInParent<Tagged>()->m_label, "a"); // A1x and A1 are inactive, A is not
    EXPECT_EQ(m_a1x.GetComponentInParent<Tagged>(IncludeInactive::Yes)->m_label, "a1x");
    // Root carries no Tagged and has no parent, so the walk upwards ends empty.
    EXPECT_EQ(m_root.GetComponentInParent<Tagged>(), nullptr);
    EXPECT_EQ(m_b.GetComponents<Component>().size(), 3u); // the transform and two Tagged
}

TEST_F(SceneObjectTreeTest, FindsChildrenByNameAndPath) {
    EXPECT_EQ(m_root.FindChild("B"), &m_b);
    EXPECT_EQ(m_root.FindChild("A1"), nullptr); // only direct children
    EXPECT_EQ(m_root.Find("A/A1/A1x"), &m_a1x);
    // A missing segment ends the lookup with null, even though an A1x exists elsewhere below A.
    EXPECT_EQ(m_root.Find("A/Missing/A1x"), nullptr);
    EXPECT_EQ(m_root.Find(""), nullptr);
    // Path starts with the root's name, whereas a path given to Find starts below the object it is
    // called on.
    EXPECT_EQ(m_a1x.Path(), "Root/A/A1/A1x");
}

TEST_F(SceneObjectTreeTest, SceneWideFindsByNameAndByType) {
    EXPECT_EQ(FindObject("A2"), &m_a2);
    EXPECT_EQ(FindObject("A1x"), nullptr);
    EXPECT_EQ(FindObject("A1x", IncludeInactive::Yes), &m_a1x);
    // A leading slash starts the path at a scene root, so Root itself is the first segment.
    EXPECT_EQ(FindObject("/Root/A/A2"), &m_a2);
    // A1 is off, so without IncludeInactive::Yes this path leads to nothing.
    EXPECT_EQ(FindObject("Root/A/A1/A1x"), nullptr);
    EXPECT_EQ(FindObjectOfType<SpecialTagged>()->m_label, "a2");
    EXPECT_EQ(Labels(FindObjectsOfType<Tagged>()), (std::vector<std::string>{"a", "a2", "b", "b2"}));
}

TEST_F(SceneObjectTreeTest, ActiveInHierarchyFollowsTheParents) {
    EXPECT_FALSE(m_a1x.ActiveInHierarchy());
    EXPECT_TRUE(m_a1x.ActiveSelf());

    // A1x becomes active with its parent because its own flag was never cleared.
    m_a1.SetActive(true);
    EXPECT_TRUE(m_a1x.ActiveInHierarchy());
    m_root.SetActive(false);
    EXPECT_FALSE(m_a2.ActiveInHierarchy());
    EXPECT_TRUE(m_a2.ActiveSelf());
}

TEST_F(SceneObjectTreeTest, SiblingIndexGetAndSet) {
    SceneObject& c = m_root.CreateChild("C");
    // A and B hold the indices 0 and 1, so a new child is appended at 2.
    EXPECT_EQ(c.SiblingIndex(), 2u);

    // The order becomes C, A, B, which pushes A from index 0 to 1.
    c.SetAsFirstSibling();
    EXPECT_EQ(&m_root.GetChild(0), &c);
    EXPECT_EQ(m_a.SiblingIndex(), 1u);
    c.SetSiblingIndex(1);
    EXPECT_EQ(&m_root.GetChild(1), &c);
    // An index past the end means the last place: A, C, B becomes A, B, C.
    c.SetSiblingIndex(99);
    EXPECT_EQ(&m_root.GetChild(2), &c);
    m_b.SetAsLastSibling();
    EXPECT_EQ(&m_root.GetChild(2), &m_b);
    // GetChild doesn't clamp as SetSiblingIndex does: with three children, 3 is the first index
    // that throws.
    EXPECT_THROW((void)m_root.GetChild(3), std::out_of_range);
}

TEST_F(SceneObjectTreeTest, SetParentMovesTheSubtreeAndRefusesCycles) {
    LogCapture capture;

    ASSERT_TRUE(m_a1.SetParent(&m_b));
    EXPECT_EQ(m_a1.Parent(), &m_b);
    EXPECT_EQ(m_a.ChildCount(), 1u);
    EXPECT_EQ(m_root.Find("B/A1/A1x"), &m_a1x);

    // A1x now lies below B through A1, so this move would close a loop. The call returns false and
    // logs the reason.
    EXPECT_FALSE(m_b.SetParent(&m_a1x));
    EXPECT_TRUE(capture.Contains(LogLevel::Error,
                                 "SetParent of \"Root/B\" refused: an object cannot move into its own subtree"));
    // A null parent makes A2 a root of the scene, next to Root, hence the two roots counted below.
    ASSERT_TRUE(m_a2.SetParent(nullptr));
    EXPECT_EQ(m_a2.Parent(), nullptr);
    EXPECT_EQ(ActiveScene().RootCount(), 2u);
}

TEST_F(SceneObjectTreeTest, SetParentBetweenATemplateAndTheSceneIsRefused) {
    LogCapture capture;
    // An object constructed directly belongs to no scene. Moves across that border are refused in
    // both directions, and a null parent counts as such a move for its child.
    SceneObject prefab("Prefab");
    SceneObject& part = prefab.CreateChild("Part");

    EXPECT_FALSE(part.SetParent(&m_root));
    EXPECT_FALSE(m_b.SetParent(&prefab));
    EXPECT_FALSE(prefab.SetParent(&m_root));
    EXPECT_FALSE(part.SetParent(nullptr));
    EXPECT_EQ(prefab.ChildCount(), 1u);
}

TEST_F(SceneObjectTreeTest, MovingUnderAnInactiveParentDisablesAndBackEnables) {
    test::RecordingComponent& recorder = AddRecorder(m_b.CreateChild("Mover"));
    // Drops the entries recorded while the component was added, so only the effect of the two
    // moves is compared.
    m_record.Take();

    // Mover's own flag stays set. Being under the inactive A1 disables it, and returning to the
    // active B enables it again, with one hook for each move.
    recorder.Object().SetParent(&m_a1);
    recorder.Object().SetParent(&m_b);

    EXPECT_EQ(m_record.Take(), (std::vector<std::string>{"Mover.OnDisable", "Mover.OnEnable"}));
}

TEST(SceneObjectTest, LayersAndTags) {
    SceneObject object("Thing");

    object.SetLayer(Layers::NameToLayer("Interactuable"));
    object.SetTag("Pet");

    EXPECT_EQ(object.Layer(), 9);
    EXPECT_TRUE(object.CompareTag("Pet"));
    EXPECT_FALSE(object.CompareTag("Untagged"));
    // Valid layers run from 0 to 31, so both neighbours of that range must throw.
    EXPECT_THROW(object.SetLayer(32), std::out_of_range);
    EXPECT_THROW(object.SetLayer(-1), std::out_of_range);
}

TEST(SceneObjectTest, AdoptingATemplateTreeIntoATemplateKeepsItQuiet) {
    // Declared before the tree, so it is destroyed after the component that was given it.
    test::HookRecord record;
    SceneObject prefab("Prefab");
    auto part = std::make_unique<SceneObject>("Part");
    part->AddComponent<test::RecordingComponent>(record);

    // Ownership passes to the prefab and leaves part empty, so the checks use the returned
    // reference.
    SceneObject& adopted = prefab.AdoptChild(std::move(part));

    EXPECT_EQ(adopted.Parent(), &prefab);
    EXPECT_TRUE(adopted.ActiveInHierarchy());
    // Being active in the hierarchy isn't enough for hooks to run: the tree must also be in a
    // scene.
    EXPECT_TRUE(record.Entries().empty());
}

} // namespace
} // namespace engine
