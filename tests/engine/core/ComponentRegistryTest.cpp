/*
 * Exercises the table that maps names and C++ types to component types: registration, lookup,
 * field lists, adding a component by type, and the remapping of references when a tree is
 * instantiated. The registry is reached through static calls and outlives a single test, so the
 * fixture registers its two classes in the constructor and takes the names out again in the
 * destructor.
 */
#include "engine/core/ComponentRegistry.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/EngineComponents.h"
#include "engine/core/Objects.h"
#include "tests/engine/core/RecordingComponent.h"

namespace engine {
namespace {

// Declares its reference fields only through the registry: no RemapReferences override.
class Pointer : public CopyableComponent<Pointer> {
public:
    static auto SerializedFields() {
        return json::FieldList(json::Field("m_target", &Pointer::m_target), json::Field("m_peers", &Pointer::m_peers),
                               json::Field("m_count", &Pointer::m_count));
    }

    Ref<SceneObject> m_target;
    std::vector<Ref<Pointer>> m_peers;
    int m_count{};
};

class DerivedPointer : public CopyableComponent<DerivedPointer, Pointer> {
public:
    static auto SerializedFields() {
        // The base list goes in first, which gives the order m_target, m_peers, m_count, m_extra;
        // without it the inherited fields would be missing from this type.
        return json::FieldList(Pointer::SerializedFields(), json::Field("m_extra", &DerivedPointer::m_extra));
    }

    float m_extra{};
};

class Plain : public CopyableComponent<Plain> {};

class ComponentRegistryTest : public test::RuntimeFixture {
protected:
    ComponentRegistryTest() {
        ComponentRegistry::Register<Pointer>("Pointer");
        ComponentRegistry::Register<DerivedPointer>("DerivedPointer");
    }
    ~ComponentRegistryTest() override {
        ComponentRegistry::Unregister("Pointer");
        ComponentRegistry::Unregister("DerivedPointer");
        // Only one test registers this name, and the next one is only ever refused, so Unregister
        // is also called here for names that are not registered.
        ComponentRegistry::Unregister("Plain");
        ComponentRegistry::Unregister("Other");
    }
};

TEST_F(ComponentRegistryTest, FindsTypesByNameAndByCppTypeWithFieldsInDeclarationOrder) {
    const ComponentType* byName = ComponentRegistry::Find("DerivedPointer");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(ComponentRegistry::Find<DerivedPointer>(), byName);
    std::vector<std::string> names;
    for (const SerializedField& field : byName->Fields())
        names.push_back(field.Name());
    EXPECT_EQ(names, (std::vector<std::string>{"m_target", "m_peers", "m_count", "m_extra"}));
    EXPECT_TRUE(byName->FindField("m_target")->HoldsReferences());
    EXPECT_FALSE(byName->FindField("m_count")->HoldsReferences());
    EXPECT_EQ(byName->FindField("m_missing"), nullptr);
    EXPECT_EQ(ComponentRegistry::Find("Nothing"), nullptr);
}

TEST_F(ComponentRegistryTest, AddsComponentsAndInstallsTransformTypes) {
    RegisterEngineComponents();
    SceneObject object("Holder");
    Component& added = ComponentRegistry::Find("Pointer")->AddTo(object);
    EXPECT_EQ(object.GetComponent<Pointer>(), &added);

    // Set before the transform is added by type, to show that the position carries over to what
    // GetTransform returns afterwards.
    object.GetTransform().SetLocalPosition({1, 2, 3});
    Component& transform = ComponentRegistry::Find("Transform")->AddTo(object);
    EXPECT_TRUE(ComponentRegistry::Find("Transform")->IsTransform());
    EXPECT_EQ(&object.GetTransform(), &transform);
    EXPECT_EQ(object.GetTransform().LocalPosition(), (Vector3{1, 2, 3}));
    // Only the Pointer is counted; the transform is not.
    EXPECT_EQ(object.ComponentCount(), 1u);
}

TEST_F(ComponentRegistryTest, RefusesANameOrATypeRegisteredForSomethingElse) {
    EXPECT_THROW(ComponentRegistry::Register<Plain>("Pointer"), std::invalid_argument);
    EXPECT_THROW(ComponentRegistry::Register<Pointer>("Other"), std::invalid_argument);
    // Repeating the same name and type pair is allowed; a conflicting pair throws.
    EXPECT_NO_THROW(ComponentRegistry::Register<Pointer>("Pointer"));
    EXPECT_NO_THROW(ComponentRegistry::Register<Plain>("Plain", json::FieldList()));
}

TEST_F(ComponentRegistryTest, RefusesAFieldNameGivenTwice) {
    // The two fields name different members, but the shared name alone is refused.
    EXPECT_THROW(
        ComponentRegistry::Register<Pointer>("Pointer", json::FieldList(json::Field("m_count", &Pointer::m_count),
                                                                        json::Field("m_count", &Pointer::m_target))),
        std::invalid_argument);
}

TEST_F(ComponentRegistryTest, InstantiateRemapsRegisteredReferencesInsideTheTree) {
    SceneObject prefab("Prefab");
    SceneObject& child = prefab.CreateChild("Child");
    SceneObject& outside = ActiveScene().CreateObject("Outside");
    auto& root = prefab.AddComponent<Pointer>();
    auto& leaf = child.AddComponent<DerivedPointer>();
    root.m_target = child;
    // One peer lies deeper in the tree and is of a derived class, the other is the holder itself;
    // both must end up pointing into the copy.
    root.m_peers = {Ref<Pointer>(leaf), Ref<Pointer>(root)};
    // Points out of the tree, so the copy must keep the same target.
    leaf.m_target = outside;

    SceneObject& copy = Instantiate(prefab);
    const auto& rootCopy = *copy.GetComponent<Pointer>();
    const auto& leafCopy = *copy.Find("Child")->GetComponent<DerivedPointer>();

    EXPECT_EQ(rootCopy.m_target.Get(), copy.Find("Child"));
    ASSERT_EQ(rootCopy.m_peers.size(), 2u);
    EXPECT_EQ(rootCopy.m_peers[0].Get(), &leafCopy);
    EXPECT_EQ(rootCopy.m_peers[1].Get(), &rootCopy);
    EXPECT_EQ(leafCopy.m_target.Get(), &outside);
}

} // namespace
} // namespace engine
