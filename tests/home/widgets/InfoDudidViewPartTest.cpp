// The Dudid info panel over its shipped template: its number, its sub-panel and its six buttons.
#include "home/widgets/InfoDudidViewPart.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/player/AuthenticatedPlayer.h"
#include "engine/core/Delegate.h"
#include "engine/device/Device.h"
#include "frame/device/MobileUtilities.h"
#include "tests/frame/analytics/InstalledAnalytics.h"
#include "tests/frame/application/FakeApplicationServices.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tests/home/widgets/HomeWidgetScene.h"

namespace home {
namespace {

using engine::SceneObject;

// Drives the Dudid info panel through its model and through clicks on its template's buttons, then
// reads the outcome from labels, active flags, the navigator stub, the analytics lines and the
// device's recorded intents. A test calls Open first, because At and DudidText search under the
// object that Open stores. The fixture and the panel share the model, so a test can update it or
// listen to its destroy event while the panel is up. The constructor logs in a player named ana,
// which a test can undo before it opens the panel.
class InfoDudidViewPartTest : public test::HomeWidgetScene {
public:
    void OnDestroyed() { ++m_destroyedHeard; }

protected:
    InfoDudidViewPartTest() {
        backend::AuthenticatedPlayer player;
        player.SetUserName("ana");
        m_session.m_logged = player;
    }

    // The panel with the Dudid its owner gave before it started, after its first frame.
    InfoDudidViewPart& Open(int a_dudid) {
        // The number goes into the model before Construct hands the model over, so the panel has
        // to show a value that is already there and not only react to later updates.
        m_model->UpdateInfo(a_dudid);
        m_object = &InstantiatePopUp(InfoDudidViewPart::TEMPLATE_PATH);
        auto& panel = *m_object->GetComponent<InfoDudidViewPart>();
        panel.Construct(m_model);
        m_runtime.Step();
        return panel;
    }
    [[nodiscard]] SceneObject& At(std::string_view a_path) { return FindIn(*m_object, a_path); }
    [[nodiscard]] std::string DudidText() { return At("Window/Dudid").GetComponent<engine::ui::Label>()->Text(); }

    // Declaration order matters from here on: m_session is built from m_record, and m_model from
    // m_session and m_navigator, so each has to come after what it uses.
    frame::test::Record m_record;
    frame::test::NavigatorStub m_navigator;
    frame::test::FakeAuthenticationManager m_session{m_record, [this]() -> frame::INavigator& { return m_navigator; }};
    frame::test::InstalledAnalytics m_analytics;
    std::shared_ptr<InfoDudidViewPartModel> m_model{std::make_shared<InfoDudidViewPartModel>(m_session, m_navigator)};
    SceneObject* m_object{};
    int m_destroyedHeard{};
};

TEST_F(InfoDudidViewPartTest, StartsWithTheOwnersNumberAndRefreshesItAtEveryUpdate) {
    Open(40);
    EXPECT_EQ(DudidText(), "You have 40 Dudid");
    EXPECT_TRUE(At("Window/Dudid").ActiveSelf());
    EXPECT_FALSE(At("Window/Loading").ActiveSelf());

    // Zero is shown like any other number and does not bring the loading state or an empty text.
    m_model->UpdateInfo(0);
    EXPECT_EQ(DudidText(), "You have 0 Dudid");
    m_model->UpdateInfo(125);
    EXPECT_EQ(DudidText(), "You have 125 Dudid") << "a profile that arrives later still reaches the panel";
}

TEST_F(InfoDudidViewPartTest, MoreDudidOpensTheWaysAndCloseHidesThem) {
    Open(5);
    ASSERT_FALSE(At("Window/InfoMoreDudid").ActiveSelf());

    Click(At("Window/MoreDudid"));
    EXPECT_TRUE(At("Window/InfoMoreDudid").ActiveSelf());
    EXPECT_EQ(m_analytics.Lines(), std::vector<std::string>{AnalyticsHit("Home", "BotonQuieresMasDudid")});

    Click(At("Window/InfoMoreDudid/Close"));
    EXPECT_FALSE(At("Window/InfoMoreDudid").ActiveSelf());
    // Still the single line from opening the sub-panel: closing it reports nothing.
    EXPECT_EQ(m_analytics.Lines().size(), 1U);
}

TEST_F(InfoDudidViewPartTest, BackTellsTheOwnerAndDestroysThePanel) {
    Open(5);
    m_model->OnDestroy().Add(engine::Delegate<>::Bind<&InfoDudidViewPartTest::OnDestroyed>(*this));
    // Taken before the click because m_object must not be followed once the panel is destroyed,
    // while the Ref then simply tests false.
    const engine::Ref<SceneObject> handle(*m_object);

    Click(At("Window/Back"));

    EXPECT_EQ(m_destroyedHeard, 1);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(m_navigator.Opened().empty());
}

TEST_F(InfoDudidViewPartTest, ArcadeAndShopNavigateAwayWithoutTheDestroyEvent) {
    Open(5);
    m_model->OnDestroy().Add(engine::Delegate<>::Bind<&InfoDudidViewPartTest::OnDestroyed>(*this));
    // The sub-panel starts inactive, so it is opened before its buttons are pressed; this press
    // also accounts for the first of the three analytics lines below.
    Click(At("Window/MoreDudid"));

    Click(At("Window/InfoMoreDudid/Arcade"));
    Click(At("Window/InfoMoreDudid/Shop"));

    EXPECT_EQ(m_navigator.Opened(), (std::vector<std::string>{"ArcadeMap", "Store"}));
    EXPECT_EQ(m_analytics.Lines(), (std::vector<std::string>{AnalyticsHit("Home", "BotonQuieresMasDudid"),
                                                             AnalyticsHit("Home", "BotonArcadeQuieresMasDudid"),
                                                             AnalyticsHit("Home", "BotonStoreQuieresMasDudid")}));
    EXPECT_EQ(m_destroyedHeard, 0);
}

TEST_F(InfoDudidViewPartTest, InviteSharesTheInvitationWithTheLoggedName) {
    Open(5);
    Click(At("Window/MoreDudid"));

    Click(At("Window/InfoMoreDudid/Invite"));

    const auto& intents = engine::Device::Current().Intents().Recorded();
    ASSERT_EQ(intents.size(), 1U);
    // Only looks for the invitation text inside the description, so the other parts of the intent
    // can change without breaking this test.
    EXPECT_NE(intents.front().Describe().find(frame::MobileUtilities::InvitationText("ana")), std::string::npos)
        << intents.front().Describe();
    EXPECT_EQ(m_analytics.Lines().size(), 1U) << "the invitation sends no analytics";
}

TEST_F(InfoDudidViewPartTest, InviteWithNobodyLoggedSharesNothing) {
    // Has to come before Open to undo the login made by the constructor, so that the panel never
    // sees a logged player.
    m_session.m_logged.reset();
    Open(5);
    Click(At("Window/MoreDudid"));

    Click(At("Window/InfoMoreDudid/Invite"));

    EXPECT_TRUE(engine::Device::Current().Intents().Recorded().empty());
}

} // namespace
} // namespace home
