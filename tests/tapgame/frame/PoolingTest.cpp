/*
 * Checks pools whose only bookkeeping is the active flag of their members: an inactive member is
 * free, an active one is taken, and a request that finds none free copies the base and adds the
 * copy. The base itself stays outside the pool. The same rules are tried on pools of scene objects
 * and on pools of components.
 */
#include "tapgame/frame/Pooling.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/core/RecordingComponent.h"

namespace tapgame {
namespace {

class PoolingTest : public engine::test::RuntimeFixture {
protected:
    // Runs after the members are initialized, so the base already has its collider when it goes
    // inactive. Copies then start inactive, which means free.
    PoolingTest() { m_base.SetActive(false); }

    // The next two members are each built from the one before, so the order of declaration must
    // stay.
    engine::SceneObject& m_holder{ActiveScene().CreateObject("Mines")};
    engine::SceneObject& m_base{m_holder.CreateChild("Mine")};
    engine::SphereCollider& m_baseCollider{m_base.AddComponent<engine::SphereCollider>()};
};

TEST_F(PoolingTest, AnInactiveMemberIsFreeAndTheCallerActivatesWhatItGets) {
    Pooling::ObjectPool pool;
    engine::SceneObject& first = Pooling::GetFromPool(pool, m_base);
    EXPECT_NE(&first, &m_base);
    EXPECT_EQ(first.Parent(), &m_holder) << "copies are made under the base's parent";
    EXPECT_EQ(first.Name(), "Mine(Clone)");
    EXPECT_FALSE(first.ActiveSelf()) << "a copy starts with the base's state";
    EXPECT_EQ(&Pooling::GetFromPool(pool, m_base), &first) << "nothing is taken until it is activated";
    EXPECT_EQ(pool.size(), 1u);

    first.SetActive(true);
    // The only member is active now, so this request has to make a copy.
    engine::SceneObject& second = Pooling::GetFromPool(pool, m_base);
    EXPECT_NE(&second, &first);
    ASSERT_EQ(pool.size(), 2u);
    first.SetActive(false);
    EXPECT_EQ(&Pooling::GetFromPool(pool, m_base), &first) << "given back by deactivating it";

    // With both members taken, the next request copies the base once more, this time while the
    // base is active.
    m_base.SetActive(true);
    first.SetActive(true);
    second.SetActive(true);
    EXPECT_TRUE(Pooling::GetFromPool(pool, m_base).ActiveSelf()) << "the copy of an active base is active";
}

TEST_F(PoolingTest, APoolWhoseMembersAreAllActiveGrowsByOneOnEveryRequest) {
    Pooling::ObjectPool pool;
    // Each copy is activated at once, so no request finds a free one and the size runs 1, 2, 3.
    for (int request = 1; request <= 3; ++request) {
        Pooling::GetFromPool(pool, m_base).SetActive(true);
        EXPECT_EQ(pool.size(), static_cast<std::size_t>(request));
    }
    engine::Destroy(*pool[1]);
    // The second entry is destroyed and the third is still active, which leaves the first as the
    // only one to hand out.
    pool[0]->SetActive(false);
    EXPECT_EQ(&Pooling::GetFromPool(pool, m_base), pool[0].Get()) << "a destroyed member is passed over";
}

TEST_F(PoolingTest, ComponentPoolsGoByTheirObjectsOwnFlagsAndCountThemWhateverTheParents) {
    Pooling::ComponentPool<engine::SphereCollider> pool;
    engine::SphereCollider& first = Pooling::GetFromPool(pool, m_baseCollider);
    EXPECT_NE(&first, &m_baseCollider) << "the base is not in this pool";
    EXPECT_EQ(first.Object().Parent(), &m_holder);
    first.Object().SetActive(true);
    engine::SphereCollider& second = Pooling::GetFromPool(pool, m_baseCollider);
    EXPECT_NE(&second, &first);
    EXPECT_EQ(Pooling::CountActive(pool), 1u);

    second.Object().SetActive(true);
    // Switches off the shared parent only. Both children keep their own flag, so they still count
    // as taken although neither is active in the hierarchy.
    m_holder.SetActive(false);
    EXPECT_EQ(Pooling::CountActive(pool), 2u) << "own flags count, not the hierarchy";
    EXPECT_FALSE(first.Object().ActiveInHierarchy());
    EXPECT_EQ(pool.size(), 2u);
}

} // namespace
} // namespace tapgame
