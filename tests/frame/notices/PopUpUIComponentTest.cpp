/*
 * Creates pop-up notices through PopUp::CreatePopup and checks their life from fade-in to
 * destruction, as well as their layout, colours and failure without a canvas. The fixture
 * registers the components, sets the resource root and makes the canvas first, since a notice
 * needs them when it is created. Tests then advance the runtime's clock and read the state, the
 * alpha or the parts below "Body". Times are chosen around a fade of 0.25 s at each end, with the
 * stable time between them.
 */
#include "frame/notices/PopUpUIComponent.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/EngineComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/math/Color32.h"
#include "engine/ui/UiObjects.h"
#include "frame/FrameComponents.h"
#include "frame/notices/PopUp.h"
#include "tests/engine/core/RecordingComponent.h"
#include "tests/support/BuildPaths.h"

namespace frame {
namespace {

using Type = PopUpUIComponent::TypeOfPopup;
using State = PopUpUIComponent::PopupState;

class PopUpUIComponentTest : public engine::test::RuntimeFixture {
protected:
    PopUpUIComponentTest() {
        // Components are registered before any notice is created, so that those its template names
        // can be built.
        engine::RegisterEngineComponents();
        RegisterFrameComponents();
        engine::Resources::SetRoot(std::filesystem::path(PIMBO_SOURCE_DIR));
        (void)engine::ui::CreateUiObject(PopUp::CANVAS_NAME);
    }
    // The root is shared by the whole process, so it is reset here and not left to the next test.
    ~PopUpUIComponentTest() override { engine::Resources::SetRoot({}); }

    // Without a handler the notice destroys itself at its end; with one, that is left to the
    // handler. The reference can therefore outlive the notice, and tests that run past its end
    // hold a Ref as well.
    PopUpUIComponent& Create(Type a_type, const std::string& a_description, float a_stableTime,
                             PopUpUIComponent::EndedFadeHandler a_onEnd = nullptr) {
        PopUpUIComponent* notice =
            PopUp::CreatePopup(a_type, "Title", a_description, a_stableTime, {}, std::move(a_onEnd), nullptr);
        EXPECT_NE(notice, nullptr);
        return *notice;
    }
    static float Alpha(const PopUpUIComponent& a_notice) {
        return a_notice.Object().GetComponent<engine::ui::CanvasGroup>()->Alpha();
    }
    // The path is relative to the body: "Texts/Desc" is looked up as "Body/Texts/Desc".
    static engine::SceneObject& Part(const PopUpUIComponent& a_notice, const char* a_path) {
        return *a_notice.Object().Find(std::string("Body/") + a_path);
    }

    // Captures from the start of the test, so a line logged while a notice is created can still be
    // found afterwards.
    engine::LogCapture m_log;
};

TEST_F(PopUpUIComponentTest, FadesInStaysAndFadesOutOnTheScaledClockThenDestroysItself) {
    PopUpUIComponent& notice = Create(Type::regular, "Saved", 1.0f);
    const engine::Ref<PopUpUIComponent> handle(notice);
    EXPECT_EQ(notice.State(), State::appearing);
    EXPECT_FLOAT_EQ(Alpha(notice), 0.0f);
    EXPECT_TRUE(m_log.Contains("Saved-----------------------!!!!!!!!!!!!!!!!!!!!!!!!!!"));

    m_runtime.AdvanceSeconds(0.1);
    EXPECT_EQ(notice.State(), State::appearing);
    // 0.1 s of a 0.25 s fade gives an alpha of 0.4. At 0.3 s in total the fade is over and the
    // notice is stable.
    EXPECT_NEAR(Alpha(notice), 0.4f, 0.01f);
    m_runtime.AdvanceSeconds(0.2);
    EXPECT_EQ(notice.State(), State::stable);
    EXPECT_FLOAT_EQ(Alpha(notice), 1.0f);

    engine::Time::SetTimeScale(0.0f);
    // Five seconds pass on the runtime but none in game time, so the notice's own total stays at
    // 0.3 s.
    m_runtime.AdvanceSeconds(5.0);
    EXPECT_EQ(notice.State(), State::stable) << "a frozen clock holds the notice";
    engine::Time::SetTimeScale(1.0f);

    // The stable second runs from 0.25 s to 1.25 s. At 1.35 s the fade-out is 0.1 s old, which
    // leaves an alpha of 1 - 0.4 = 0.6, and it ends at 1.5 s.
    m_runtime.AdvanceSeconds(1.05); // 1.35 s of game time: fading out
    EXPECT_EQ(notice.State(), State::disappearing);
    EXPECT_NEAR(Alpha(notice), 0.6f, 0.01f);
    m_runtime.AdvanceSeconds(0.1);
    ASSERT_TRUE(handle) << "still fading at 1.45 s";
    m_runtime.AdvanceSeconds(0.1);

    EXPECT_FALSE(handle) << "gone once the 0.25 s fade-out has ended";
}

TEST_F(PopUpUIComponentTest, AStableTimeOfZeroStillFadesInAndOut) {
    PopUpUIComponent& notice = Create(Type::regular, "x", 0.0f);
    const engine::Ref<PopUpUIComponent> handle(notice);

    m_runtime.AdvanceSeconds(0.27);
    // Just past the 0.25 s fade-in, the notice may be in its stable state for a moment or already
    // fading out, so only the end of appearing is checked. At 0.37 s it must be fading, and at
    // 0.57 s it is past the end at 0.5 s.
    EXPECT_NE(notice.State(), State::appearing);
    m_runtime.AdvanceSeconds(0.1);
    EXPECT_EQ(notice.State(), State::disappearing);
    EXPECT_LT(Alpha(notice), 1.0f);
    m_runtime.AdvanceSeconds(0.2);

    EXPECT_FALSE(handle);
}

TEST_F(PopUpUIComponentTest, AnEndOfFadeHandlerGetsTheNoticeOnceAndDestroysIt) {
    std::vector<PopUpUIComponent*> ended;
    PopUpUIComponent& notice =
        Create(Type::regular, "x", 0.5f, [&ended](PopUpUIComponent& a_notice) { ended.push_back(&a_notice); });
    const engine::Ref<PopUpUIComponent> handle(notice);

    // The whole life takes 0.25 + 0.5 + 0.25 = 1 s, so the handler has been called by now. The
    // further second shows that an ended notice does not call it again.
    m_runtime.AdvanceSeconds(1.2);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], &notice);
    EXPECT_TRUE(handle) << "with a handler the notice leaves its end to it";
    EXPECT_TRUE(notice.HasEnded());
    m_runtime.AdvanceSeconds(1.0);
    EXPECT_EQ(ended.size(), 1u) << "a handler that keeps it is not called again";

    engine::Destroy(ended[0]->Object());
    m_runtime.Step();
    EXPECT_FALSE(handle);
}

TEST_F(PopUpUIComponentTest, AnEmptyDescriptionHidesItsLineAndTheNoticeFollowsTheBodysHeight) {
    PopUpUIComponent& withText = Create(Type::regular, "two words", 1.0f);
    PopUpUIComponent& titleOnly = Create(Type::regular, "", 1.0f);

    EXPECT_TRUE(Part(withText, "Texts/Desc").ActiveSelf());
    EXPECT_FALSE(Part(titleOnly, "Texts/Desc").ActiveSelf());
    for (const PopUpUIComponent* notice : {&withText, &titleOnly}) {
        // The notice is always 60 units higher than its body, so a body of 100 gives 160. No frame
        // runs between creation and these checks, so the layout has to be settled while the notice
        // is being created.
        const float body = engine::ui::GetRectTransform(*notice->Object().FindChild("Body")).GetRect().height;
        EXPECT_FLOAT_EQ(engine::ui::GetRectTransform(notice->Object()).SizeDelta().y, body + 60.0f);
        EXPECT_FLOAT_EQ(notice->Object().FindChild("Body")->GetTransform().LocalPosition().y, -30.0f);
    }
    // A hidden description takes up no height, so the notice with only a title comes out lower.
    EXPECT_LT(engine::ui::GetRectTransform(titleOnly.Object()).SizeDelta().y,
              engine::ui::GetRectTransform(withText.Object()).SizeDelta().y);
}

TEST_F(PopUpUIComponentTest, TheTwoLooksColourTheBodyAndTextsAndShowTheBombOnlyForTheBombNotice) {
    const PopUpUIComponent& regular = Create(Type::regular, "a", 1.0f);
    const PopUpUIComponent& bomb = Create(Type::pimboBomb, "b", 1.0f);
    // Compares in whole 8-bit channels, so small rounding differences in the float colours do not
    // matter.
    const auto colourOf = [](const engine::SceneObject& a_object) {
        return engine::Color32::FromColor(a_object.GetComponent<engine::ui::Graphic>()->GetColor());
    };

    EXPECT_EQ(colourOf(*regular.Object().FindChild("Body")), (engine::Color32{107, 120, 134, 255}));
    EXPECT_EQ(colourOf(Part(regular, "Texts/Title")), (engine::Color32{255, 255, 255, 255}));
    EXPECT_FALSE(Part(regular, "Bomb").ActiveSelf());
    EXPECT_EQ(regular.Object().FindChild("Body")->GetComponent<engine::ui::HorizontalLayoutGroup>()->Padding().m_right,
              30);

    EXPECT_EQ(colourOf(*bomb.Object().FindChild("Body")), (engine::Color32{255, 255, 255, 255}));
    EXPECT_EQ(colourOf(Part(bomb, "Texts/Desc")), (engine::Color32{20, 22, 29, 255}));
    EXPECT_TRUE(Part(bomb, "Bomb").ActiveSelf());
    // The right padding grows from 30 to 60 when the bomb is shown.
    EXPECT_EQ(bomb.Object().FindChild("Body")->GetComponent<engine::ui::HorizontalLayoutGroup>()->Padding().m_right,
              60);
}

TEST_F(PopUpUIComponentTest, TwoNoticesOfOneFrameRunByThemselvesTheLaterDrawnOver) {
    PopUpUIComponent& first = Create(Type::regular, "1", 0.2f);
    PopUpUIComponent& second = Create(Type::regular, "2", 2.0f);
    const engine::Ref<PopUpUIComponent> firstHandle(first);

    // Siblings are drawn in order, so the higher index puts the later notice on top.
    EXPECT_LT(first.Object().SiblingIndex(), second.Object().SiblingIndex());
    // The first notice ends at 0.25 + 0.2 + 0.25 = 0.7 s, while the second stays stable until 2.25
    // s, so one second separates them.
    m_runtime.AdvanceSeconds(1.0);

    EXPECT_FALSE(firstHandle);
    EXPECT_EQ(second.State(), State::stable);
}

TEST_F(PopUpUIComponentTest, TheBodyIsPulledBackToItsRestPositionTwentyUnitsAFrame) {
    PopUpUIComponent& notice = Create(Type::regular, "x", 5.0f);
    engine::Transform& body = notice.Object().FindChild("Body")->GetTransform();
    // Starts 50 units above the rest position of -30. The frames bring it to 0, then to -20, and
    // the third stops at -30 instead of overshooting to -40. The long stable time keeps the notice
    // alive meanwhile.
    body.SetLocalPosition({0.0f, 20.0f, 0.0f});

    m_runtime.Step();
    EXPECT_FLOAT_EQ(body.LocalPosition().y, 0.0f);
    m_runtime.RunFrames(2);

    EXPECT_FLOAT_EQ(body.LocalPosition().y, -30.0f);
}

TEST_F(PopUpUIComponentTest, WithoutACanvasOrAParentNothingIsShownAndTheLogSaysWhy) {
    engine::Destroy(*engine::FindObject(PopUp::CANVAS_NAME));
    // Lets the destruction of the canvas finish before a notice looks for it.
    m_runtime.Step();

    // Calls CreatePopup directly, because the fixture's Create expects a notice and dereferences
    // it, while here null is the right answer.
    EXPECT_EQ(PopUp::CreatePopup(Type::regular, "t", "d", 1.0f, {}, nullptr, nullptr), nullptr);
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Error, "PopUp: no parent for the notice"));
}

} // namespace
} // namespace frame
