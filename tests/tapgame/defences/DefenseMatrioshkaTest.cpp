/*
 * Plays the matrioshka defence through whole activations and checks what it leaves in the game:
 * the split into sons, their burst, the hits that remove them, the regrouping and the next split.
 * The fixture writes the bundles and binds the sounds and the character maker before it preloads
 * the assets and initialises the manager. Tests then add a character and advance time in
 * quarter-second frames, the engine's step first and the defences' step after it. Results are read
 * from the game's character list, the defence's list of remaining sons and the names of the sounds
 * played.
 */
#include "tapgame/defences/DefenseMatrioshka.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "tapgame/defences/DefenseManager.h"
#include "tapgame/defences/DefenseZigZag.h"
#include "tests/tapgame/defences/DefenseTestSupport.h"

namespace tapgame::test {
namespace {

// A nesting-doll bottom and a zig-zag top over a game whose view makes characters and whose sounds play on
// sources of the fixture, with its bundles shipped.
class DefenseMatrioshkaTest : public DefenseFixture {
protected:
    DefenseMatrioshkaTest() {
        WriteBundle("geb_c3_s3_i1", {"Init_Matrioshka", "Matrioshka_Explosion", "End_Matrioshka"},
                    {"Matrioska_reagrupar_1", "Matrioska_reagrupar_2", "Matrioska_reagrupar_3", "Matrioska_reagrupar_4",
                     "Matrioshka_Kill"});
        WriteBundle("ab_c3_s3_i1", {},
                    {"Matrioska_inicio_1", "Matrioska_inicio_2", "Matrioska_inicio_3", "Matrioska_inicio_4"});
        BindSounds(*m_game);
        // Stands in for the game's view when the defence asks for a son: it makes a scene object,
        // gets the game's model for it and joins the two. Unlike GamePimbo it steps no frame, so a
        // new son has not started when its model is returned.
        m_game->GeneratePimbo().Bind(m_view, [this] {
            Pimbo& pimbo = NewPimbo(nullptr);
            std::shared_ptr<MainGamePimboModel> model = m_game->PimboModel(pimbo);
            pimbo.Construct(model);
            return model;
        });
        Preload(m_manager);
        m_manager.Initialize(*m_game);
    }

    void PlayDefence(float a_seconds) { PlayDefences(m_manager, a_seconds); }
    // The characters of the game whose objects live.
    [[nodiscard]] std::vector<std::shared_ptr<MainGamePimboModel>> Live() const {
        std::vector<std::shared_ptr<MainGamePimboModel>> live;
        // A model can stay reachable after its object is destroyed, and its Transform() is then
        // null, so the list's length alone would not tell how many characters live.
        for (const std::shared_ptr<MainGamePimboModel>& pimbo : m_game->PimboList().GetList())
            if (pimbo->Transform() != nullptr) live.push_back(pimbo);
        return live;
    }
    // Plays until the split (5 s of play) and one frame more, in which the sons start.
    std::vector<std::shared_ptr<MainGamePimboModel>> Split() {
        // With frames of 0.25 s this is 21 frames: the 20th reaches 5 s and splits the character,
        // the 21st starts the sons.
        PlayDefence(DefenseMatrioshka::FIRST_ACTIVATION + 0.25f);
        return Live();
    }
    static bool Hittable(const MainGamePimboModel& a_son) {
        return a_son.BehaviourManager().GetPimbo()->Collider()->IsEnabled();
    }

    // The order of these members matters: the reference is taken from the manager, so the manager
    // comes first, and the game outlives the manager because members are destroyed in reverse. The
    // manager takes its top, bottom and pet defences in that order, which the cast to the bottom
    // one relies on.
    std::unique_ptr<MainGameModel> m_game{NewMainGame()};
    DefenseManager m_manager{std::make_unique<DefenseZigZag>(), std::make_unique<DefenseMatrioshka>(), nullptr};
    DefenseMatrioshka& m_matrioshka{static_cast<DefenseMatrioshka&>(*m_manager.Defense(AccessoryType::Bottom))};
};

TEST_F(DefenseMatrioshkaTest, TheCharacterSplitsIntoFourSonsThatCarryWhatItsBehavioursHandOn) {
    const std::shared_ptr<MainGamePimboModel> father = GamePimbo(*m_game);
    const std::vector<std::shared_ptr<MainGamePimboModel>> sons = Split();
    ASSERT_TRUE(m_matrioshka.Active());
    EXPECT_EQ(father->Transform(), nullptr) << "the split character is gone";
    ASSERT_EQ(sons.size(), 4u);
    for (const std::shared_ptr<MainGamePimboModel>& son : sons) {
        // The sons carry the father's zig-zag from the top slot as well as the behaviour that
        // marks them as sons. The names are printed in stack order, each after a space.
        EXPECT_EQ(son->PrintBehaviour(), " RegularBehaviour ZigZagBehaviour MatrioshkaSonBehaviour");
        EXPECT_NEAR(son->Transform()->LocalScale().x, MatrioshkaSonBehaviour::SON_SCALE, 1e-4f);
    }
    EXPECT_EQ(m_matrioshka.RemainingMatrioshkas().Count(), 4u);
    EXPECT_EQ(Heard("Matrioska_inicio_"), 1);
}

TEST_F(DefenseMatrioshkaTest, TheSonsBurstTwentyFiveDegreesToTheFourSidesAtTheSameDistance) {
    GamePimbo(*m_game);
    Split();
    const std::vector<std::shared_ptr<MatrioshkaSonBehaviour>>& sons = m_matrioshka.RemainingMatrioshkas().List();
    ASSERT_EQ(sons.size(), 4u);
    const SphericalMovement start = sons[0]->Start();
    // Degrees about x, y and z, in the order of the defence's list: the first son turns about y,
    // the second about x, and the last two mirror them. A change in the order of creation breaks
    // the comparison by index.
    const std::vector<engine::Vector3> offsets{{0, 25, 0}, {25, 0, 0}, {0, -25, 0}, {-25, 0, 0}};
    for (std::size_t son = 0; son < sons.size(); ++son) {
        const SphericalMovement& burst = sons[son]->Burst();
        EXPECT_FLOAT_EQ(burst.Distance(), start.Distance());
        // The offset is multiplied on the right, so it turns about the axes of the start's own
        // rotation and not those of the world. The distance is kept, which leaves the son on the
        // same sphere.
        const engine::Vector3 expected =
            SphericalMovement(start.Distance(), start.Rotation() * engine::Quaternion::Euler(offsets[son])).Position();
        EXPECT_LT(engine::Vector3::Distance(burst.Position(), expected), 1e-3f) << "son " << son;
        EXPECT_NEAR(engine::Vector3::Angle(burst.Position(), start.Position()), 25.0f, 0.01f) << "son " << son;
    }
}

TEST_F(DefenseMatrioshkaTest, ASonCannotBeHitWhileItBurstsOut) {
    GamePimbo(*m_game);
    const std::vector<std::shared_ptr<MainGamePimboModel>> sons = Split();
    ASSERT_EQ(sons.size(), 4u);
    EXPECT_FALSE(Hittable(*sons[0]));
    // Two frames cover the burst exactly, as Split has already run the frame in which the sons
    // start.
    PlayDefence(0.5f);
    EXPECT_TRUE(Hittable(*sons[0])) << "the burst takes 5 / 10 s";
}

TEST_F(DefenseMatrioshkaTest, EachSonGoesWhenHitTheLastStaysAndEveryEndIsHeardOnce) {
    GamePimbo(*m_game);
    const std::vector<std::shared_ptr<MainGamePimboModel>> sons = Split();
    ASSERT_EQ(sons.size(), 4u);
    // Longer than the 0.5 s burst, so the sons can be hit and OnHit returns true.
    PlayDefence(0.75f);
    {
        engine::LogCapture quiet;
        // The first three hits come a frame apart, which lets the defence settle one loss before
        // the next. The fourth son is left out because the last hit takes another path.
        for (std::size_t son = 0; son < 3; ++son) {
            ASSERT_TRUE(sons[son]->OnHit(DamageType::Regular));
            PlayDefence(0.25f);
        }
    }
    EXPECT_EQ(Live().size(), 1u);
    EXPECT_EQ(Heard("Matrioshka_Kill"), 3) << "a son that is hit and destroyed is heard once";
    EXPECT_TRUE(m_matrioshka.Active());

    ASSERT_TRUE(sons[3]->OnHit(DamageType::Regular));
    PlayDefence(0.25f);
    EXPECT_FALSE(m_matrioshka.Active());
    ASSERT_EQ(Live().size(), 1u);
    // The last son becomes an ordinary character again: it loses the son behaviour, returns to
    // full scale and keeps the zig-zag.
    EXPECT_EQ(sons[3]->PrintBehaviour(), " RegularBehaviour ZigZagBehaviour");
    EXPECT_NEAR(sons[3]->Transform()->LocalScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(Heard("Matrioshka_Kill"), 4);
    EXPECT_EQ(Heard("Matrioska_reagrupar_"), 1);

    // One frame has passed since the hit, so this reaches 0.25 + 24.5 = 24.75 s, just short of the
    // 25 s wait. The next two frames end at 25.25 s, just past it.
    PlayDefence(DefenseMatrioshka::TIME_TO_ACTIVATE - 0.5f);
    EXPECT_FALSE(m_matrioshka.Active());
    PlayDefence(0.5f);
    EXPECT_TRUE(m_matrioshka.Active()) << "25 s after the last son was hit";
}

TEST_F(DefenseMatrioshkaTest, SonsDestroyedWithTheGameEndTheActivationOnce) {
    GamePimbo(*m_game);
    const std::vector<std::shared_ptr<MainGamePimboModel>> sons = Split();
    ASSERT_EQ(sons.size(), 4u);
    {
        engine::LogCapture quiet;
        // All four objects go before another frame runs, and without a hit, so no son is left to
        // become whole. The four kill sounds and the single regrouping sound show that this path
        // is counted like the hits.
        for (const std::shared_ptr<MainGamePimboModel>& son : sons)
            son->DestroySceneObject()();
        PlayDefence(0.25f);
    }
    EXPECT_FALSE(m_matrioshka.Active());
    EXPECT_EQ(Heard("Matrioshka_Kill"), 4);
    EXPECT_EQ(Heard("Matrioska_reagrupar_"), 1);
}

TEST_F(DefenseMatrioshkaTest, ACharacterThatCannotSplitStaysWhole) {
    const std::shared_ptr<MainGamePimboModel> character = GamePimbo(*m_game);
    // The maker now returns a null model, so the defence asks for sons and gets none.
    m_game->GeneratePimbo().Bind(m_view, [] { return std::shared_ptr<MainGamePimboModel>(); });
    Split();
    EXPECT_TRUE(m_matrioshka.RemainingMatrioshkas().Empty());
    // The father must outlive the failed split, with no son behaviour or smaller scale left on it.
    ASSERT_NE(character->Transform(), nullptr);
    EXPECT_EQ(character->PrintBehaviour(), " RegularBehaviour ZigZagBehaviour");
    EXPECT_NEAR(character->Transform()->LocalScale().x, 1.0f, 1e-4f);
}

} // namespace
} // namespace tapgame::test
