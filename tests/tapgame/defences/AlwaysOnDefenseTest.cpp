/*
 * Puts each defence of the table through the same tests: it reaches all live characters once,
 * stays silent until initialised, and is carried by replacements. The defence is translated from
 * its type and placed in the manager's bottom slot, and the game's characters take on the
 * behaviour it hands out. What they carry is read as one printed string, so a missing behaviour
 * and a doubled one both break the comparison.
 */
#include "tapgame/defences/AlwaysOnDefense.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tapgame/defences/DefenseManager.h"
#include "tapgame/defences/DefenseTranslator.h"
#include "tests/tapgame/defences/DefenseTestSupport.h"

namespace tapgame::test {
namespace {

// Each always-on defence, built as an accessory's template names it, and the behaviour it hands out.
struct AlwaysOnCase {
    // Only labels the test instance; the checks use the other two fields.
    std::string_view m_name;
    DefenseType m_type{DefenseType::None};
    std::string_view m_behaviour;
};

class AlwaysOnDefenseTest : public DefenseFixture, public testing::WithParamInterface<AlwaysOnCase> {
protected:
    AlwaysOnDefenseTest() { m_manager.Initialize(*m_game); }

    // The behaviours a character carries.
    static std::string Carried(const MainGamePimboModel& a_character) { return a_character.PrintBehaviour(); }
    // A game character carries the regular behaviour first, and each name has a space before it:
    // SpeedUp gives " RegularBehaviour VelocityUpBehaviour".
    [[nodiscard]] std::string Expected() const { return " RegularBehaviour " + std::string(GetParam().m_behaviour); }

    std::unique_ptr<MainGameModel> m_game{NewMainGame()};
    DefenseManager m_manager{nullptr, DefenseTranslator::Translate(GetParam().m_type), nullptr};
    // Refers to a defence owned by the manager, so it must be declared after it; the second
    // constructor argument above is the one found under Bottom.
    IDefense& m_defense{*m_manager.Defense(AccessoryType::Bottom)};
};

TEST_P(AlwaysOnDefenseTest, SwitchesOnInTheFirstFrameOfPlayForEveryLiveCharacterOnce) {
    const std::shared_ptr<MainGamePimboModel> first = GamePimbo(*m_game);
    const std::shared_ptr<MainGamePimboModel> second = GamePimbo(*m_game);
    EXPECT_EQ(m_defense.WhatDefense(), GetParam().m_type);
    m_manager.Update();
    // The second update must add nothing; a second hand-out would print the behaviour twice.
    m_manager.Update();
    EXPECT_EQ(Carried(*first), Expected());
    EXPECT_EQ(Carried(*second), Expected());
}

TEST_P(AlwaysOnDefenseTest, HandsNothingOutBeforeTheGameInitialisesIt) {
    const std::unique_ptr<IDefense> loose = DefenseTranslator::Translate(GetParam().m_type);
    // A live character is present, so a count of zero cannot come from there being nobody to
    // receive the behaviour.
    const std::shared_ptr<MainGamePimboModel> character = GamePimbo(*m_game);
    int handedOut = 0;
    loose->OnChangeBehaviour().Add([&handedOut](IBehaviourGroup&) { ++handedOut; });
    loose->Update();
    EXPECT_EQ(handedOut, 0);
}

TEST_P(AlwaysOnDefenseTest, TheCharactersThatReplaceDestroyedOnesCarryItAtOnce) {
    const std::shared_ptr<MainGamePimboModel> character = GamePimbo(*m_game);
    m_manager.Update();
    {
        // Collects what is logged during the destruction, so that an error there does not fail the
        // test through the log guard.
        engine::LogCapture quiet;
        // The first call returns something callable, and the second pair of parentheses runs it.
        // The step after it comes before the list is expected to be empty.
        character->DestroySceneObject()();
        m_runtime.Step(FRAME);
    }
    ASSERT_EQ(m_game->PimboList().GetList().Count(), 0u);
    const std::shared_ptr<MainGamePimboModel> replacement = GamePimbo(*m_game);

    // The manager was built with null in its other slots, so the loop has to skip empty ones.
    for (const std::unique_ptr<IDefense>& defense : m_manager)
        if (defense) defense->KillAndRestart();
    // Checked before the next update, which shows that the restart itself gave the replacement its
    // behaviour.
    EXPECT_EQ(Carried(*replacement), Expected());
    m_manager.Update();
    EXPECT_EQ(Carried(*replacement), Expected()) << "the switch-on step stays done";
}

INSTANTIATE_TEST_SUITE_P(Table, AlwaysOnDefenseTest,
                         testing::Values(AlwaysOnCase{"SpeedUp", DefenseType::SpeedUp, "VelocityUpBehaviour"},
                                         AlwaysOnCase{"RubberDuck", DefenseType::RubberDuck, "RubberDuckBehaviour"},
                                         AlwaysOnCase{"ZigZag", DefenseType::ZigZag, "ZigZagBehaviour"}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace tapgame::test
