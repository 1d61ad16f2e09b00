// The profile hub over its shipped template: the card's empty record then the answer, the photo, the
// three sections, the way back and the card's log-out.
#include "home/profile/ZVKProfileMainView.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/player/AuthenticatedPlayer.h"
#include "backend/media/Resource.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/input/KeyCode.h"
#include "engine/json/Json.h"
#include "services/media/IMediaManager.h"
#include "tests/frame/application/FakeApplicationServices.h"
#include "tests/home/profile/ProfileScreenScene.h"
#include "tests/home/widgets/HeldMediaManager.h"
#include "tests/home/widgets/RecordingPlayerManager.h"

namespace home {
namespace {

using engine::SceneObject;

// Each test opens the profile hub through the fixture's Open, which logs a player in, hands the
// view model fakes that hold their requests and keeps raw pointers to them. The test then decides
// when, and whether, the profile and the photo arrive, and reads the result off the card by
// template path. Clicks end up in the base scene's navigator and analytics, and authentication
// calls in m_record. Open has to come first, since the helpers go through m_view, which is null
// until then.
backend::MyProfileDTO ProfileAnswer() {
    return engine::json::FromJson<backend::MyProfileDTO>(engine::json::Parse(
        R"({"tappersPlayed": 12, "dudid": 300, "moneyWon": 1234.5, "moneyDonated": 2.5, "league": 3,
            "difficulty": 45, "medals": {"bronze": 1, "silver": 2, "gold": 3}, "totalArcadeDudid": 640})"));
}

// A fixture object lives for one test, so the session, the record and the fakes start afresh each
// time.
class ZVKProfileMainViewTest : public test::ProfileScreenScene {
protected:
    // The logged player is set before the view model is built, so the screen finds a user name
    // from the start. The pointers to both fakes are taken before the moves, because afterwards
    // the local unique_ptrs are empty. An empty upload id stands for a player without a photo.
    ZVKProfileMainView& Open(std::string_view a_uploadIdMain = {}) {
        backend::AuthenticatedPlayer player;
        player.SetUserName("ana");
        player.SetUploadIdMain(std::string(a_uploadIdMain));
        m_session.m_logged = player;
        auto media = std::make_unique<test::HeldMediaManager>();
        m_media = media.get();
        auto players = std::make_unique<test::RecordingPlayerManager>();
        m_player = players.get();
        m_view = &OpenScreen<ZVKProfileMainView>(
            "Presentation/Views/ProfileMainUIView",
            std::make_unique<ZVKProfileMainViewModel>(m_session, std::move(media), std::move(players), m_navigator));
        return *m_view;
    }
    // Goes through PublicProfile, which turns null once the card is destroyed, so it may not be
    // called after that.
    [[nodiscard]] SceneObject& Card() { return m_view->PublicProfile()->Object(); }
    [[nodiscard]] std::string CardText(std::string_view a_path) {
        return FindIn(Card(), a_path).GetComponent<engine::ui::Label>()->Text();
    }
    [[nodiscard]] SceneObject& At(std::string_view a_path) { return FindIn(m_view->Object(), a_path); }
    [[nodiscard]] std::string Hit(std::string_view a_action) { return AnalyticsHit("MyProfile", a_action); }

    frame::test::Record m_record;
    // The fake takes m_record in its initialiser, so m_record must stay declared above it.
    frame::test::FakeAuthenticationManager m_session{m_record, [this]() -> frame::INavigator& { return m_navigator; }};
    // These two do not own: the fakes belong to the view model from Open onwards.
    test::HeldMediaManager* m_media{};
    test::RecordingPlayerManager* m_player{};
    ZVKProfileMainView* m_view{};
};

TEST_F(ZVKProfileMainViewTest, TheCardShowsTheEmptyRecordThenTheAnswer) {
    Open();
    ASSERT_NE(m_view->PublicProfile(), nullptr);
    EXPECT_EQ(m_player->Calls(), std::vector<std::string>{"GetMyProfile"});
    EXPECT_EQ(CardText("Window/UserName"), "ana");
    // The answer is still held here, so the zeros come from the empty record and not from the
    // server.
    EXPECT_EQ(CardText("Window/MoneyWon/Value"), "0€");
    EXPECT_EQ(CardText("Window/TournamentContent/GamesPlayed/Value"), "0");
    EXPECT_TRUE(FindIn(Card(), "Window/Options").ActiveSelf()) << "one's own profile offers the options";

    m_player->AnswerProfile(ProfileAnswer());

    // Amounts from a thousand up are shortened to two decimals, so 1234.5 reads 1.23k, while 2.5
    // below stays as it is.
    EXPECT_EQ(CardText("Window/MoneyWon/Value"), "1.23k€");
    EXPECT_EQ(CardText("Window/MoneyDonated/Value"), "2.5€");
    EXPECT_EQ(CardText("Window/TournamentContent/GamesPlayed/Value"), "12");
    EXPECT_EQ(CardText("Window/ArcadeContent/Gold/Value"), "3");
    // The answer carries 300 as dudid and 640 as totalArcadeDudid. The different numbers prove
    // that the arcade part shows the arcade total.
    EXPECT_EQ(CardText("Window/ArcadeContent/Dudid/Value"), "640");
}

TEST_F(ZVKProfileMainViewTest, AFailedProfileLeavesTheEmptyRecord) {
    Open();
    // Capturing begins before the failure is delivered, so the line it logs falls inside the
    // capture.
    const engine::LogCapture log;
    m_player->FailProfile("timeout");
    EXPECT_EQ(CardText("Window/MoneyWon/Value"), "0€");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "timeout"));
}

TEST_F(ZVKProfileMainViewTest, APictureIsFetchedByItsUploadIdAndShownOnTheCard) {
    Open("up-main");
    EXPECT_TRUE(FindIn(Card(), "Window/Avatar/Loading").ActiveSelf());
    ASSERT_EQ(m_media->m_requested, std::vector<std::string>{"up-main"});

    // Plays the media manager's part by hand. The bytes are a real PNG made from the scene's
    // texture, so the card has a picture it can decode.
    m_media->m_success(backend::Resource("up-main", m_texture->EncodeToPNG()));

    EXPECT_FALSE(FindIn(Card(), "Window/Avatar/Loading").ActiveSelf());
    EXPECT_TRUE(FindIn(Card(), "Window/Avatar/Photo").GetComponent<engine::ui::Image>()->IsEnabled());
}

TEST_F(ZVKProfileMainViewTest, APhotoAfterTheCardWasClosedOrAFailedOneChangesNothing) {
    Open("up-main");
    const engine::LogCapture log;
    m_media->m_failure("not found");
    EXPECT_TRUE(FindIn(Card(), "Window/Avatar/Loading").ActiveSelf()) << "a failed photo keeps the loading look";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not found"));

    // Destroys the card while the view lives on, then runs a frame, after which the view's own
    // access to the card has to read null.
    engine::Destroy(Card());
    m_runtime.Step();
    ASSERT_EQ(m_view->PublicProfile(), nullptr);
    // The fake still holds the success callback, so a photo can arrive for a card that is gone.
    // The callback has to notice that and do nothing.
    EXPECT_NO_THROW(m_media->m_success(backend::Resource("up-main", m_texture->EncodeToPNG())));
}

TEST_F(ZVKProfileMainViewTest, EachSectionOpensItsScreenWithItsHit) {
    Open();
    // The card is put away so that it does not stand in front of the sections being clicked.
    m_view->PublicProfile()->Object().SetActive(false);
    // The order of this list is the order of the expected routes and hits below.
    for (const char* section : {"Profile/Button", "Settings/Icon", "Wallet/Button"})
        Click(At(std::string("Sections/") + section));

    EXPECT_EQ(m_navigator.Opened(), (std::vector<std::string>{"ProfileEdit", "ProfileSettings", "Wallet"}));
    EXPECT_EQ(m_navigator.LastWalletFrom(), frame::NavigateFrom::House);
    EXPECT_EQ(m_analytics.Lines(), (std::vector<std::string>{Hit("TapMicuentaEnMyProfile"), Hit("AjustesDesdePerfil"),
                                                             Hit("TapWalletEnMyProfile")}));
}

TEST_F(ZVKProfileMainViewTest, BackByButtonOrKeyLeadsHome) {
    Open();
    m_view->PublicProfile()->Object().SetActive(false);
    Click(At("Header/Back"));
    // The click on Back has already led home once. The key is only scripted here and takes effect
    // in the frames run next, giving the second "Home".
    m_systems.m_input.State().Script().PressKey(engine::KeyCode::Escape);
    m_runtime.RunFrames(2);
    EXPECT_EQ(m_navigator.Opened(), (std::vector<std::string>{"Home", "Home"}));
}

TEST_F(ZVKProfileMainViewTest, TheCardsOptionsEditTheProfileOrLogOutToWelcome) {
    Open();
    m_view->PublicProfile()->UsingOptionsButtons(true);
    // Gives the options panel time to open before its buttons are clicked.
    m_runtime.AdvanceSeconds(0.5);
    Click(FindIn(Card(), "OptionsPanel/Edit"));
    Click(FindIn(Card(), "OptionsPanel/LogOut"));

    // Editing leaves no trace in the authentication record, so the single entry comes from the
    // second click.
    EXPECT_EQ(m_record, std::vector<std::string>{"auth.Logout"});
    EXPECT_EQ(m_navigator.Opened(), (std::vector<std::string>{"ProfileEdit", "Welcome"}));
    // The card's log-out reports under "Ajustes" and not "MyProfile", which is why Hit is not
    // used. The edit click adds no line.
    EXPECT_EQ(m_analytics.Lines(), std::vector<std::string>{AnalyticsHit("Ajustes", "CerrarSesionAjustes")});
}

TEST_F(ZVKProfileMainViewTest, AFailedLogOutStaysOnTheHub) {
    Open();
    // The refusal is set before the click, as the fake consults it when the log-out is asked for.
    m_session.m_logoutSucceeds = false;
    const engine::LogCapture log;
    m_view->PublicProfile()->UsingOptionsButtons(true);
    m_runtime.AdvanceSeconds(0.5);
    Click(FindIn(Card(), "OptionsPanel/LogOut"));
    // Welcome is opened only after a log-out that succeeded, so a refused one leaves the navigator
    // untouched.
    EXPECT_TRUE(m_navigator.Opened().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "logout refused"));
}

} // namespace
} // namespace home
