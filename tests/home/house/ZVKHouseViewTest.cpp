// The mascot's house over its shipped template: the items laid out around the heading at entry, the mesh,
// the mascot behind the player, the view turned to the item the player came from, the diploma's amount,
// the first-visit hint and the ways out.
#include "home/house/ZVKHouseView.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "home/legacy/MascotPlacement.h"
#include "home/legacy/PimboCustomRotate.h"
#include "home/widgets/InfoMoveToExploreUIComponent.h"
#include "tests/home/legacy/LegacyHomeScene.h"

namespace home {
namespace {

using engine::Vector3;
using frame::NavigateFrom;

// Opens the house over its template with a chosen phone heading and origin, then reads back where
// things stand and what was asked of the collaborators. Open hands the view model recording
// managers and keeps a raw pointer to the player manager, so a test answers or fails the profile
// and dressing requests by hand. Look targets end up in the AR recorder, opened screens in the
// navigator, the first visit in the preferences. Anything that depends on an answer, such as the
// mascot or the diploma's amount, has to be checked after that answer is given.
constexpr const char* TEMPLATE = "Presentation/Views/HouseUIView";

// Compares axis by axis. The default tolerance suits positions hundreds of units from the centre;
// unit vectors need a tighter one, so those calls pass 1e-3.
void ExpectNear(Vector3 a_actual, Vector3 a_expected, float a_tolerance = 0.05f) {
    EXPECT_NEAR(a_actual.x, a_expected.x, a_tolerance);
    EXPECT_NEAR(a_actual.y, a_expected.y, a_tolerance);
    EXPECT_NEAR(a_actual.z, a_expected.z, a_tolerance);
}

// A heading in -180..180.
float Heading(float a_degrees) {
    // remainder rounds to the nearest whole turn, so 270 becomes -90 and 343 becomes -17. Angles
    // read back from a rotation can then be compared whichever way they were wrapped.
    return std::remainder(a_degrees, 360.0f);
}

class ZVKHouseViewTest : public test::LegacyHomeScene {
protected:
    // The camera is turned before the view is built, because the layout follows the heading found
    // at entry. The player pointer is taken before the unique_ptr is moved away and is valid for
    // as long as the view model that receives it.
    ZVKHouseView& Open(NavigateFrom a_from = NavigateFrom::Undefined, float a_heading = 0.0f) {
        m_camera.GetTransform().SetRotation(engine::Quaternion::Euler(0.0f, a_heading, 0.0f));
        auto player = std::make_unique<test::RecordingPlayerManager>();
        m_player = player.get();
        m_view = &OpenScreen<ZVKHouseView>(
            TEMPLATE, std::make_unique<ZVKHouseViewModel>(
                          m_session, m_navigator, NewARManager(), std::move(player),
                          std::make_unique<frame::test::Inert<tapgame::IDressingManager>>(), a_from));
        // One step lets the new screen run its first frame before a test looks at it.
        m_runtime.Step();
        return *m_view;
    }
    [[nodiscard]] static float HeadingOf(const engine::Component* a_item) {
        // atan2 takes x before z, so 0 degrees lies along +z and angles grow towards +x: a place
        // of (1000, 0, 0) gives 90. The factor turns radians into degrees.
        const Vector3 place = a_item->Object().GetTransform().Position();
        return Heading(std::atan2(place.x, place.z) * 57.29578f);
    }

    ZVKHouseView* m_view{};
    test::RecordingPlayerManager* m_player{};
};

// With a heading of 90 the profile stands straight ahead, the diploma 32 degrees further at 122
// and the wallet 32 degrees back at 58. A heading other than 0 shows that the layout is relative
// to the phone.
TEST_F(ZVKHouseViewTest, TheItemsTheMeshAndTheMascotAreLaidOutAroundTheHeadingAtEntry) {
    Open(NavigateFrom::Undefined, 90.0f);
    EXPECT_NEAR(HeadingOf(m_view->ProfileItem()), 90.0f, 0.01f);
    EXPECT_NEAR(HeadingOf(m_view->DiplomaItem()), 122.0f, 0.01f);
    EXPECT_NEAR(HeadingOf(m_view->WalletItem()), 58.0f, 0.01f);
    ExpectNear(m_view->ProfileItem()->Object().GetTransform().Position(), OnCircle(90.0f, 1000.0f));
    // The items face the centre.
    ExpectNear(m_view->ProfileItem()->Object().GetTransform().Forward(), {-1.0f, 0.0f, 0.0f}, 1e-3f);
    EXPECT_NEAR(Heading(FindIn(m_view->Object(), "HouseMesh").GetTransform().EulerAngles().y), -17.0f, 0.01f);

    // The mascot is placed in response to this answer, so PlacedPimbo is read after it.
    m_player->AnswerDressed({backend::StoreItemIdentifier(3, 1, 4)});
    tapgame::Pimbo* pimbo = m_view->PlacedPimbo();
    ASSERT_NE(pimbo, nullptr);
    // 270 is the entry heading plus a half turn, which puts the mascot behind the player: about
    // (-1350, -222, 0), further out than the items and below their height.
    ExpectNear(pimbo->Object().GetTransform().Position(), OnCircle(270.0f, 1350.0f) + Vector3{0.0f, -222.0f, 0.0f},
               0.1f);
    const engine::Transform* parent = pimbo->Object().GetTransform().Parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->Object().Name(), "HousePimboCustomParent");
    // The parent's turn is measured from the mascot's own direction. Two results are accepted, 10
    // or -7 degrees, since the test fixes no random seed.
    const float turn = Heading(parent->EulerAngles().y - 270.0f);
    EXPECT_TRUE(std::fabs(turn - 10.0f) < 0.01f || std::fabs(turn + 7.0f) < 0.01f) << "turned by " << turn;
    EXPECT_NE(parent->Object().GetComponent<PimboCustomRotate>(), nullptr);
}

struct LookCase {
    const char* m_name;
    NavigateFrom m_from;
    // Degrees from the entry heading to the expected item; not used when m_atItem is false.
    float m_offset;
    bool m_atItem;
};

class ZVKHouseViewLookTest : public ZVKHouseViewTest, public testing::WithParamInterface<LookCase> {};

TEST_P(ZVKHouseViewLookTest, TurnsTheViewToTheItemOfItsOriginOrTheCentre) {
    // From a heading of 40 the expected directions are 8 for the wallet, 72 for the ranking, which
    // is the diploma's place, and 40 for the profile. Without an origin the target is the zero
    // vector.
    Open(GetParam().m_from, 40.0f);
    // Exactly one look request is expected, and the assertion stops the test before the element is
    // read if there is none.
    ASSERT_EQ(m_arCalls.m_lookAt.size(), 1U);
    ExpectNear(m_arCalls.m_lookAt[0], GetParam().m_atItem ? OnCircle(40.0f + GetParam().m_offset, 1000.0f) : Vector3{});
}

INSTANTIATE_TEST_SUITE_P(Origins, ZVKHouseViewLookTest,
                         testing::Values(LookCase{"Wallet", NavigateFrom::Wallet, -32.0f, true},
                                         LookCase{"Ranking", NavigateFrom::Ranking, 32.0f, true},
                                         LookCase{"Profile", NavigateFrom::Profile, 0.0f, true},
                                         LookCase{"Undefined", NavigateFrom::Undefined, 0.0f, false}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(ZVKHouseViewTest, TheDiplomaShowsTheDonatedMoneyInTheCulturesForm) {
    Open();
    // The three amounts differ, so the label can match 12.5 only by taking the donated money and
    // not the pending money or the dudid.
    m_player->AnswerProfile(engine::json::FromJson<backend::MyProfileDTO>(
        engine::json::Parse(R"({"dudid": 40, "moneyPending": 1.5, "moneyDonated": 12.5})")));
    m_runtime.Step();
    EXPECT_EQ(FindIn(m_view->DiplomaItem()->Object(), "Canvas/Amount").GetComponent<engine::ui::Label>()->Text(),
              "12.5€");
    EXPECT_EQ(DiplomaItemHouse::AmountText(12.5f), "12.5€");
}

TEST_F(ZVKHouseViewTest, TheLookAroundHintShowsOnlyOnTheFirstVisit) {
    Open();
    EXPECT_NE(m_view->Object().GetComponentInChildren<InfoMoveToExploreUIComponent>(), nullptr);
    EXPECT_TRUE(m_preferences.Store().HasKey(ZVKHouseViewModel::LOOK_AROUND_KEY));
    // The preferences belong to the fixture and outlive the view, which is what makes the second
    // Open a later visit. The step after Destroy lets the first view go before another is built.
    engine::Destroy(m_view->Object());
    m_runtime.Step();
    Open();
    EXPECT_EQ(m_view->Object().GetComponentInChildren<InfoMoveToExploreUIComponent>(), nullptr);
}

TEST_F(ZVKHouseViewTest, TheItemsTheExitAndTheBackKeyLeadWhereTheySay) {
    Open();
    // GetMainAction returns a callable, hence the second pair of parentheses. The navigator keeps
    // the order of the calls, so the list below also ties each item to its screen: the diploma
    // leads to the ranking.
    m_view->ProfileItem()->GetMainAction()();
    m_view->DiplomaItem()->GetMainAction()();
    m_view->WalletItem()->GetMainAction()();
    Click(FindIn(m_view->Object(), "Canvas/Exit"));
    EXPECT_EQ(m_navigator.Opened(), (std::vector<std::string>{"ProfileEdit", "Ranking", "Wallet", "Home"}));
    EXPECT_EQ(m_navigator.LastFrom(), NavigateFrom::House);
    ASSERT_TRUE(m_view->ARView().has_value());
    EXPECT_FALSE(m_view->ARView()->AudioListener());
}

TEST_F(ZVKHouseViewTest, FailedRequestsAreLoggedAndPlaceNoMascot) {
    Open();
    // Capturing starts after Open, so the messages found below come from the two failures.
    engine::LogCapture errors;
    m_player->FailDressed("timeout");
    m_player->FailProfile("timeout");
    EXPECT_TRUE(errors.Contains(engine::LogLevel::Error, "the dressed accessories could not be fetched: timeout"));
    EXPECT_TRUE(errors.Contains(engine::LogLevel::Error, "the profile could not be fetched: timeout"));
    EXPECT_EQ(m_view->PlacedPimbo(), nullptr);
}

} // namespace
} // namespace home
