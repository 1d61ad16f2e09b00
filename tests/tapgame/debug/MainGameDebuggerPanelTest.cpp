/*
 * Taps its way through the debugger panel inside the main game screen and checks what is shown,
 * what is marked cyan and what reaches the dressing manager and the navigator. The model owns the
 * dressing manager, while the fixture keeps a plain pointer to it to read the outfit asked for and
 * to give the answer by hand. Time runs on from the moment the screen opened, and each tap gets
 * two steps to take effect.
 */
#include "tapgame/debug/MainGameDebuggerPanel.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Color.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "services/ar/ARManager.h"
#include "tapgame/games/MainGameModel.h"
#include "tapgame/games/MainGameView.h"
#include "tapgame/pimbo/PimboOutfit.h"
#include "tests/tapgame/debug/HeldDressing.h"
#include "tests/tapgame/games/TapGameScreenFixture.h"

namespace tapgame {
namespace {

// The main game screen as the navigator opens it, with the debugger its builds add, clicked through the
// event system.
class MainGameDebuggerPanelTest : public test::TapGameScreenFixture<MainGameView, MainGameModel> {
protected:
    MainGameDebuggerPanelTest() {
        (void)engine::ui::UiSystem::Ensure(m_runtime);
        engine::CreateObject("EventSystem").AddComponent<engine::ui::EventSystem>();
        auto dressing = std::make_unique<test::HeldDressing>();
        // Taken before the move below, which hands the ownership to the model; the pointer is good
        // only while that dressing manager lives.
        m_dressing = dressing.get();
        Open("Game-Main",
             std::make_unique<MainGameModel>(m_navigator, std::make_unique<services::ARManager>(), m_authentication,
                                             nullptr, nullptr, nullptr, std::move(dressing), nullptr, nullptr));
        RunUntil(m_opened + 2 * STEP);
    }

    // Paths start below the "MainGameDebugger" object. A missing debugger and a missing child both
    // give null, so callers can assert on it.
    [[nodiscard]] engine::SceneObject* Panel(const char* a_path) const {
        engine::SceneObject* debugger = m_view->Object().Find("MainGameDebugger");
        return debugger != nullptr ? debugger->Find(a_path) : nullptr;
    }
    void Click(const char* a_path) {
        engine::SceneObject* control = Panel(a_path);
        // A failed assertion leaves only this helper, and the calling test goes on with its next
        // line.
        ASSERT_NE(control, nullptr) << a_path;
        const auto& rect = dynamic_cast<const engine::ui::RectTransform&>(control->GetTransform());
        Script().Tap(0, engine::ui::RectTransformUtility::ScreenRectangle(rect, nullptr).Center());
        // RunUntil is given a moment counted from the opening, not a length, so the offset has to
        // grow: the first click runs to 4 steps after the opening, the second to 6.
        m_clicked += 2 * STEP;
        RunUntil(m_opened + m_clicked);
    }
    // Expects the path to exist and to carry an image; neither is checked here.
    [[nodiscard]] bool Cyan(const char* a_path) const {
        return Panel(a_path)->GetComponent<engine::ui::Image>()->GetColor() == engine::Color::Cyan();
    }

    test::HeldDressing* m_dressing{};
    // Starts at the two steps the constructor has already run.
    double m_clicked{2 * STEP};
};

TEST_F(MainGameDebuggerPanelTest, OpensFromItsButtonMarksTheChosenEntriesAndBeginsTheChosenGame) {
    ASSERT_NE(Panel("Debugger"), nullptr) << "the game view hosts the panel";
    EXPECT_TRUE(Panel("Debugger")->ActiveInHierarchy());
    EXPECT_FALSE(Panel("Box")->ActiveSelf()) << "closed at first";

    Click("Debugger");
    EXPECT_TRUE(Panel("Box")->ActiveInHierarchy());
    EXPECT_FALSE(Panel("Debugger")->ActiveSelf());
    EXPECT_TRUE(Cyan("Box/Accessorios - Cabeza List/Nada"));
    Click("Box/Accessorios - Cabeza List/Velocidad");
    Click("Box/Power ups List/Bailon");
    EXPECT_TRUE(Cyan("Box/Accessorios - Cabeza List/Velocidad"));
    EXPECT_FALSE(Cyan("Box/Accessorios - Cabeza List/Nada"));
    EXPECT_TRUE(Cyan("Box/Power ups List/Bailon"));
    EXPECT_FALSE(Cyan("Box/Power ups List/Sword"));

    Click("Box/Begin");
    EXPECT_EQ(m_dressing->m_asked, (std::vector<std::string>{"sb_c3_s2/sa_c3_s2_i2", "none", "none"}));
    // The game starts only from this callback; without it the navigator would have no game to
    // show.
    m_dressing->m_answer(PimboOutfit());
    ASSERT_TRUE(m_navigator.LastMainGame().has_value());
    // The one chosen power-up comes first, and None fills the row up to four.
    EXPECT_EQ(m_navigator.LastMainGame()->m_powerUps,
              (std::vector<PowerUps>{PowerUps::PowerUpDance, PowerUps::None, PowerUps::None, PowerUps::None}));

    // Beginning a game leaves the box open, so its close button can still be tapped here.
    Click("Box/Close");
    EXPECT_FALSE(Panel("Box")->ActiveSelf());
    EXPECT_TRUE(Panel("Debugger")->ActiveInHierarchy());
}

} // namespace
} // namespace tapgame
