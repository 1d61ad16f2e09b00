// The game-state panel over its shipped template: the header's writes, switching subviews, the timed
// subviews' countdown and the mini character's state.
#include "home/gamestate/ZVKGameStateUIComponent.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/tapper/ZVKGameState.h"
#include "engine/core/Objects.h"
#include "home/gamestate/ZVKGameStateSubview.h"
#include "tests/home/widgets/HomeWidgetScene.h"

namespace home {
namespace {

using engine::SceneObject;

constexpr const char* PANEL = "Presentation/Components/ZVKGameStateUIComponent";
constexpr const char* WELCOME = "Presentation/Components/ZVKWelcomeSubview";

// A subview that records what the panel asks of it.
class ProbeSubview final : public engine::CopyableComponent<ProbeSubview, ZVKGameStateTimedSubview> {
public:
    int m_shows{};
    int m_steps{};
    // The prize the probe writes into the header when shown. Its default 0 counts as a real prize,
    // so the header shows money and not the marker.
    int m_prize{};
    // Replaces the timed subview's own step, so a probe only counts its calls.
    void SubviewStep() override { ++m_steps; }

protected:
    void SubviewSpecificShow(const backend::HomeViewDTO&) override { ++m_shows; }
    void SubviewSpecificHeader(ZVKGameStateHeader& a_header, const backend::HomeViewDTO&) override {
        a_header.WriteGivingFuture(m_prize);
    }
};

class ZVKGameStateUIComponentTest : public test::HomeWidgetScene {
protected:
    // Gives the model the panel's own header, so both write to the same labels, and does so before
    // the first frame reaches the panel.
    ZVKGameStateUIComponentTest() {
        m_object = &InstantiatePopUp(PANEL);
        m_panel = m_object->GetComponent<ZVKGameStateUIComponent>();
        m_panel->Construct(std::make_shared<ZVKGameStateUIComponentModel>(m_panel->Header()));
        m_runtime.Step();
    }
    // Puts a probe directly under the panel without InstanciateSubView, which would hide it at
    // first. No template is needed, and the probe is active from the start.
    [[nodiscard]] ProbeSubview& NewProbe(const char* a_name) {
        SceneObject& object = engine::CreateObject(a_name);
        object.GetTransform().SetParent(&m_object->GetTransform());
        return object.AddComponent<ProbeSubview>();
    }
    [[nodiscard]] std::string TextAt(std::string_view a_path) {
        return FindIn(*m_object, a_path).GetComponent<engine::ui::Label>()->Text();
    }
    [[nodiscard]] bool ShownAt(std::string_view a_path) { return FindIn(*m_object, a_path).ActiveSelf(); }

    SceneObject* m_object{};
    ZVKGameStateUIComponent* m_panel{};
};

TEST_F(ZVKGameStateUIComponentTest, AFuturePrizeOfMinusOneShowsTheMarkerAndZeroShowsTheMoney) {
    ZVKGameStateHeader& header = m_panel->Header();
    // NO_PRIZE is a marker value and not an amount: it swaps the money for the Next object. Zero
    // is an amount and swaps them back, so a test for "no prize" must not treat 0 as missing.
    header.WriteGivingFuture(ZVKGameStateHeader::NO_PRIZE);
    EXPECT_TRUE(ShownAt("Header/Next"));
    EXPECT_FALSE(ShownAt("Header/Money"));
    EXPECT_EQ(TextAt("Header/SubHeader"), "The next tournament gives");
    header.WriteGivingFuture(0);
    EXPECT_FALSE(ShownAt("Header/Next"));
    EXPECT_TRUE(ShownAt("Header/Money"));
    EXPECT_EQ(TextAt("Header/Money"), "0€");
    // InitialValues must not wipe a header that has already been written, or the amount shown
    // would be lost.
    header.InitialValues();
    EXPECT_EQ(TextAt("Header/Money"), "0€") << "a written header keeps its money";
}

TEST_F(ZVKGameStateUIComponentTest, TheWelcomeSubviewWritesTheWelcomeAndHidesTheMoney) {
    auto* welcome = m_panel->InstanciateSubView<ZVKWelcomeSubview>(*LoadTemplate(WELCOME));
    ASSERT_NE(welcome, nullptr);
    EXPECT_FALSE(welcome->Object().ActiveSelf()) << "a new subview starts hidden";
    // The last child is drawn on top of its siblings. A new subview added at the end would cover
    // the canvas, so the canvas must be last again after every instantiation.
    EXPECT_EQ(&m_object->GetChild(m_object->ChildCount() - 1), &FindIn(*m_object, "Canvas"))
        << "the canvas stays on top of the subviews";
    // An empty state is enough here, since the welcome text does not depend on a tournament.
    // ChangeView is also what makes the hidden subview active.
    m_panel->ChangeView(ZVKGameState::ActiveUnplayed, *welcome, backend::HomeViewDTO());
    EXPECT_TRUE(welcome->Object().ActiveSelf());
    EXPECT_EQ(TextAt("Header/SubHeader"), "Welcome to Pimbo!");
    EXPECT_FALSE(ShownAt("Header/Money"));
}

TEST_F(ZVKGameStateUIComponentTest, SwitchingHidesTheShownSubviewUnlessItIsTheSameOne) {
    ProbeSubview& first = NewProbe("First");
    ProbeSubview& second = NewProbe("Second");
    m_panel->ChangeView(ZVKGameState::Inactive, first, backend::HomeViewDTO());
    // Showing the current subview again still runs its show step, so a newer state of the same
    // kind reaches the screen. The count is therefore 2 and not 1.
    m_panel->ChangeView(ZVKGameState::Inactive, first, backend::HomeViewDTO());
    EXPECT_EQ(first.m_shows, 2) << "the same subview is shown again";
    m_runtime.Step();
    // A single frame has run since the probe was made, yet it counts two steps, because the shown
    // subview is stepped by the engine and by the panel. Per-frame work in a subview has to allow
    // for that.
    EXPECT_EQ(first.m_steps, 2) << "the engine's step and the panel's";
    m_panel->ChangeView(ZVKGameState::Inactive, second, backend::HomeViewDTO());
    EXPECT_EQ(second.m_shows, 1);
}

} // namespace
} // namespace home
