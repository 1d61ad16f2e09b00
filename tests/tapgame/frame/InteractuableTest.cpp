/*
 * Checks how scene colliders become targets that a hit can be traced to, and how they stop being
 * so. The fixture keeps one shared list and one owner: registering adds an object to both, a
 * lookup searches the list by transform, and disposing the owner takes its objects out again. The
 * handler given at registration writes each damage type into a record, so a test can tell a
 * delivered hit from a refused one. The cases cover descendants, duplicates, a list that is gone
 * and a destroyed collider.
 */
#include "tapgame/frame/InteractuableObject.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/SphereCollider.h"
#include "frame/reactive/ZVKCompositeDisposable.h"
#include "frame/utils/InvalidOperationError.h"
#include "tapgame/frame/Interactuable.h"
#include "tests/engine/core/RecordingComponent.h"

namespace tapgame {
namespace {

class InteractuableTest : public engine::test::RuntimeFixture {
protected:
    engine::SphereCollider& AddTarget(const std::string& a_name) {
        return ActiveScene().CreateObject(a_name).AddComponent<engine::SphereCollider>();
    }
    // The handler captures the fixture, so a registered object may only be hit while the fixture
    // lives. Its answer, a_takes, is what the handler returns for the hit.
    std::shared_ptr<InteractuableObject> Register(engine::Collider& a_collider, bool a_takes = true) {
        return InteractuableObject::Create(
            m_list, [this, a_takes](DamageType a_type) { return Took(a_type, a_takes); }, a_collider, m_owner);
    }

    // Held by a shared pointer so that a test can let go of it and dispose registrations
    // afterwards.
    std::shared_ptr<InteractuableList> m_list{std::make_shared<InteractuableList>()};
    frame::ZVKCompositeDisposable m_owner;
    std::vector<DamageType> m_hits;

private:
    bool Took(DamageType a_type, bool a_takes) {
        m_hits.push_back(a_type);
        return a_takes;
    }
};

TEST_F(InteractuableTest, TheHittableLayerAndItsMaskAgree) {
    EXPECT_EQ(Interactuable::LayerSetter(), 9);
    EXPECT_EQ(engine::Layers::LayerToName(Interactuable::LayerSetter()), "Interactuable");
    EXPECT_EQ(Interactuable::RaycastMask(), engine::LayerMask::FromLayer(Interactuable::LayerSetter()));
}

// The hat and the feather are created before the registration, so this covers descendants that
// already exist at that moment. The sibling is the control: it shares no ancestor with the
// collider's object here and must keep the default layer.
TEST_F(InteractuableTest, RegisteringPutsTheObjectAndAllItsDescendantsOnTheHittableLayer) {
    engine::SphereCollider& body = AddTarget("Pimbo");
    engine::SceneObject& hat = body.Object().CreateChild("Hat");
    engine::SceneObject& feather = hat.CreateChild("Feather");
    engine::SceneObject& sibling = ActiveScene().CreateObject("Sibling");

    const std::shared_ptr<InteractuableObject> pimbo = Register(body);
    for (const engine::SceneObject* object : {&body.Object(), &hat, &feather})
        EXPECT_EQ(object->Layer(), Interactuable::LayerSetter()) << object->Name();
    EXPECT_EQ(sibling.Layer(), engine::Layers::DEFAULT);
    EXPECT_EQ(pimbo->Collider(), &body);
    EXPECT_EQ(pimbo->Transform(), &body.GetTransform());
    EXPECT_EQ(m_list->GetList().Count(), 1u);
    EXPECT_EQ(m_owner.Count(), 1u) << "the owner's disposables unregister it";

    EXPECT_EQ(Interactuable::Find(*m_list, &body.GetTransform()), pimbo.get());
    EXPECT_EQ(Interactuable::Find(*m_list, &hat.GetTransform()), nullptr) << "only the registered collider counts";
    EXPECT_EQ(Interactuable::Find(*m_list, nullptr), nullptr);
    EXPECT_TRUE(pimbo->OnHit(DamageType::Slash));
    EXPECT_EQ(m_hits, std::vector<DamageType>{DamageType::Slash});
}

TEST_F(InteractuableTest, DisposingTheOwnerUnregistersItsObjectsWhileTheirSceneObjectsStay) {
    engine::SphereCollider& first = AddTarget("First");
    engine::SphereCollider& second = AddTarget("Second");
    const std::shared_ptr<InteractuableObject> kept = Register(first);
    frame::ZVKCompositeDisposable otherOwner;
    const std::shared_ptr<InteractuableObject> other = InteractuableObject::Create(
        m_list, [](DamageType) { return true; }, second, otherOwner);

    // Reaches only the first object, because the second was registered with otherOwner. Both sit
    // in the same list, so the two lookups below show that removal goes by owner.
    m_owner.Dispose();
    EXPECT_EQ(Interactuable::Find(*m_list, &first.GetTransform()), nullptr) << "no weapon finds it any more";
    EXPECT_EQ(Interactuable::Find(*m_list, &second.GetTransform()), other.get());
    EXPECT_FALSE(first.Object().IsDestroyed());
    EXPECT_FALSE(kept->OnHit(DamageType::Regular)) << "a disposed object takes no hit";
    EXPECT_TRUE(m_hits.empty());

    // A game that is gone leaves nothing to unregister from.
    m_list.reset();
    otherOwner.Dispose();
    // A second disposal of the same object, since m_owner has already disposed it. It has to be
    // harmless even though the list no longer exists.
    kept->Dispose();
}

TEST_F(InteractuableTest, TwoObjectsOnOneTransformAreABrokenRegistration) {
    engine::SphereCollider& body = AddTarget("Pimbo");
    const std::shared_ptr<InteractuableObject> first = Register(body);
    const std::shared_ptr<InteractuableObject> second = Register(body);
    // A lookup expects at most one match per transform. With two it throws instead of choosing
    // one, so the mistake shows at the first lookup and not at the registration.
    EXPECT_THROW((void)Interactuable::Find(*m_list, &body.GetTransform()), frame::InvalidOperationError);

    // Removing either duplicate leaves a single match, after which the lookup works again.
    second->Dispose();
    EXPECT_EQ(Interactuable::Find(*m_list, &body.GetTransform()), first.get());
}

TEST_F(InteractuableTest, ADestroyedColliderReadsAsGoneAndIsNeverMatched) {
    engine::SphereCollider& body = AddTarget("Pimbo");
    // Taken before the destruction and used afterwards only as an address to compare, never
    // dereferenced here.
    const engine::Transform* transform = &body.GetTransform();
    const std::shared_ptr<InteractuableObject> pimbo = Register(body);
    engine::Destroy(body.Object());
    // A whole frame runs between the destroy request and the checks, so they see the state after
    // the destruction.
    m_runtime.Step();
    // The registration outlives its collider, and both getters answer null instead of handing out
    // a stale pointer.
    EXPECT_EQ(pimbo->Collider(), nullptr);
    EXPECT_EQ(pimbo->Transform(), nullptr);
    EXPECT_EQ(Interactuable::Find(*m_list, transform), nullptr);
}

} // namespace
} // namespace tapgame
