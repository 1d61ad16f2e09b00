/*
 * Checks a handle that points at a scene object or component without keeping it alive and that
 * compares by target. The first tests free or keep the target directly, with no runtime involved.
 * The parameterised test works inside a running scene, where a destroy request turns handles null
 * at the call, while hooks and removal wait for the destroy stage of the next stepped frame.
 */
#include "engine/core/Ref.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "tests/engine/core/RecordingComponent.h"

namespace engine {
namespace {

class Marker : public CopyableComponent<Marker> {
public:
    int m_value{7};
};

TEST(RefTest, EmptyAndNullHandlesReadNull) {
    const Ref<Marker> empty;
    const Ref<Marker> null(nullptr);

    EXPECT_FALSE(empty);
    EXPECT_EQ(empty, nullptr);
    EXPECT_EQ(null.Get(), nullptr);
    EXPECT_EQ(empty, null);
    // Reading through a null handle throws instead of being undefined behaviour, so callers can
    // catch it.
    EXPECT_THROW((void)empty->m_value, MissingReferenceError);
}

TEST(RefTest, ReadsTheTargetWhileItLivesAndNullOnceItIsFreed) {
    auto object = std::make_unique<SceneObject>("Template");
    Marker& marker = object->AddComponent<Marker>();
    const Ref<Marker> handle(marker);
    const Ref<SceneObject> objectHandle(*object);
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->m_value, 7);
    EXPECT_EQ(objectHandle.Get(), object.get());

    // Frees the object together with the marker it owns. The marker reference dangles from here
    // on, so only the handles may be used.
    object.reset();

    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(objectHandle, nullptr);
    EXPECT_THROW((void)(*handle).m_value, MissingReferenceError);
}

TEST(RefTest, ConvertsToABaseHandleAndComparesByTarget) {
    SceneObject object("Holder");
    Marker& marker = object.AddComponent<Marker>();
    const Ref<Marker> derived(marker);
    const Ref<Component> base(derived);

    EXPECT_EQ(base.Get(), &marker);
    EXPECT_TRUE(base == derived);
    EXPECT_TRUE(derived == &marker);
    // The transform sits on the same object as the marker, yet the two differ: equality is about
    // the component, not its owner.
    EXPECT_FALSE(Ref<Component>(object.GetTransform()) == derived);
}

TEST(RefTest, ResetForgetsTheTarget) {
    SceneObject object("Holder");
    Ref<SceneObject> handle(object);

    handle.Reset();

    EXPECT_EQ(handle, nullptr);
    EXPECT_TRUE(object.GetLifetime().IsAlive());
}

enum class Doomed { Component, Object, Parent };

struct NullAtCallCase {
    std::string m_name;
    Doomed m_doomed;
};

// GoogleTest finds this by argument lookup and prints the case name in failures instead of raw
// bytes.
void PrintTo(const NullAtCallCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class RefNullAtCallTest : public test::RuntimeFixture, public testing::WithParamInterface<NullAtCallCase> {};

// A component on a child: destroying it, its object or the object's parent makes it read null at the call;
// the object stays in the tree, safe to walk, until the frame's destroy stage runs its hooks.
TEST_P(RefNullAtCallTest, ReadsNullFromTheCallAndGoesAtTheFrameEnd) {
    SceneObject& parent = ActiveScene().CreateObject("Parent");
    SceneObject& child = parent.CreateChild("Child");
    test::RecordingComponent& recorder = AddRecorder(child);
    const Ref<test::RecordingComponent> handle(recorder);
    const Ref<Transform> transform(child.GetTransform());
    // Runs the first frame and drops its entries, so the record holds only what the destroy
    // causes.
    m_runtime.Step();
    m_record.Take();

    switch (GetParam().m_doomed) {
    case Doomed::Component:
        Destroy(recorder);
        break;
    case Doomed::Object:
        Destroy(child);
        break;
    case Doomed::Parent:
        Destroy(parent);
        break;
    }

    EXPECT_EQ(handle, nullptr);
    // The transform outlives its sibling recorder, so it reads null only when the object or its
    // parent is doomed.
    EXPECT_EQ(transform == nullptr, GetParam().m_doomed != Doomed::Component);
    EXPECT_EQ(parent.ChildCount(), 1u);
    EXPECT_EQ(parent.GetComponentInChildren<test::RecordingComponent>(), nullptr);
    EXPECT_TRUE(m_record.Take().empty());

    m_runtime.Step();

    // No Child.OnFrame appears, because a doomed recorder gets no further step hooks in its last
    // frame.
    EXPECT_EQ(m_record.Take(), (std::vector<std::string>{"Child.OnDisable", "Child.OnDestroy"}));
    // Asks the scene by name, since the references to the parent and child may be gone by now.
    EXPECT_EQ(ActiveScene().FindObject("Child") != nullptr, GetParam().m_doomed == Doomed::Component);
}

INSTANTIATE_TEST_SUITE_P(Table, RefNullAtCallTest,
                         testing::Values(NullAtCallCase{"DestroyTheComponent", Doomed::Component},
                                         NullAtCallCase{"DestroyItsObject", Doomed::Object},
                                         NullAtCallCase{"DestroyTheParent", Doomed::Parent}),
                         [](const testing::TestParamInfo<NullAtCallCase>& a_info) { return a_info.param.m_name; });

} // namespace
} // namespace engine
