/*
 * Checks a pop-up panel that can be set up as a one-button message, a yes/no question or a list of
 * boxes to tick. The fixture reads the shipped JSON template, fills in sprites and a sound of its
 * own and instantiates it under the pop-up canvas. Tests call one of the Init methods, then look
 * at labels, colours, sprites and active parts by path, and click buttons whose actions append to
 * m_recorded. Another test loads the shipped template unchanged.
 */
#include "frame/ui/NotificationPanelUIComponent.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetResolver.h"
#include "engine/core/TemplateReader.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/frame/ui/PanelScene.h"
#include "tests/support/BuildPaths.h"

namespace frame {
namespace {

using engine::SceneObject;
using Recorded = std::vector<std::string>;

// Makes a sprite covering a whole 4 by 4 texture with its pivot in the centre. Only the name
// matters to the tests, because SpriteOf reports it in place of comparing pictures.
std::shared_ptr<engine::Sprite> MakeSprite(const std::string& a_name) {
    auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
    sprite->SetName(a_name);
    return sprite;
}

// The title colours expected for TitleColors::Green and, below, TitleColors::Red.
constexpr engine::Color GREEN{0.298f, 0.686f, 0.314f, 1.0f};
constexpr engine::Color RED{0.898f, 0.224f, 0.208f, 1.0f};

// The shipped panel template, with sprites and the invitation clip of the test's own filled in, since the
// build ships the panel without art.
class NotificationPanelTest : public test::PanelScene {
protected:
    // The body runs after the member initializers, so both asset sources are registered by the
    // time the template's asset paths are looked up here.
    NotificationPanelTest() {
        std::ifstream file(std::filesystem::path(PIMBO_SOURCE_DIR) /
                           (std::string(NotificationPanelUIComponent::TEMPLATE_PATH) + ".json"));
        engine::json::Json description = engine::json::Parse(std::string(std::istreambuf_iterator<char>(file), {}));
        // Taken by reference, as is fields below: the edits must land in description itself, which
        // is what the reader receives afterwards.
        for (auto& component : description["components"])
            if (component["type"] == "NotificationPanelUIComponent") {
                auto& fields = component["fields"];
                fields["m_whiteButtonSprite"] = "Tests/White";
                fields["m_greenButtonSprite"] = "Tests/Green";
                fields["m_redButtonSprite"] = "Tests/Red";
                fields["m_musicInvitation"] = "Tests/Invitation";
            }
        m_template = std::make_shared<engine::Template>(
            "Tests/NotificationPanel",
            engine::TemplateReader::Read(description, "Tests/NotificationPanel", "NotificationPanelUIComponent",
                                         [](std::string_view a_path) { return engine::Resources::Load(a_path); }));
    }

    NotificationPanelUIComponent& NewPanel() {
        // Every call makes a new instance from the same template, so a test can hold several
        // independent panels.
        SceneObject& object = engine::Instantiate(*m_template, m_popUpCanvas);
        // Steps once before the Init call that the test makes on the panel.
        m_runtime.Step();
        return *object.GetComponent<NotificationPanelUIComponent>();
    }

    [[nodiscard]] static SceneObject& Part(NotificationPanelUIComponent& a_panel, std::string_view a_path) {
        return FindIn(a_panel.Object(), a_path);
    }
    [[nodiscard]] static engine::ui::Label& LabelOf(NotificationPanelUIComponent& a_panel, std::string_view a_path) {
        return *Part(a_panel, a_path).GetComponent<engine::ui::Label>();
    }
    [[nodiscard]] static engine::ui::Button& ButtonOf(NotificationPanelUIComponent& a_panel, std::string_view a_path) {
        return *Part(a_panel, a_path).GetComponent<engine::ui::Button>();
    }
    // Gives "none" for an image without a sprite, so a missing sprite fails as a readable mismatch
    // and not as a null access.
    [[nodiscard]] static std::string SpriteOf(NotificationPanelUIComponent& a_panel, std::string_view a_path) {
        const auto& sprite = Part(a_panel, a_path).GetComponent<engine::ui::Image>()->GetSprite();
        return sprite ? sprite->Name() : "none";
    }

    // Builds an action that appends the given word to m_recorded. The word is captured by value,
    // since the action runs long after this call has returned.
    NotificationPanelUIComponent::Action Record(std::string a_what) {
        return [this, a_what] { m_recorded.push_back(a_what); };
    }

    // Declared before the source whose callback reads it. Members are destroyed in reverse order,
    // so the source goes first and its callback never sees a destroyed map.
    std::map<std::string, std::shared_ptr<engine::Sprite>> m_sprites{
        {"Tests/White", MakeSprite("white")}, {"Tests/Green", MakeSprite("green")}, {"Tests/Red", MakeSprite("red")}};
    std::shared_ptr<engine::AudioClip> m_invitation{
        std::make_shared<engine::AudioClip>(engine::AudioClip{"Invitation", 1.5f})};
    engine::AssetSource m_spriteSource{
        engine::AssetResolver::AddSource<engine::Sprite>([this](std::string_view a_path) {
            // Checks for the key first because at() throws on an unknown path, whereas the source
            // should answer null for paths outside this map.
            return m_sprites.contains(std::string(a_path)) ? m_sprites.at(std::string(a_path)) : nullptr;
        })};
    engine::AssetSource m_clipSource{engine::AssetResolver::AddSource<engine::AudioClip>(
        [this](std::string_view a_path) { return a_path == "Tests/Invitation" ? m_invitation : nullptr; })};
    // Left empty at first and filled by the constructor's body, after the sources above it exist.
    std::shared_ptr<engine::Template> m_template;
    Recorded m_recorded;
};

TEST_F(NotificationPanelTest, OneButtonMessageShowsOnlyItsStyledTextButtonAndRunsItsAction) {
    NotificationPanelUIComponent& panel = NewPanel();
    panel.InitNotification("Title", "First line", "Second line", "Accept", Record("accept"),
                           NotificationStyle(TitleColors::Green, ButtonColors::White), nullptr, SoundType::Default);

    EXPECT_EQ(LabelOf(panel, "Window/Title").Text(), "Title");
    EXPECT_EQ(LabelOf(panel, "Window/Desc0").Text(), "First line");
    EXPECT_EQ(LabelOf(panel, "Window/Desc1").Text(), "Second line");
    EXPECT_EQ(LabelOf(panel, "Window/Buttons/TextButton/Text").Text(), "Accept");
    EXPECT_TRUE(Part(panel, "Window/Buttons").ActiveSelf());
    EXPECT_TRUE(Part(panel, "Window/Buttons/TextButton").ActiveSelf());
    EXPECT_FALSE(Part(panel, "Window/Buttons/YesButton").ActiveSelf());
    EXPECT_FALSE(Part(panel, "Window/Buttons/NoButton").ActiveSelf());
    EXPECT_FALSE(Part(panel, "Window/CheckList").ActiveSelf());
    EXPECT_FALSE(Part(panel, "Window/ExitCross").ActiveSelf()) << "no exit action, so the cross is hidden";

    // Clicked twice: two entries in the record mean that the button stays usable after its action
    // has run.
    Click(Part(panel, "Window/Buttons/TextButton"));
    Click(Part(panel, "Window/Buttons/TextButton"));
    EXPECT_EQ(m_recorded, (Recorded{"accept", "accept"})) << "the panel never closes itself";
}

// One row of the style table: the two style values passed in, followed by the title colour,
// background sprite name and label colour expected from them.
struct StyleCase {
    std::string_view m_name;
    TitleColors m_title;
    ButtonColors m_button;
    engine::Color m_titleColor;
    std::string_view m_sprite;
    engine::Color m_graphic;
};

// Joins the panel fixture with the parameter interface, so each row runs as a separate test on a
// freshly built fixture.
class NotificationStyleTest : public NotificationPanelTest, public testing::WithParamInterface<StyleCase> {};

TEST_P(NotificationStyleTest, ColoursTheTitleTheBackgroundAndTheLabel) {
    const StyleCase& row = GetParam();
    NotificationPanelUIComponent& panel = NewPanel();
    panel.InitNotification("Title", "", "", "Accept", Record("accept"), NotificationStyle(row.m_title, row.m_button),
                           nullptr, SoundType::Default);

    EXPECT_EQ(LabelOf(panel, "Window/Title").GetColor(), row.m_titleColor);
    EXPECT_EQ(SpriteOf(panel, "Window/Buttons/TextButton"), row.m_sprite);
    EXPECT_EQ(LabelOf(panel, "Window/Buttons/TextButton/Text").GetColor(), row.m_graphic);
}

// Each row's name becomes the last part of its test name, for example GreenWhite, so names must be
// unique and free of spaces. A white background needs its own label colour, WHITE_BUTTON_GRAPHIC,
// while the red and green ones take a white label.
INSTANTIATE_TEST_SUITE_P(Table, NotificationStyleTest,
                         testing::Values(StyleCase{"GreenWhite", TitleColors::Green, ButtonColors::White, GREEN,
                                                   "white", NotificationPanelUIComponent::WHITE_BUTTON_GRAPHIC},
                                         StyleCase{"RedRed", TitleColors::Red, ButtonColors::Red, RED, "red",
                                                   engine::Color::White()},
                                         StyleCase{"GreenGreen", TitleColors::Green, ButtonColors::Green, GREEN,
                                                   "green", engine::Color::White()}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(NotificationPanelTest, QuestionShowsYesAndNoWithTheirOwnStylesAndActions) {
    NotificationPanelUIComponent& panel = NewPanel();
    panel.InitConsult("Sure?", "Line", "", Record("yes"), Record("no"),
                      ConsultStyle(TitleColors::Red, ButtonColors::Green, ButtonColors::Red), nullptr);

    EXPECT_FALSE(Part(panel, "Window/Buttons/TextButton").ActiveSelf());
    EXPECT_TRUE(Part(panel, "Window/Buttons/YesButton").ActiveSelf());
    EXPECT_TRUE(Part(panel, "Window/Buttons/NoButton").ActiveSelf());
    EXPECT_FALSE(Part(panel, "Window/CheckList").ActiveSelf());
    EXPECT_EQ(LabelOf(panel, "Window/Title").GetColor(), RED);
    // Yes and No have different colours in the style, so swapping the two would fail here.
    EXPECT_EQ(SpriteOf(panel, "Window/Buttons/YesButton"), "green");
    EXPECT_EQ(SpriteOf(panel, "Window/Buttons/NoButton"), "red");
    EXPECT_EQ(LabelOf(panel, "Window/Buttons/YesButton/Text").Text(), "SÍ")
        << "the question keeps the template's labels";
    EXPECT_EQ(LabelOf(panel, "Window/Buttons/NoButton/Text").Text(), "NO");

    // No is clicked before Yes, and the record must follow the clicks. That ties each button to
    // its own action.
    Click(Part(panel, "Window/Buttons/NoButton"));
    Click(Part(panel, "Window/Buttons/YesButton"));
    EXPECT_EQ(m_recorded, (Recorded{"no", "yes"}));
}

TEST_F(NotificationPanelTest, TickListUnlocksAcceptOnlyWhileEveryLineIsTicked) {
    NotificationPanelUIComponent& panel = NewPanel();
    const std::array requests{NotificationPanelUIComponent::TapRequest("I am of age"),
                              NotificationPanelUIComponent::TapRequest("I accept the rules")};
    panel.InitTap("Before playing", "Tick both", "", requests, "Play", Record("accept"), nullptr, TitleColors::Green);
    // The child count is taken after a step, when the entry template must no longer be among the
    // list's children.
    m_runtime.Step();

    SceneObject& list = Part(panel, "Window/CheckList");
    ASSERT_TRUE(list.ActiveSelf());
    // Must hold before the two GetChild calls below, which expect children 0 and 1.
    ASSERT_EQ(list.ChildCount(), 2u) << "one line per request, and the entry template is gone";
    SceneObject& first = list.GetChild(0);
    SceneObject& second = list.GetChild(1);
    EXPECT_EQ(first.Find("Text")->GetComponent<engine::ui::Label>()->Text(), "I am of age");
    EXPECT_EQ(second.Find("Text")->GetComponent<engine::ui::Label>()->Text(), "I accept the rules");
    EXPECT_FALSE(Part(panel, "Window/Buttons/YesButton").ActiveSelf());
    EXPECT_EQ(LabelOf(panel, "Window/Title").GetColor(), GREEN);

    engine::ui::Button& accept = ButtonOf(panel, "Window/Buttons/TextButton");
    // Nothing is ticked yet, so the button starts locked.
    EXPECT_FALSE(accept.Interactable());
    Click(accept.Object());
    EXPECT_TRUE(m_recorded.empty()) << "a locked accept button does nothing";

    // A click toggles a line. The count of ticked lines goes 1, 2, 1, 2 over the next four clicks,
    // and the button is unlocked only at 2.
    Click(first);
    EXPECT_TRUE(first.GetComponent<CheckEntry>()->Active());
    EXPECT_FALSE(accept.Interactable()) << "one of two lines ticked";
    Click(second);
    EXPECT_TRUE(accept.Interactable());
    Click(first);
    EXPECT_FALSE(first.GetComponent<CheckEntry>()->Active());
    EXPECT_FALSE(accept.Interactable()) << "unticking a line locks it again";
    Click(first);
    EXPECT_TRUE(accept.Interactable());

    // The earlier click on the locked button was not queued: the record holds exactly one "accept"
    // after this one.
    Click(accept.Object());
    EXPECT_EQ(m_recorded, (Recorded{"accept"}));
}

TEST_F(NotificationPanelTest, TickListWithoutLinesLetsTheAcceptButtonWork) {
    NotificationPanelUIComponent& panel = NewPanel();
    // An empty request list leaves no line unticked, so the condition for unlocking is already met
    // without any click.
    panel.InitTap("Title", "", "", {}, "Play", Record("accept"), nullptr, TitleColors::Red);
    m_runtime.Step();

    EXPECT_EQ(Part(panel, "Window/CheckList").ChildCount(), 0u);
    EXPECT_EQ(LabelOf(panel, "Window/Title").GetColor(), RED);
    Click(Part(panel, "Window/Buttons/TextButton"));
    EXPECT_EQ(m_recorded, (Recorded{"accept"})) << "nothing to tick, so the panel can be left";
}

TEST_F(NotificationPanelTest, EmptyDescriptionsHideTheirLinesAndAnExitActionShowsTheCross) {
    NotificationPanelUIComponent& panel = NewPanel();
    panel.InitNotification("Only a title", "", "", "OK", Record("accept"),
                           NotificationStyle(TitleColors::Green, ButtonColors::Green), Record("exit"),
                           SoundType::Default);

    EXPECT_FALSE(Part(panel, "Window/Desc0").ActiveSelf());
    EXPECT_FALSE(Part(panel, "Window/Desc1").ActiveSelf());
    // An assertion, since a click on a hidden cross would tell nothing about its action.
    ASSERT_TRUE(Part(panel, "Window/ExitCross").ActiveSelf());
    Click(Part(panel, "Window/ExitCross"));
    EXPECT_EQ(m_recorded, (Recorded{"exit"}));
}

TEST_F(NotificationPanelTest, UnhandledColoursThrowOutOfRange) {
    NotificationPanelUIComponent& panel = NewPanel();
    // The value 7 matches none of the title colours handled, so the panel throws and does not fall
    // back to a default colour.
    EXPECT_THROW(panel.InitNotification("Shown first", "", "", "OK", Record("accept"),
                                        NotificationStyle(static_cast<TitleColors>(7), ButtonColors::White), nullptr,
                                        SoundType::Default),
                 std::out_of_range);
    // The failed call is not rolled back: a caller that catches the exception is left with a
    // partly set up panel.
    EXPECT_EQ(LabelOf(panel, "Window/Title").Text(), "Shown first")
        << "the common setting runs before the colour check";

    // SetStyle is called directly with a default group, because only the button colour is under
    // test here.
    const NotificationPanelUIComponent::ButtonGroup group;
    try {
        panel.SetStyle(group, static_cast<ButtonColors>(9));
        // Reached only if nothing was thrown. FAIL records the failure and returns from the test,
        // so the handler below is not involved.
        FAIL() << "an unhandled button colour must throw";
    } catch (const std::out_of_range& a_error) {
        // The message must name the offending parameter and its value, here a_buttonColor and 9,
        // and a wrong text is printed in full.
        EXPECT_NE(std::string(a_error.what()).find("a_buttonColor"), std::string::npos) << a_error.what();
        EXPECT_NE(std::string(a_error.what()).find('9'), std::string::npos) << a_error.what();
    }
}

TEST_F(NotificationPanelTest, EveryMessageDrawsItsVoiceAndOnlyAnInvitationPlaysTheSound) {
    NotificationPanelUIComponent& quiet = NewPanel();
    engine::AudioSource& quietSource = *quiet.Object().GetComponent<engine::AudioSource>();
    // Volume 0.2 and pitch 2.0 both lie outside the expected range of 0.9 to 1.1, so the checks
    // pass only if InitNotification set new values.
    quietSource.SetVolume(0.2f);
    quietSource.SetPitch(2.0f);
    quiet.InitNotification("Title", "", "", "OK", Record("accept"),
                           NotificationStyle(TitleColors::Green, ButtonColors::White), nullptr, SoundType::Default);
    // The values are drawn afresh for each message, so only the bounds can be checked and not an
    // exact number.
    EXPECT_GE(quietSource.Volume(), 0.9f);
    EXPECT_LE(quietSource.Volume(), 1.1f);
    EXPECT_GE(quietSource.Pitch(), 0.9f);
    EXPECT_LE(quietSource.Pitch(), 1.1f);
    EXPECT_EQ(quietSource.OneShotCount(), 0);

    // A second panel has its own audio source, so its count of one owes nothing to the quiet
    // panel.
    NotificationPanelUIComponent& invitation = NewPanel();
    invitation.InitNotification("Title", "", "", "OK", Record("accept"),
                                NotificationStyle(TitleColors::Green, ButtonColors::White), nullptr,
                                SoundType::Invitation);
    EXPECT_EQ(invitation.Object().GetComponent<engine::AudioSource>()->OneShotCount(), 1);
}

// Bypasses the fixture's m_template and uses the template as it ships. Since that one comes
// without art, the test also shows that the panel works with its sprites and invitation clip
// unfilled.
TEST_F(NotificationPanelTest, TheShippedTemplateLoadsFromTheAppResources) {
    const std::shared_ptr<const engine::Template> shipped = NotificationPanelUIComponent::LoadTemplate();
    ASSERT_NE(shipped, nullptr);
    SceneObject& object = engine::Instantiate(*shipped, m_popUpCanvas);
    ASSERT_NE(object.GetComponent<NotificationPanelUIComponent>(), nullptr);
    // Init comes before the first step here, unlike in NewPanel, so the panel must accept being
    // set up straight after it is instantiated.
    object.GetComponent<NotificationPanelUIComponent>()->InitNotification(
        "Title", "", "", "OK", Record("accept"), NotificationStyle(TitleColors::Green, ButtonColors::White), nullptr,
        SoundType::Invitation);
    m_runtime.Step();
    // The button must still run its action after the step that follows Init, so what Init set up
    // survives that step.
    Click(FindIn(object, "Window/Buttons/TextButton"));
    EXPECT_EQ(m_recorded, (Recorded{"accept"}));
}

} // namespace
} // namespace frame
