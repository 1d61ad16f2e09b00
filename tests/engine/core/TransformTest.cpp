/*
 * Checks how a transform converts between local and world space, how poses survive reparenting and
 * replacement, and which tree hooks fire when objects move. One fixture builds a turned, unevenly
 * scaled parent with a scaled child, so mixing up the order of scale, turn and offset yields a
 * wrong number. Table rows feed the projection and look-at tests, while a second fixture swaps in
 * transforms that write their hooks to a shared list. Each test works in the active scene of its
 * own fixture object.
 */
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "tests/engine/core/RecordingComponent.h"

namespace engine {
namespace {

// Compares axis by axis with an absolute tolerance, because a 90° turn held as a float quaternion
// leaves small rounding errors where exact zeros are expected.
void ExpectNear(Vector3 a_actual, Vector3 a_expected) {
    EXPECT_NEAR(a_actual.x, a_expected.x, 1e-4f);
    EXPECT_NEAR(a_actual.y, a_expected.y, 1e-4f);
    EXPECT_NEAR(a_actual.z, a_expected.z, 1e-4f);
}

// A quaternion and its negation describe the same turn, so the sign of the dot product is dropped.
// For unit quaternions that value is the cosine of half the angle between them, so the limit lets
// through about half a degree.
void ExpectSameRotation(Quaternion a_actual, Quaternion a_expected) {
    EXPECT_GT(std::abs(Quaternion::Dot(a_actual, a_expected)), 1.0f - 1e-5f);
}

// Parent at (1, 2, 3), turned 90° about Y (forward becomes right), scaled (2, 1, 1); child at local
// (1, 0, 0), scaled (1, 3, 1).
class TransformChainTest : public test::RuntimeFixture {
protected:
    TransformChainTest() {
        m_parent.SetLocalPosition({1.0f, 2.0f, 3.0f});
        m_parent.SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
        m_parent.SetLocalScale({2.0f, 1.0f, 1.0f});
        m_child.SetLocalPosition({1.0f, 0.0f, 0.0f});
        m_child.SetLocalScale({1.0f, 3.0f, 1.0f});
    }

    // The order of these two members matters: m_child is created through m_parent, so m_parent
    // must be initialised first. Both are ready before the constructor body sets the poses.
    Transform& m_parent{ActiveScene().CreateObject("Parent").GetTransform()};
    Transform& m_child{m_parent.Object().CreateChild("Child").GetTransform()};
};

struct ProjectionCase {
    std::string m_name;
    Vector3 m_local;
    Vector3 m_point;
    Vector3 m_direction;
    Vector3 m_vector;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of the struct. Otherwise a failure would show raw bytes in place of the row's
// name.
void PrintTo(const ProjectionCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

// Takes the parameter through WithParamInterface because the fixture already brings in
// testing::Test; TestWithParam would add a second copy of that base.
class TransformProjectionTest : public TransformChainTest, public testing::WithParamInterface<ProjectionCase> {};

// A point takes scale, turn and offset; a vector drops the offset; a direction drops the scale as
// well. Each inverse must lead from the world column back to the same local value.
TEST_P(TransformProjectionTest, ProjectsThroughTheParentChain) {
    const ProjectionCase& row = GetParam();
    ExpectNear(m_child.TransformPoint(row.m_local), row.m_point);
    ExpectNear(m_child.TransformDirection(row.m_local), row.m_direction);
    ExpectNear(m_child.TransformVector(row.m_local), row.m_vector);
    ExpectNear(m_child.InverseTransformPoint(row.m_point), row.m_local);
    ExpectNear(m_child.InverseTransformDirection(row.m_direction), row.m_local);
    ExpectNear(m_child.InverseTransformVector(row.m_vector), row.m_local);
}

// Mixed, traced: local (1, 1, 1) becomes (1, 3, 1) by the child's scale, (2, 3, 1) by its offset,
// (4, 3, 1) by the parent's scale, (1, 3, -4) by the turn and (2, 5, -1) by the parent's position.
// As a vector it skips both offsets and ends at (1, 3, -2). Row names become part of the test
// names, so they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(Table, TransformProjectionTest,
                         testing::Values(ProjectionCase{"Origin", {0, 0, 0}, {1, 2, 1}, {0, 0, 0}, {0, 0, 0}},
                                         ProjectionCase{"LocalUp", {0, 1, 0}, {1, 5, 1}, {0, 1, 0}, {0, 3, 0}},
                                         ProjectionCase{"LocalForward", {0, 0, 1}, {2, 2, 1}, {1, 0, 0}, {1, 0, 0}},
                                         ProjectionCase{"LocalRight", {1, 0, 0}, {1, 2, -1}, {0, 0, -1}, {0, 0, -2}},
                                         ProjectionCase{"Mixed", {1, 1, 1}, {2, 5, -1}, {1, 1, -1}, {1, 3, -2}}),
                         [](const testing::TestParamInfo<ProjectionCase>& a_info) { return a_info.param.m_name; });

TEST_F(TransformChainTest, WorldPoseAndScaleComeFromTheChain) {
    ExpectNear(m_child.Position(), {1, 2, 1});
    ExpectSameRotation(m_child.Rotation(), Quaternion::Euler(0, 90, 0));
    // The child has no turn of its own, so the scales simply multiply per axis: (2 * 1, 1 * 3, 1 *
    // 1).
    ExpectNear(m_child.LossyScale(), {2, 3, 1});
    ExpectNear(m_child.Forward(), {1, 0, 0});
    ExpectNear(m_child.Right(), {0, 0, -1});
    ExpectNear(m_child.Up(), {0, 1, 0});
    ExpectNear(m_child.EulerAngles(), {0, 90, 0});
}

TEST_F(TransformChainTest, MatricesAreInversesOfEachOther) {
    const Matrix4x4 product = m_child.LocalToWorldMatrix() * m_child.WorldToLocalMatrix();
    EXPECT_TRUE(product.IsIdentity());
}

// A child turned under an uneven parent scale gets a skewed space, which no single position,
// rotation and scale can express. The round trip therefore holds only if the inverse undoes the
// whole chain.
TEST_F(TransformChainTest, InverseTransformPointUndoesTransformPoint) {
    m_child.SetLocalRotation(Quaternion::Euler(30, -20, 75));
    for (const Vector3 point : {Vector3{0.3f, -7, 2}, Vector3{100, 0.01f, -50}, Vector3{-1, -1, -1}})
        ExpectNear(m_child.InverseTransformPoint(m_child.TransformPoint(point)), point);
}

TEST_F(TransformChainTest, SettingTheWorldPoseWritesTheLocalOne) {
    m_child.SetPosition({5, 2, 3});
    // World rotation is the parent's turn followed into the local one, so facing the world's way
    // needs a local -90° to cancel the parent's 90°.
    m_child.SetRotation(Quaternion::Identity());

    ExpectNear(m_child.Position(), {5, 2, 3});
    ExpectNear(m_child.LocalPosition(), {0, 0, 4}); // 4 to the right is 4 along the parent's unscaled forward
    ExpectSameRotation(m_child.LocalRotation(), Quaternion::Euler(0, -90, 0));
}

// The pose is set before the move, so the parent's turn, offset and uneven scale all have to be
// compensated. The 45° heading is off the parent's axes, where its scale of 2 along one axis is
// hardest to cancel.
TEST_F(TransformChainTest, SetParentKeepingTheWorldPose) {
    Transform& other = ActiveScene().CreateObject("Other").GetTransform();
    other.SetPosition({5, 0, 0});
    other.SetRotation(Quaternion::Euler(0, 45, 0));
    other.SetLocalScale({1, 1, 1});

    ASSERT_TRUE(other.SetParent(&m_parent, WorldPositionStays::Yes));

    EXPECT_EQ(other.Parent(), &m_parent);
    ExpectNear(other.Position(), {5, 0, 0});
    ExpectSameRotation(other.Rotation(), Quaternion::Euler(0, 45, 0));
    ExpectNear(other.LossyScale(), {1, 1, 1});
}

TEST_F(TransformChainTest, SetParentKeepingTheLocalPose) {
    Transform& other = ActiveScene().CreateObject("Other").GetTransform();
    other.SetLocalPosition({0, 0, 1});

    ASSERT_TRUE(other.SetParent(&m_parent, WorldPositionStays::No));

    ExpectNear(other.LocalPosition(), {0, 0, 1});
    // The kept local (0, 0, 1) now runs along the parent's forward, which is world right and
    // unscaled: (1, 2, 3) + (1, 0, 0).
    ExpectNear(other.Position(), {2, 2, 3});
}

// SetParent without a second argument keeps the world pose. With no parent left, the local values
// become the former world ones, including the combined scale (2, 3, 1).
TEST_F(TransformChainTest, SetParentToTheRootKeepsTheWorldPose) {
    ASSERT_TRUE(m_child.SetParent(nullptr));

    EXPECT_EQ(m_child.Parent(), nullptr);
    ExpectNear(m_child.LocalPosition(), {1, 2, 1});
    ExpectNear(m_child.LocalScale(), {2, 3, 1});
}

struct LookAtCase {
    std::string m_name;
    Vector3 m_from;
    Vector3 m_target;
    Vector3 m_forward;
};

void PrintTo(const LookAtCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class TransformLookAtTest : public test::RuntimeFixture, public testing::WithParamInterface<LookAtCase> {};

// The expected forward is the normalised step from m_from to m_target: DownAndAhead goes (0, -3,
// 3), which gives about (0, -0.707, 0.707).
TEST_P(TransformLookAtTest, PointsForwardAtTheTargetWithUpKept) {
    const LookAtCase& row = GetParam();
    Transform& transform = ActiveScene().CreateObject("Eye").GetTransform();
    transform.SetPosition(row.m_from);

    transform.LookAt(row.m_target);

    ExpectNear(transform.Forward(), row.m_forward);
    EXPECT_NEAR(Vector3::Dot(transform.Right(), Vector3::Up()), 0.0f, 1e-5f); // no roll
}

INSTANTIATE_TEST_SUITE_P(Table, TransformLookAtTest,
                         testing::Values(LookAtCase{"Ahead", {0, 0, 0}, {0, 0, 5}, {0, 0, 1}},
                                         LookAtCase{"Right", {1, 1, 1}, {4, 1, 1}, {1, 0, 0}},
                                         LookAtCase{"Behind", {0, 0, 0}, {0, 0, -2}, {0, 0, -1}},
                                         LookAtCase{
                                             "DownAndAhead", {0, 3, 0}, {0, 0, 3}, {0, -0.70710677f, 0.70710677f}}),
                         [](const testing::TestParamInfo<LookAtCase>& a_info) { return a_info.param.m_name; });

// The parent already faces world right, so a rotation written straight into local space would
// leave the child facing elsewhere. The target is one unit ahead in world space.
TEST_F(TransformChainTest, LookAtUnderARotatedParentLooksInWorldSpace) {
    m_child.LookAt(m_child.Position() + Vector3{0, 0, 1});

    ExpectNear(m_child.Forward(), {0, 0, 1});
}

TEST_F(TransformChainTest, RotateAndTranslateInSelfAndWorldSpace) {
    Transform& transform = ActiveScene().CreateObject("Mover").GetTransform();
    transform.Rotate({0, 90, 0});
    transform.Translate({0, 0, 1}); // along its own forward, now the world's right
    ExpectNear(transform.Position(), {1, 0, 0});
    transform.Translate({0, 0, 1}, Space::World);
    ExpectNear(transform.Position(), {1, 0, 1});
    transform.Rotate({1, 0, 0}, 90.0f, Space::World); // about world X: forward (right) stays
    ExpectNear(transform.Forward(), {1, 0, 0});
    ExpectNear(transform.Up(), {0, 0, 1});
}

// Find takes a path that starts at the children, without the transform's own name. ChildCount
// stays at 1 because the leaf is a grandchild.
TEST_F(TransformChainTest, ChildrenAndFindThroughTheTransform) {
    m_child.Object().CreateChild("Leaf");

    EXPECT_EQ(m_parent.ChildCount(), 1u);
    EXPECT_EQ(&m_parent.GetChild(0), &m_child);
    EXPECT_EQ(m_parent.Find("Child/Leaf"), &m_child.GetChild(0));
    EXPECT_EQ(&m_child.GetChild(0).Root(), &m_parent);
    EXPECT_TRUE(m_child.IsChildOf(m_parent));
    EXPECT_EQ(m_parent.Object().GetComponent<Transform>(), &m_parent);
}

TEST_F(TransformChainTest, ReplacingTheTransformKeepsThePoseAndEndsTheOldHandles) {
    class Derived : public CopyableComponent<Derived, Transform> {};
    const Ref<Transform> old(m_child);
    // Copied before the replacement, as m_child refers to the transform that is about to go. From
    // then on the test reads the new one through the returned reference.
    const Vector3 position = m_child.Position();

    Derived& replaced = m_child.Object().ReplaceTransform<Derived>();

    EXPECT_EQ(old, nullptr);
    ExpectNear(replaced.Position(), position);
    EXPECT_EQ(replaced.Object().GetComponent<Derived>(), &replaced);
    EXPECT_EQ(&m_parent.GetChild(0), &replaced);
}

// Writes the tree hooks it hears, with its object's name.
class TreeRecordingTransform : public CopyableComponent<TreeRecordingTransform, Transform> {
public:
    // Static because ReplaceTransform creates the transform without arguments, leaving no place to
    // hand in a list. The hooks write through it unchecked, so it must be set before any of them
    // can run.
    static inline std::vector<std::string>* s_record{};

protected:
    void OnParentChanged(WorldPositionStays a_kept) override {
        s_record->push_back(Object().Name() +
                            (a_kept == WorldPositionStays::Yes ? ".ParentChanged(world)" : ".ParentChanged(local)"));
    }
    void OnChildrenChanged() override { s_record->push_back(Object().Name() + ".ChildrenChanged"); }
};

class TransformTreeHookTest : public test::RuntimeFixture {
protected:
    TransformTreeHookTest() { TreeRecordingTransform::s_record = &m_hooks; }
    ~TransformTreeHookTest() override { TreeRecordingTransform::s_record = nullptr; }

    // The object first gets a plain transform and is attached, and only then receives the
    // recording one. Making a child therefore writes hooks itself, which is why tests clear the
    // list after their setup.
    SceneObject& Make(SceneObject* a_parent, std::string a_name) {
        SceneObject& object = a_parent != nullptr ? a_parent->CreateChild(std::move(a_name))
                                                  : ActiveScene().CreateObject(std::move(a_name));
        object.ReplaceTransform<TreeRecordingTransform>();
        return object;
    }

    std::vector<std::string> m_hooks;
};

// In order: the item's move tells the item, its old parent and its new one. The first reorder
// tells Left, the second nobody. Adopting tells Right, while the adopted object's plain transform
// writes nothing. Moving Other to the root tells Other and Left, as there is no new parent.
// Destroying the item and stepping tells Right.
TEST_F(TransformTreeHookTest, TellsTheTransformsOfEveryMoveInTheTree) {
    SceneObject& left = Make(nullptr, "Left");
    SceneObject& right = Make(nullptr, "Right");
    SceneObject& item = Make(&left, "Item");
    SceneObject& other = Make(&left, "Other");
    (void)Make(&left, "Last");
    m_hooks.clear();

    ASSERT_TRUE(item.SetParent(&right, WorldPositionStays::No));
    other.SetSiblingIndex(1); // after "Last"
    other.SetSiblingIndex(1); // already there: nothing moved
    right.AdoptChild(std::make_unique<SceneObject>("Adopted"));
    ASSERT_TRUE(other.SetParent(nullptr));
    Destroy(item);
    m_runtime.Step();

    EXPECT_EQ(m_hooks,
              (std::vector<std::string>{"Item.ParentChanged(local)", "Left.ChildrenChanged", "Right.ChildrenChanged",
                                        "Left.ChildrenChanged", "Right.ChildrenChanged", "Other.ParentChanged(world)",
                                        "Left.ChildrenChanged", "Right.ChildrenChanged"}));
}

TEST_F(TransformTreeHookTest, AReplacedTransformHearsItsPlaceOnce) {
    SceneObject& parent = Make(nullptr, "Parent");
    m_hooks.clear();
    (void)Make(&parent, "Child");
    // The child arrives with a plain transform, which the parent hears of; the new one then hears where it is.
    EXPECT_EQ(m_hooks, (std::vector<std::string>{"Parent.ChildrenChanged", "Child.ParentChanged(world)"}));
}

} // namespace
} // namespace engine
