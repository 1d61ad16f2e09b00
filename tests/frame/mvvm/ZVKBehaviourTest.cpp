/*
 * Checks how a component base class ties subscriptions to the active state of its object. A
 * component and a member it tracks write their calls into one shared record, so the tests can
 * compare the exact order. Adding the component hides its object, each activation subscribes and
 * each deactivation unsubscribes, with tracked members going before the component's own hook.
 */
#include "frame/mvvm/ZVKBehaviour.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "frame/application/ZVKApplicationConfiguration.h"
#include "frame/subscription/Subscribable.h"
#include "tests/engine/core/RecordingComponent.h"
#include "tests/frame/navigation/NavigatorStub.h"

namespace frame {
namespace {

using Record = std::vector<std::string>;

// Stands for a member that the component owns and tracks; its entries in the record show when the
// base class reaches it.
class MediaGateway final : public Subscribable {
public:
    explicit MediaGateway(Record& a_record) : m_record(a_record) {}

    void SubscribeExtends() override { m_record.push_back("gateway.Subscribe"); }
    void UnsubscribeExtends() override { m_record.push_back("gateway.Unsubscribe"); }

private:
    Record& m_record;
};

class GalleryUIComponent final : public engine::CopyableComponent<GalleryUIComponent, ZVKBehaviour> {
public:
    explicit GalleryUIComponent(Record& a_record)
        : m_record(&a_record), m_gateway(std::make_shared<MediaGateway>(a_record)) {}

protected:
    // Handing the gateway over here is enough: the component never calls its subscribe or
    // unsubscribe methods itself.
    void TrackSubscribables() override { TrackSubscribable(m_gateway); }
    void SubscribeExtends() override { m_record->push_back("gallery.SubscribeExtends"); }
    void UnsubscribeExtends() override { m_record->push_back("gallery.UnsubscribeExtends"); }

private:
    Record* m_record;
    std::shared_ptr<MediaGateway> m_gateway;
};

// Outlive the runtime, whose end destroys the component and so still writes to them.
struct BehaviourRecord {
    Record m_calls;
    test::NavigatorStub m_navigator;
};

// The record is the first base class, so it is built before the runtime and destroyed after it.
class ZVKBehaviourTest : protected BehaviourRecord, public engine::test::RuntimeFixture {
protected:
    // Set before the test body adds a component, because a component reads the navigator while it
    // is being built.
    ZVKBehaviourTest() { ZVKApplicationConfiguration::SetNavigator(&m_navigator); }
    // The configuration keeps a plain pointer beyond this test, so it is cleared before the stub
    // it points to is destroyed.
    ~ZVKBehaviourTest() override { ZVKApplicationConfiguration::SetNavigator(nullptr); }

    engine::SceneObject& m_object{ActiveScene().CreateObject("Gallery")};
};

TEST_F(ZVKBehaviourTest, ReadsTheNavigatorWhenBuilt) {
    const GalleryUIComponent& gallery = m_object.AddComponent<GalleryUIComponent>(m_calls);

    EXPECT_EQ(gallery.Navigator(), &m_navigator);
}

TEST_F(ZVKBehaviourTest, ACreatedActiveComponentHidesItselfAndSubscribesOnlyWhenActivated) {
    m_object.AddComponent<GalleryUIComponent>(m_calls);
    // The object was created active, so the component switched it off itself, and did so without a
    // subscribe or unsubscribe call.
    EXPECT_FALSE(m_object.ActiveSelf());
    EXPECT_TRUE(m_calls.empty());

    m_object.SetActive(true);
    EXPECT_EQ(m_calls, (Record{"gateway.Subscribe", "gallery.SubscribeExtends"}));
}

TEST_F(ZVKBehaviourTest, EveryEnablingSubscribesAndEveryDisablingUnsubscribes) {
    m_object.AddComponent<GalleryUIComponent>(m_calls);

    m_object.SetActive(true);
    m_object.SetActive(false);
    m_object.SetActive(true);

    EXPECT_EQ(m_calls, (Record{"gateway.Subscribe", "gallery.SubscribeExtends", "gateway.Unsubscribe",
                               "gallery.UnsubscribeExtends", "gateway.Subscribe", "gallery.SubscribeExtends"}));
}

TEST_F(ZVKBehaviourTest, ACopyHidesItselfAgainAndSubscribesItsOwnMembers) {
    GalleryUIComponent& original = m_object.AddComponent<GalleryUIComponent>(m_calls);
    m_object.SetActive(true);
    // Drops the original's calls. The copy writes to the same record, so what follows comes from
    // the copying and the copy's activation.
    m_calls.clear();

    GalleryUIComponent& copy = engine::Instantiate(original);
    EXPECT_FALSE(copy.Object().ActiveSelf());
    EXPECT_EQ(copy.Navigator(), &m_navigator);

    copy.Object().SetActive(true);
    // One pair of entries means that the original, still active, was not subscribed a second time.
    EXPECT_EQ(m_calls, (Record{"gateway.Subscribe", "gallery.SubscribeExtends"}));
}

} // namespace
} // namespace frame
