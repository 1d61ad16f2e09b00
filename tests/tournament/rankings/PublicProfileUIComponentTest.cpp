// The public profile pop-up over its shipped template: its money form, its figures, its tabs, the options
// panel's animation and the league and difficulty numbers that fall outside their lists.
#include "tournament/rankings/PublicProfileUIComponent.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/player/Medals.h"
#include "engine/core/Log.h"
#include "engine/math/Color32.h"
#include "frame/FrameComponents.h"
#include "tests/frame/utils/ScopedRegionalSettings.h"
#include "tests/home/widgets/HomeWidgetScene.h"
#include "tournament/rankings/RankingComponents.h"

namespace tournament {
namespace {

using engine::Color32;
using engine::SceneObject;

// One amount, the culture it is formatted under and the text expected for it.
struct PrefixCase {
    std::string_view m_name;
    std::string_view m_culture;
    float m_amount;
    std::string_view m_text;
};

// GoogleTest finds this overload by the argument's type, so it has to stay in the same namespace
// as PrefixCase. Failures then show the row's name and not its raw bytes.
void PrintTo(const PrefixCase& a_row, std::ostream* a_out) {
    *a_out << a_row.m_name;
}

class PublicProfileAddPrefixTest : public testing::TestWithParam<PrefixCase> {};

TEST_P(PublicProfileAddPrefixTest, ShortensTheAmount) {
    const PrefixCase& row = GetParam();
    // Must be alive while AddPrefix runs, because the shortened forms take their decimal separator
    // from the current culture.
    const frame::ScopedRegionalSettings culture(row.m_culture, "UTC");
    EXPECT_EQ(PublicProfileUIComponent::AddPrefix(row.m_amount), row.m_text);
}

// Digits are cut, not rounded: 123456 is 123.456 thousands and shows 123.4k, and 2345678 shows
// 2.34M. Two decimals are kept for small figures and one from a hundred up, with trailing zeros
// dropped. Exactly one million still counts in thousands, as 1000k. Below a thousand the point
// stays even under es-ES, while shortened amounts there use a comma.
INSTANTIATE_TEST_SUITE_P(Table, PublicProfileAddPrefixTest,
                         testing::Values(PrefixCase{"BelowAThousandAsItIs", "en-US", 999.99f, "999.99"},
                                         PrefixCase{"BelowAThousandIsInvariant", "es-ES", 999.99f, "999.99"},
                                         PrefixCase{"AThousand", "en-US", 1000.0f, "1k"},
                                         PrefixCase{"Thousands", "en-US", 1234.0f, "1.23k"},
                                         PrefixCase{"HundredsOfThousandsKeepOneDecimal", "en-US", 123456.0f, "123.4k"},
                                         PrefixCase{"AMillionIsStillThousands", "en-US", 1000000.0f, "1000k"},
                                         PrefixCase{"Millions", "en-US", 2345678.0f, "2.34M"},
                                         PrefixCase{"MillionsInTheCulture", "es-ES", 2500000.0f, "2,5M"},
                                         PrefixCase{"ThousandsInTheCulture", "es-ES", 1234.0f, "1,23k"}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

// Opens the pop-up once per test with callbacks that write into m_actions, so a test can check
// which option buttons fired, how often and in what order.
class PublicProfileUIComponentTest : public home::test::HomeWidgetScene {
public:
    void OnEdit() { m_actions.push_back("edit"); }
    void OnLogOut() { m_actions.push_back("log out"); }

protected:
    PublicProfileUIComponentTest() {
        // Both registrations come before InstantiatePopUp, because the template's components have
        // to be known when it is built.
        frame::RegisterFrameComponents();
        RegisterRankingComponents();
        m_object = &InstantiatePopUp(PublicProfileUIComponent::TEMPLATE_PATH);
        m_card = m_object->GetComponent<PublicProfileUIComponent>();
        // The first argument says whether a picture is on its way. It is false here, and the
        // avatar test calls Init again with true.
        m_card->Init(
            false, [this] { OnEdit(); }, [this] { OnLogOut(); });
        m_runtime.Step();
    }

    // Fixes all the figures a test does not vary. The two names decide whether the card is the
    // player's own, league 2 gives the gold colour and difficulty 50 reads "Medium".
    void Fill(std::string_view a_me, std::string_view a_them, int a_league = 2, int a_difficulty = 50) {
        m_card->SetProfileData(std::string(a_me), std::string(a_them), 12.345f, 1000.0f, a_league, 31, a_difficulty,
                               backend::Medals(4, 5, 6), 780);
    }
    [[nodiscard]] SceneObject& At(std::string_view a_path) { return FindIn(*m_object, a_path); }
    [[nodiscard]] std::string TextAt(std::string_view a_path) {
        return At(a_path).GetComponent<engine::ui::Label>()->Text();
    }
    // Colours are compared as Color32 and not as raw floats, so the tests do not hang on the last
    // bits of a float channel.
    [[nodiscard]] Color32 LeagueColour() {
        return Color32::FromColor(At("Window/League").GetComponent<engine::ui::Image>()->GetColor());
    }
    // Tells how far the options panel is open: 0 is closed, 1 is fully open and anything between
    // is mid-animation.
    [[nodiscard]] float PanelScaleY() { return At("OptionsPanel").GetTransform().LocalScale().y; }
    [[nodiscard]] float BackdropAlpha() {
        return At("OptionsBackGround").GetComponent<engine::ui::Image>()->GetColor().a;
    }

    // A plain pointer that does not notice destruction, so At and TextAt must not be used once the
    // card is gone.
    SceneObject* m_object{};
    PublicProfileUIComponent* m_card{};
    std::vector<std::string> m_actions{};
};

TEST_F(PublicProfileUIComponentTest, FillsTheCardWithMoneyCutToCentsAndTheFigures) {
    Fill("ana", "bea");

    EXPECT_EQ(TextAt("Window/UserName"), "bea");
    // 12.345 is cut to 12.34 where rounding could give 12.35. The amount donated goes through the
    // same short form, so 1000 shows as 1k before the euro sign.
    EXPECT_EQ(TextAt("Window/MoneyWon/Value"), "12.34€");
    EXPECT_EQ(TextAt("Window/MoneyDonated/Value"), "1k€");
    EXPECT_EQ(TextAt("Window/TournamentContent/GamesPlayed/Value"), "31");
    EXPECT_EQ(TextAt("Window/TournamentContent/Difficulty/Value"), "Medium");
    EXPECT_EQ(TextAt("Window/ArcadeContent/Bronze/Value"), "4");
    EXPECT_EQ(TextAt("Window/ArcadeContent/Silver/Value"), "5");
    EXPECT_EQ(TextAt("Window/ArcadeContent/Gold/Value"), "6");
    EXPECT_EQ(TextAt("Window/ArcadeContent/Dudid/Value"), "780");
    EXPECT_EQ(LeagueColour(), Color32::FromColor({1.0f, 0.84f, 0.0f, 1.0f})) << "gold";
}

TEST_F(PublicProfileUIComponentTest, OffersTheOptionsOnlyOnOnesOwnProfile) {
    Fill("ana", "bea");
    EXPECT_FALSE(At("Window/Options").ActiveSelf());
    // Differs from the player's name only in its capital, which is enough to count as somebody
    // else.
    Fill("ana", "Ana");
    EXPECT_FALSE(At("Window/Options").ActiveSelf()) << "names compare exactly";
    Fill("ana", "ana");
    EXPECT_TRUE(At("Window/Options").ActiveSelf());
    // SetProfileData only ever turns the button on. Once shown for the own profile it stays, even
    // when the same card is filled with another player.
    Fill("ana", "bea");
    EXPECT_TRUE(At("Window/Options").ActiveSelf()) << "never hidden again by new data";
}

// A difficulty, the title it should show and whether it should leave a warning because it lies
// outside 0 to 100.
struct DifficultyCase {
    std::string_view m_name;
    int m_difficulty;
    std::string_view m_shown;
    bool m_logged;
};

void PrintTo(const DifficultyCase& a_row, std::ostream* a_out) {
    *a_out << a_row.m_name;
}

class PublicProfileDifficultyTest : public PublicProfileUIComponentTest,
                                    public testing::WithParamInterface<DifficultyCase> {};

TEST_P(PublicProfileDifficultyTest, ShowsTheBandsTitle) {
    const DifficultyCase& row = GetParam();
    // Has to exist before Fill, since the warning is written while the data are being set.
    const engine::LogCapture log;
    Fill("ana", "bea", 0, row.m_difficulty);
    EXPECT_EQ(TextAt("Window/TournamentContent/Difficulty/Value"), row.m_shown);
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "difficulty"), row.m_logged);
}

// The rows sit on the edges of the bands: 19 is the last "Very easy" and 20 the first "Easy",
// while 100 still belongs to "Very hard" without a warning. Values outside are pulled to the
// nearest end and logged, so -25 reads "Very easy" and 120 "Very hard".
INSTANTIATE_TEST_SUITE_P(Table, PublicProfileDifficultyTest,
                         testing::Values(DifficultyCase{"Zero", 0, "Very easy", false},
                                         DifficultyCase{"TopOfTheEasiestBand", 19, "Very easy", false},
                                         DifficultyCase{"Twenty", 20, "Easy", false},
                                         DifficultyCase{"Eighty", 80, "Very hard", false},
                                         DifficultyCase{"Hundred", 100, "Very hard", false},
                                         DifficultyCase{"BelowTheRange", -25, "Very easy", true},
                                         DifficultyCase{"AboveTheRange", 120, "Very hard", true}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(PublicProfileUIComponentTest, ALeagueWithoutAColourKeepsTheOneShownAndIsLogged) {
    // League 4 is the last with a colour of its own. Showing it first gives the later fills a
    // known colour to keep, different from the gold that Fill uses by default.
    Fill("ana", "bea", 4);
    const Color32 diamond = LeagueColour();
    for (const int league : {5, -1}) {
        // A new capture for each league, so that the warning for 5 cannot satisfy the check for
        // -1.
        const engine::LogCapture log;
        Fill("ana", "bea", league);
        EXPECT_EQ(LeagueColour(), diamond);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "league " + std::to_string(league)));
    }
}

TEST_F(PublicProfileUIComponentTest, EachTabShowsItsContentAndLightsItsButton) {
    Click(At("Window/Tabs/Arcade"));
    EXPECT_TRUE(At("Window/ArcadeContent").ActiveSelf());
    EXPECT_FALSE(At("Window/TournamentContent").ActiveSelf());
    // The lit colour is read from the card and not written here. The second half then expects the
    // other button to take exactly this colour, which keeps the test independent of the palette.
    const Color32 lit = Color32::FromColor(At("Window/Tabs/Arcade").GetComponent<engine::ui::Image>()->GetColor());
    const Color32 dim = Color32::FromColor(At("Window/Tabs/Tournament").GetComponent<engine::ui::Image>()->GetColor());
    EXPECT_NE(lit, dim);

    Click(At("Window/Tabs/Tournament"));
    EXPECT_TRUE(At("Window/TournamentContent").ActiveSelf());
    EXPECT_FALSE(At("Window/ArcadeContent").ActiveSelf());
    EXPECT_EQ(Color32::FromColor(At("Window/Tabs/Tournament").GetComponent<engine::ui::Image>()->GetColor()), lit);
}

TEST_F(PublicProfileUIComponentTest, TheOptionsOpenOnceAndAPressDuringTheAnimationIsIgnored) {
    // The two names must match, because the options button is shown only on the player's own
    // profile.
    Fill("ana", "ana");
    Click(At("Window/Options"));
    // Proves the panel is still opening, so the next click really falls within the animation. If
    // that click were taken as a toggle, the panel would be shut and not at full scale half a
    // second later.
    ASSERT_LT(PanelScaleY(), 1.0f);
    Click(At("Window/Options"));
    m_runtime.AdvanceSeconds(0.5);

    EXPECT_FLOAT_EQ(PanelScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(BackdropAlpha(), PublicProfileUIComponent::OPTIONS_BACKDROP_ALPHA);
    // An open backdrop takes clicks, which is how a press outside the panel reaches it.
    EXPECT_TRUE(At("OptionsBackGround").GetComponent<engine::ui::Image>()->RaycastTarget());

    Click(At("OptionsPanel/Edit"));
    // The log out button still answers after edit was pressed, so choosing an option does not
    // block the others.
    Click(At("OptionsPanel/LogOut"));
    EXPECT_EQ(m_actions, (std::vector<std::string>{"edit", "log out"}));
}

TEST_F(PublicProfileUIComponentTest, TheBackdropOnlyCloses) {
    // Asks to close a panel that was never opened. Nothing may move, and the scale must not dip
    // below zero or start an opening.
    m_card->UsingOptionsButtons(false);
    m_runtime.AdvanceSeconds(0.5);
    EXPECT_FLOAT_EQ(PanelScaleY(), 0.0f) << "a closed panel stays closed";

    m_card->UsingOptionsButtons(true);
    // The opening must run to its end before the backdrop is pressed, because presses during the
    // animation are ignored.
    m_runtime.AdvanceSeconds(0.5);
    Click(At("OptionsBackGround"));
    m_runtime.AdvanceSeconds(0.5);

    EXPECT_FLOAT_EQ(PanelScaleY(), 0.0f);
    EXPECT_FLOAT_EQ(BackdropAlpha(), 0.0f);
    // The faded backdrop has to stop taking clicks as well. Left as a target at alpha 0 it would
    // invisibly cover the card's buttons.
    EXPECT_FALSE(At("OptionsBackGround").GetComponent<engine::ui::Image>()->RaycastTarget());
}

TEST_F(PublicProfileUIComponentTest, TheAvatarLoadsWhenAPictureIsComingAndTakesThePhoto) {
    // Calls Init a second time on the same card, now with a picture expected. Both callbacks may
    // be null here as no option button is pressed.
    m_card->Init(true, nullptr, nullptr);
    EXPECT_TRUE(At("Window/Avatar/Loading").ActiveSelf());
    EXPECT_TRUE(At("Window/Avatar/Shadow").GetComponent<engine::ui::Image>()->IsEnabled());

    // Setting the photo is what ends the loading state: the indicator goes away and the sprite
    // appears in the same call, with no step in between.
    m_card->SetPhoto(m_picture);
    EXPECT_FALSE(At("Window/Avatar/Loading").ActiveSelf());
    EXPECT_EQ(At("Window/Avatar/Photo").GetComponent<engine::ui::Image>()->GetSprite(), m_picture);
}

TEST_F(PublicProfileUIComponentTest, BackDestroysTheCardAndASecondInitBindsNothingTwice) {
    // The constructor already ran Init once. If this call added its listeners to the earlier ones,
    // a single press on edit would be recorded twice.
    m_card->Init(
        false, [this] { OnEdit(); }, nullptr);
    m_card->UsingOptionsButtons(true);
    m_runtime.AdvanceSeconds(0.5);
    Click(At("OptionsPanel/Edit"));
    EXPECT_EQ(m_actions, std::vector<std::string>{"edit"});

    // Follows the object's life, so it can still be tested after the card has been destroyed, when
    // m_object would dangle.
    const engine::Ref<SceneObject> handle(*m_object);
    // This click lands on the backdrop and not on the button below it, so it only closes the
    // options. After the closing animation the same click reaches back and destroys the card.
    Click(At("Window/Back"));
    EXPECT_TRUE(handle) << "the open options' backdrop covers the card";
    m_runtime.AdvanceSeconds(0.5);
    Click(At("Window/Back"));
    EXPECT_FALSE(handle);
}

} // namespace
} // namespace tournament
