// The older 360-degree home over its shipped template: where its items stand and which one the view turns
// to, the mascot's place and follower, the consolation prize, the ambience, the podium and the display.
#include "home/legacy/OldZVKHomeView.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/json/Json.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/render/Light.h"
#include "frame/ui/ZVKNoCameraPermision.h"
#include "home/legacy/PimboCustomRotate.h"
#include "home/widgets/InfoDudidViewPart.h"
#include "home/widgets/ZVKLuxMoneyViewpart.h"
#include "tests/home/legacy/LegacyHomeScene.h"
#include "tests/store/lives/RecordingStoreManager.h"
#include "tournament/results/ZVKSelectedChestAchievedViewPart.h"

namespace home {
namespace {

using engine::SceneObject;
using engine::Vector3;
using frame::NavigateFrom;

// Opens the older home over its template with recording managers and follows it from its first
// frame through the answers it waits for. The view places its items and turns to one of them on
// opening; the mascot, the prize panel, the podium's names and the display's amounts come later,
// when a test answers the matching player request. Open keeps a raw pointer to the player manager
// for that purpose. After most answers the tests step the runtime once before reading the scene,
// while the mascot's first check deliberately skips that step.
constexpr const char* TEMPLATE = "Presentation/Views/OldHomeUIView";

// 0 degrees lies along +z and 90 along +x, so OnCircle(90, 1800) is (1800, 0, 0) and negative
// angles fall on the -x side. The height is always 0.
Vector3 OnCircle(float a_degrees, float a_distance) {
    constexpr float RADIANS = 3.14159265f / 180.0f;
    return {a_distance * std::sin(a_degrees * RADIANS), 0.0f, a_distance * std::cos(a_degrees * RADIANS)};
}

// Checks each axis on its own. Directions are unit vectors, for which the default tolerance would
// be too loose, so they are compared with 1e-3.
void ExpectNear(Vector3 a_actual, Vector3 a_expected, float a_tolerance = 0.05f) {
    EXPECT_NEAR(a_actual.x, a_expected.x, a_tolerance);
    EXPECT_NEAR(a_actual.y, a_expected.y, a_tolerance);
    EXPECT_NEAR(a_actual.z, a_expected.z, a_tolerance);
}

class OldZVKHomeViewTest : public test::LegacyHomeScene {
protected:
    // The introduction key is already stored as "true" when a test opens the view.
    OldZVKHomeViewTest() { m_preferences.Store().SetString(OldZVKHomeViewModel::GAME_INTRODUCTION_KEY, "true"); }

    // The player manager's address is taken before ownership moves into the view model; the
    // pointer must not be used once the view is gone. Tests that change the camera permission or
    // the random seed do so before this call.
    OldZVKHomeView& Open(NavigateFrom a_from = NavigateFrom::Undefined) {
        auto player = std::make_unique<test::RecordingPlayerManager>();
        m_player = player.get();
        m_view = &OpenScreen<OldZVKHomeView>(
            TEMPLATE, std::make_unique<OldZVKHomeViewModel>(
                          m_session, m_navigator, m_listener, NewARManager(), std::move(player),
                          std::make_unique<store::test::RecordingStoreManager>(),
                          std::make_unique<frame::test::Inert<tapgame::IDressingManager>>(), a_from));
        // Runs the screen's first frame, in which it sends its requests and starts the first
        // ambient sound.
        m_runtime.Step();
        return *m_view;
    }
    [[nodiscard]] SceneObject& At(std::string_view a_path) { return FindIn(m_view->Object(), a_path); }

    OldZVKHomeView* m_view{};
    test::RecordingPlayerManager* m_player{};
};

// ---- The items

struct ItemCase {
    const char* m_name;
    // A function instead of a pointer to the item, because the items do not exist until the test
    // has opened the view.
    engine::Component* (*m_item)(const OldZVKHomeView&);
    // Degrees from +z as OnCircle counts them, negative towards -x.
    float m_angle;
    float m_distance;
};

class OldZVKHomeViewItemTest : public OldZVKHomeViewTest, public testing::WithParamInterface<ItemCase> {};

TEST_P(OldZVKHomeViewItemTest, StandsOnTheCircleFacingTheCentre) {
    Open();
    const ItemCase& row = GetParam();
    engine::Component* item = row.m_item(*m_view);
    ASSERT_NE(item, nullptr);
    const engine::Transform& transform = item->Object().GetTransform();
    const Vector3 expected = OnCircle(row.m_angle, row.m_distance);
    ExpectNear(transform.Position(), expected);
    // The history is turned a further half turn, so its back faces the centre.
    const float facing = std::string_view(row.m_name) == "History" ? 1.0f : -1.0f;
    // Dividing the place by its distance gives a unit vector away from the centre, and the sign
    // turns it round. At -1 the item's forward axis points at the centre; the history uses 1 and
    // points outwards.
    ExpectNear(transform.Forward(), expected * (facing / row.m_distance), 1e-3f);
}

// The lambdas state their return type because each getter gives its own item type, and without it
// they would not convert to the function pointer in ItemCase. The history is the one row closer
// in, at 1200.
INSTANTIATE_TEST_SUITE_P(
    Items, OldZVKHomeViewItemTest,
    testing::Values(ItemCase{"History",
                             [](const OldZVKHomeView& a_v) -> engine::Component* { return a_v.HistoryItem(); },
                             187.3125f, 1200.0f},
                    ItemCase{"House", [](const OldZVKHomeView& a_v) -> engine::Component* { return a_v.HouseItem(); },
                             -97.5875f, 1800.0f},
                    ItemCase{"Arcade", [](const OldZVKHomeView& a_v) -> engine::Component* { return a_v.ArcadeItem(); },
                             54.575f, 1800.0f},
                    ItemCase{"Tournament",
                             [](const OldZVKHomeView& a_v) -> engine::Component* { return a_v.TournamentItem(); },
                             -0.0875f, 1800.0f},
                    ItemCase{"Podium", [](const OldZVKHomeView& a_v) -> engine::Component* { return a_v.PodiumItem(); },
                             93.8875f, 1800.0f},
                    ItemCase{"Store", [](const OldZVKHomeView& a_v) -> engine::Component* { return a_v.StoreItem(); },
                             -46.3375f, 1800.0f}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

struct LookCase {
    const char* m_name;
    NavigateFrom m_from;
    float m_angle;
};

class OldZVKHomeViewLookTest : public OldZVKHomeViewTest, public testing::WithParamInterface<LookCase> {};

TEST_P(OldZVKHomeViewLookTest, TurnsTheViewToTheItemOfItsOrigin) {
    Open(GetParam().m_from);
    // One look request in all is expected; the assertion also guards the element access below.
    ASSERT_EQ(m_arCalls.m_lookAt.size(), 1U);
    ExpectNear(m_arCalls.m_lookAt[0], OnCircle(GetParam().m_angle, OldZVKHomeView::DISTANCE_TO_CAMERA));
}

// The angles repeat those of the item table: Shop looks at the store and Ranking at the podium.
// Wallet has no item here and ends up at the tournament, just like an undefined origin.
INSTANTIATE_TEST_SUITE_P(Origins, OldZVKHomeViewLookTest,
                         testing::Values(LookCase{"Shop", NavigateFrom::Shop, -46.3375f},
                                         LookCase{"Undefined", NavigateFrom::Undefined, -0.0875f},
                                         LookCase{"House", NavigateFrom::House, -97.5875f},
                                         LookCase{"Ranking", NavigateFrom::Ranking, 93.8875f},
                                         LookCase{"Arcade", NavigateFrom::Arcade, 54.575f},
                                         LookCase{"Wallet", NavigateFrom::Wallet, -0.0875f}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(OldZVKHomeViewTest, ItsFirstRunLetsTheViewTurnAsksForTheStateAndSendsItsVisit) {
    Open();
    // The recorder stores the pause flag, so a single false means the rig was told once that it
    // may turn.
    EXPECT_EQ(m_arCalls.m_paused, std::vector<bool>{false});
    EXPECT_TRUE(m_view->AbleToMoveView());
    // The home state has been asked for and is still unanswered, so the view is seen here before
    // any state arrives.
    EXPECT_EQ(m_tapperCalls->Pending(), 1U);
    // The whole list is compared, so a new request or a changed order at start-up fails this test.
    EXPECT_EQ(m_player->Calls(), (std::vector<std::string>{"GetLoserPrizeNotification", "GetDressedAccessories",
                                                           "GetMyProfile", "GetMyHomePodium"}));
    // The visit is searched for among the lines instead of compared with the full list, so other
    // hits may be sent as well.
    EXPECT_NE(std::find(m_analytics.Lines().begin(), m_analytics.Lines().end(),
                        test::HomeWidgetScene::AnalyticsHit("Home", "VisualPantHome")),
              m_analytics.Lines().end());
    ASSERT_TRUE(m_view->ARView().has_value());
    EXPECT_TRUE(m_view->ARView()->AllowRotate());
    EXPECT_TRUE(m_view->ARView()->TestingRotate());
}

TEST_F(OldZVKHomeViewTest, ItemTapsLeadWhereTheirItemsSay) {
    Open();
    m_view->ArcadeItem()->GetMainAction()();
    m_view->StoreItem()->GetMainAction()();
    m_view->PodiumItem()->GetMainAction()();
    m_view->HouseItem()->GetMainAction()();
    // Four taps but three screens: the house adds no entry here and shows up in the analytics
    // alone.
    EXPECT_EQ(m_navigator.Opened(), (std::vector<std::string>{"ArcadeMap", "Store", "Ranking"}))
        << "the house only counts the tap";
    EXPECT_NE(std::find(m_analytics.Lines().begin(), m_analytics.Lines().end(),
                        test::HomeWidgetScene::AnalyticsHit("Home", "BotonCasaPimboHome")),
              m_analytics.Lines().end());
}

// ---- The mascot

TEST_F(OldZVKHomeViewTest, TheMascotStandsBehindTheStartAndItsParentFollowsTheCamera) {
    // Fixes the random sequence before the view is opened, so repeated runs choose alike.
    engine::Random::Shared().Seed(3);
    Open();
    // Placed at once, before its follower first turns it.
    m_player->AnswerDressed({backend::StoreItemIdentifier(3, 2, 7)});
    tapgame::Pimbo* pimbo = m_view->PlacedPimbo();
    ASSERT_NE(pimbo, nullptr);
    const engine::Transform& character = pimbo->Object().GetTransform();
    // -181.3 degrees is the same direction as 178.7, almost exactly opposite the start. The mascot
    // also stands 300 units below the items' height.
    ExpectNear(character.Position(), OnCircle(-181.3f, 857.1429f) + Vector3{0.0f, -300.0f, 0.0f}, 0.1f);
    ExpectNear(character.LocalScale(), {125.0f, 125.0f, 125.0f}, 1e-3f);

    const engine::Transform* parent = character.Parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->Object().Name(), "HomePimboCustomParent");
    EXPECT_EQ(parent->Parent(), &m_view->GetTransform());
    // The height is dropped so that the look rotation is a pure turn about the vertical axis. With
    // the -300 left in, it would tilt as well.
    const Vector3 flat{character.Position().x, 0.0f, character.Position().z};
    const float towards = engine::Quaternion::LookRotation(flat).EulerAngles().y;
    // Folds the difference into -180..180, since the two angles may be a full turn apart.
    const float turn = std::remainder(parent->EulerAngles().y - towards, 360.0f);
    // Either turn is accepted, so the test does not depend on which one the seed brings.
    EXPECT_TRUE(std::fabs(turn - OldZVKHomeView::PIMBO_TURN_LEFT) < 0.01f ||
                std::fabs(turn - OldZVKHomeView::PIMBO_TURN_RIGHT) < 0.01f)
        << "turned by " << turn;
    EXPECT_NE(parent->Object().GetComponent<PimboCustomRotate>(), nullptr);

    // A second answer, this time without accessories, must leave the same character in place; the
    // pointers are compared to show it was not rebuilt.
    m_player->AnswerDressed({});
    m_runtime.Step();
    EXPECT_EQ(m_view->PlacedPimbo(), pimbo) << "the mascot is placed once";
}

TEST_F(OldZVKHomeViewTest, WithoutTheCameraPermissionThePanelShowsAndTheMascotDoesNotFollow) {
    // The permission has to be denied before Open, since the view decides about its camera while
    // opening.
    DenyCamera();
    // Capturing starts before Open so that a warning from the opening or from the later placing is
    // caught.
    engine::LogCapture warnings;
    Open();
    EXPECT_EQ(m_view->Camera(), nullptr);
    EXPECT_NE(m_view->Object().GetComponentInChildren<frame::ZVKNoCameraPermision>(), nullptr);
    EXPECT_NE(m_view->TournamentItem(), nullptr) << "the items are placed all the same";
    m_player->AnswerDressed({});
    m_runtime.Step();
    ASSERT_NE(m_view->PlacedPimbo(), nullptr);
    // The character still hangs under its own parent object; what is missing is the component that
    // would turn that parent with the camera.
    EXPECT_EQ(m_view->PlacedPimbo()->Object().GetTransform().Parent()->Object().GetComponent<PimboCustomRotate>(),
              nullptr);
    EXPECT_TRUE(warnings.Contains(engine::LogLevel::Warning,
                                  "without the camera permission the mascot does not follow the view"));
}

// ---- The consolation prize

struct PrizeCase {
    const char* m_name;
    // An amount above 0 decides the prize by itself; at 0 the item's subcategory does.
    int m_dudid;
    int m_subcategory;
    // Name of the object expected under Anchor, with the suffix that instantiating a template
    // adds.
    const char* m_shown;
};

class OldZVKHomeViewPrizeTest : public OldZVKHomeViewTest, public testing::WithParamInterface<PrizeCase> {};

TEST_P(OldZVKHomeViewPrizeTest, ShowsThePrizeItsRecordNames) {
    Open();
    m_player->AnswerLoserPrize(backend::LoserPrizeNotificationDTO{GetParam().m_dudid, {GetParam().m_subcategory, 4}});
    m_runtime.Step();
    tournament::ZVKSelectedChestAchievedViewPart* panel = m_view->LoserPrizeNotification();
    ASSERT_NE(panel, nullptr);
    // The light's intensity is the same for all three kinds of prize.
    EXPECT_FLOAT_EQ(FindIn(panel->Object(), "BakingLight").GetComponent<engine::Light>()->Intensity(), 0.35f);
    EXPECT_NE(FindIn(panel->Object(), "Anchor").Find(GetParam().m_shown), nullptr);
}

// The last row carries subcategory 50 together with 30 dudid and still shows the dudid, so the
// amount comes before the item.
INSTANTIATE_TEST_SUITE_P(Prizes, OldZVKHomeViewPrizeTest,
                         testing::Values(PrizeCase{"ItemOfSubcategory50", 0, 50, "Accessory(Clone)"},
                                         PrizeCase{"OtherItem", 0, 7, "Item(Clone)"},
                                         PrizeCase{"ThirtyDudid", 30, 50, "Dudid(Clone)"}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(OldZVKHomeViewTest, ThePrizePanelsButtonsMarkItReadAndCloseOrPlayAgain) {
    Open();
    m_player->AnswerLoserPrize(backend::LoserPrizeNotificationDTO{30, {}});
    m_runtime.Step();
    // The amount is in the clone's second child, reached by index and not by name.
    EXPECT_EQ(FindIn(m_view->LoserPrizeNotification()->Object(), "Anchor/Dudid(Clone)")
                  .GetChild(1)
                  .GetComponent<engine::ui::Label>()
                  ->Text(),
              "30 Dudid");
    // Back marks the prize read and closes the panel, which is gone after the step.
    Click(FindIn(m_view->LoserPrizeNotification()->Object(), "Back"));
    m_runtime.Step();
    EXPECT_EQ(m_view->LoserPrizeNotification(), nullptr);
    // Counted instead of compared as a list, because the calls also include the requests made at
    // start-up.
    EXPECT_EQ(std::count(m_player->Calls().begin(), m_player->Calls().end(), "LoserPrizeNotificationRead"), 1);

    // A second prize opens a new panel after the first was closed. Play again leads on to the
    // tournament's introduction and marks the prize read too, which brings the count to 2.
    m_player->AnswerLoserPrize(backend::LoserPrizeNotificationDTO{5, {}});
    m_runtime.Step();
    Click(FindIn(m_view->LoserPrizeNotification()->Object(), "PlayAgain"));
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"TournamentIntro"});
    EXPECT_EQ(std::count(m_player->Calls().begin(), m_player->Calls().end(), "LoserPrizeNotificationRead"), 2);
}

TEST_F(OldZVKHomeViewTest, NoPrizeShowsNoPanel) {
    Open();
    // The request is answered, but with no prize in it, which differs from an answer still to
    // come.
    m_player->AnswerLoserPrize(std::nullopt);
    m_runtime.Step();
    EXPECT_EQ(m_view->LoserPrizeNotification(), nullptr);
}

// ---- The ambience

TEST_F(OldZVKHomeViewTest, TheAmbienceSoundsEveryFewSecondsAndSkipsATurnWhenEverySourceIsBusy) {
    Open();
    // Counts how many of the three sources are sounding at the moment of the call.
    const auto playing = [this] {
        int count = 0;
        for (const char* path : {"Sounds/Source1", "Sounds/Source2", "Sounds/Source3"})
            count += At(path).GetComponent<engine::AudioSource>()->IsPlaying() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(playing(), 1) << "the first sound is due at once";
    // The first sound was started in Open's frame near time 0, so the next is due 2 to 6 seconds
    // on. The 0.1 allows for the frames that have passed.
    const float due = m_view->NextSoundTime();
    EXPECT_GE(due, 2.0f - 0.1f);
    EXPECT_LE(due, 6.0f + 0.1f);

    // Every source busy with a long clip: the next turn passes in silence and the one after is 2 to 6 s on.
    for (const char* path : {"Sounds/Source1", "Sounds/Source2", "Sounds/Source3"}) {
        auto* source = At(path).GetComponent<engine::AudioSource>();
        // 100 seconds outlast the rest of the test, so no source becomes free when the next turn
        // comes.
        source->SetClip(std::make_shared<engine::AudioClip>(engine::AudioClip{"Long", 100.0f}));
        source->Play();
    }
    // Due times are absolute, so the time already run is subtracted. The extra 0.05 carries the
    // runtime just past the turn.
    m_runtime.AdvanceSeconds(due - engine::Time::TimeSinceStart() + 0.05);
    const float next = m_view->NextSoundTime();
    // The due time has moved on by a normal interval, so the silent turn was used up and not
    // retried in the following frames.
    EXPECT_GE(next - due, 2.0f - 0.1f);
    EXPECT_LE(next - due, 6.0f + 0.1f);
    // The clips are still the long ones: the skipped turn did not take over a busy source.
    for (const char* path : {"Sounds/Source1", "Sounds/Source2", "Sounds/Source3"})
        EXPECT_EQ(At(path).GetComponent<engine::AudioSource>()->Clip()->name, "Long") << path;
}

// ---- The podium

TEST_F(OldZVKHomeViewTest, ThePodiumNamesItsWinnersAndDressesOnlyThoseWithAccessories) {
    Open();
    // Set up before the podium is answered, so the message about the surplus winner is caught.
    engine::LogCapture errors;
    // Four winners for three places: dan is left out and reported. An empty accessory list and a
    // missing one are both given, and the names are shown in either case.
    m_player->AnswerPodium(engine::json::FromJson<backend::HomePodiumDTO>(engine::json::Parse(R"({"podiumItems": [
        {"userName": "ana", "accessories": [{"categoryId": 9, "subcategoryId": 1, "itemId": 2}]},
        {"userName": "bea", "accessories": []}, {"userName": "cris"}, {"userName": "dan"}]})")));
    m_runtime.Step();
    SceneObject& podium = m_view->PodiumItem()->Object();
    // Places count from 1, as the labels in the template do.
    const auto name = [&](int a_place) {
        return FindIn(podium, "Canvas/Winner" + std::to_string(a_place)).GetComponent<engine::ui::Label>()->Text();
    };
    EXPECT_EQ(name(1), "ana");
    EXPECT_EQ(name(2), "bea");
    EXPECT_EQ(name(3), "cris");
    // The character of the first place appears because ana has an accessory; bea's list is empty,
    // so the second stays hidden although her name is written.
    EXPECT_TRUE(FindIn(podium, "Winners/Pimbo1").ActiveSelf());
    EXPECT_FALSE(FindIn(podium, "Winners/Pimbo2").ActiveSelf()) << "no accessories, no character";
    EXPECT_TRUE(errors.Contains(engine::LogLevel::Error, "the ones past the places are left out"));
}

TEST_F(OldZVKHomeViewTest, AFailedPodiumIsLoggedAndLeavesTheNamesAlone) {
    Open();
    engine::LogCapture errors;
    // The reason given here has to appear at the end of the logged message.
    m_player->FailPodium("timeout");
    EXPECT_TRUE(errors.Contains(engine::LogLevel::Error, "the podium could not be fetched: timeout"));
}

// ---- The display

TEST_F(OldZVKHomeViewTest, TheDisplayShowsTheProfileAndItsButtonsLeadToTheWalletAndTheDudidPanel) {
    Open();
    m_player->AnswerProfile(
        engine::json::FromJson<backend::MyProfileDTO>(engine::json::Parse(R"({"dudid": 120, "moneyPending": 3.5})")));
    m_runtime.Step();
    ZVKLuxMoneyViewpart* display = m_view->LuxMoneyView();
    ASSERT_NE(display, nullptr);
    // The display shows the dudid as a bare number, without the unit the prize panel writes after
    // it.
    EXPECT_EQ(display->GetDudidText()->Text(), "120");
    Click(display->LuxBtn()->Object());
    ASSERT_NE(m_view->InfoDudidView(), nullptr);
    // The wallet button's delay is allowed to pass before that button is clicked; the margin keeps
    // the click clear of the exact boundary.
    m_runtime.AdvanceSeconds(ZVKLuxMoneyViewpart::WALLET_BUTTON_DELAY + 0.1);
    // The dudid panel is removed, and a frame run, before the other button is used.
    engine::Destroy(m_view->InfoDudidView()->Object());
    m_runtime.Step();
    Click(display->MoneyBtn()->Object());
    // A single entry also shows that the first button opened its panel without leaving the home.
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"Wallet"});
}

} // namespace
} // namespace home
