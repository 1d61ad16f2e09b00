/*
 * Checks the compound shield defence in play: a hat launches six parts from its three holes, they
 * orbit the character as a ring, and the character's own collider stays off until the last part is
 * hit. The fixture builds the hat from inline JSON, dresses the game's characters in it, ships a
 * bundle, then preloads and initialises a manager with the defence in its top slot. Tests create a
 * character, play time forward and read the shield, its sounds and the game's hittable objects. A
 * derived fixture adds two dance power-ups to check how dances that start, overlap or stop early
 * affect the ring.
 */
#include "tapgame/defences/DefenseCompoundShield.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateReader.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "tapgame/defences/CompoundShieldHat.h"
#include "tapgame/defences/CompoundShieldPart.h"
#include "tapgame/defences/CompoundShieldPartModel.h"
#include "tapgame/defences/DefenseComponents.h"
#include "tapgame/defences/DefenseManager.h"
#include "tapgame/frame/IInteractuable.h"
#include "tapgame/powerups/PowerUpDance.h"
#include "tests/tapgame/defences/DefenseTestSupport.h"

namespace tapgame::test {
namespace {

constexpr std::string_view PART = R"({"components": [
  {"type": "SphereCollider", "fields": {"m_radius": 0.1}},
  {"type": "CompoundShieldPart", "fields": {"m_collider": ""}}]})";
// The three holes name the same part template, so one loaded template stands behind them all. The
// paths under Tests/ must match those the loader in ShieldHat answers, and the hole names must
// match the children below, which sit 0.2 apart at a height of 0.3.
constexpr std::string_view HAT = R"({
  "components": [
    {"type": "OutfitTop", "fields": {"HatType": "Hat"}},
    {"type": "CompoundShieldHat", "fields": {
      "m_parts": ["Tests/ShieldPart", "Tests/ShieldPart", "Tests/ShieldPart"],
      "m_explosionParticles": "Tests/Boom", "m_hole0": "Hole0", "m_hole1": "Hole1", "m_hole2": "Hole2"}}],
  "children": [
    {"name": "Hole0", "transform": {"fields": {"localPosition": [-0.2, 0.3, 0]}}},
    {"name": "Hole1", "transform": {"fields": {"localPosition": [0, 0.3, 0]}}},
    {"name": "Hole2", "transform": {"fields": {"localPosition": [0.2, 0.3, 0]}}}]})";

// A compound-shield hat over a game whose sounds play on sources of the fixture, with its bundle shipped.
class DefenseCompoundShieldTest : public DefenseFixture {
protected:
    // The members, m_game and m_manager among them, are built before this body runs. The bundle
    // has to be on disk before Preload asks for it, and Preload comes before Initialize. The clip
    // names are the ones the tests later count through Heard.
    DefenseCompoundShieldTest() {
        WriteBundle("geb_c3_s2_i1", {"gea_compound_shield"},
                    {"EscudoCompuesto_activacion", "EscudoCompuesto_desactivacion", "EscudoCompuesto_destruirOvni_1",
                     "EscudoCompuesto_destruirOvni_2", "EscudoCompuesto_energySeamlessLoop"});
        BindSounds(*m_game);
        Preload(m_manager);
        m_manager.Initialize(*m_game);
    }

    static std::shared_ptr<const engine::Template> Read(std::string_view a_name, std::string_view a_description,
                                                        const engine::TemplateReader::TemplateLoader& a_loader) {
        // The path is the name with Tests/ in front, so ShieldPart becomes Tests/ShieldPart, the
        // form in which the hat's description refers to it.
        const std::string path = "Tests/" + std::string(a_name);
        return std::make_shared<const engine::Template>(
            path,
            engine::TemplateReader::Read(engine::json::Parse(a_description), path, std::string(a_name), a_loader));
    }
    // Runs while m_game is being initialised, and fills m_part and m_boom on the way. The
    // components are registered first because the descriptions name them by type. The part and the
    // explosion are read before the hat, whose loader hands them out by path and gives null for
    // any other path.
    OutfitAsset<OutfitTop> ShieldHat() {
        RegisterDefenseComponents();
        const auto none = [](std::string_view) { return std::shared_ptr<const engine::Template>(); };
        m_part = Read("ShieldPart", PART, none);
        m_boom = Read("Boom", R"({"components": []})", none);
        return OutfitAsset<OutfitTop>(Read("ShieldHat", HAT, [this](std::string_view a_path) {
            return a_path == "Tests/ShieldPart" ? m_part : (a_path == "Tests/Boom" ? m_boom : nullptr);
        }));
    }

    void PlayDefence(float a_seconds) { PlayDefences(m_manager, a_seconds); }
    // The hittable objects of the game's shown parts; only those that orbit have their colliders on.
    [[nodiscard]] std::vector<IInteractuable*> Parts(bool a_orbitingOnly = true) const {
        std::vector<IInteractuable*> parts;
        // Keeps the objects whose collider sits on an active object with a CompoundShieldPart. The
        // null test has to stay first, since the later conditions go through the collider. The
        // pointers collected are borrowed and hold only as long as the parts themselves live.
        for (const std::shared_ptr<IInteractuable>& object : m_game->InteractuablesList()->GetList())
            if (const engine::Collider* collider = object->Collider();
                collider != nullptr && collider->Object().GetComponent<CompoundShieldPart>() != nullptr &&
                collider->Object().ActiveInHierarchy() && (!a_orbitingOnly || collider->IsEnabled()))
                parts.push_back(object.get());
        return parts;
    }
    // No link of this chain is checked, so the character must have its body and be wearing the
    // shield hat when this is called.
    [[nodiscard]] static CompoundShieldHat& HatOf(const MainGamePimboModel& a_character) {
        return *a_character.BehaviourManager().GetPimbo()->ActualTop()->Object().GetComponent<CompoundShieldHat>();
    }

    // This and m_boom must stay above m_game: its initialiser calls ShieldHat, which assigns both,
    // and members are initialised in the order of their declaration. Further down they would be
    // assigned before their own construction.
    std::shared_ptr<const engine::Template> m_part;
    std::shared_ptr<const engine::Template> m_boom;
    std::unique_ptr<MainGameModel> m_game{NewMainGame(nullptr, nullptr, Dressing(PimboOutfit(ShieldHat(), {}, {})))};
    DefenseManager m_manager{std::make_unique<DefenseCompoundShield>(), nullptr, nullptr};
    // Refers to the defence that m_manager owns, so it has to be declared after it. The downcast
    // holds because the line above puts a DefenseCompoundShield in the top slot.
    DefenseCompoundShield& m_shield{static_cast<DefenseCompoundShield&>(*m_manager.Defense(AccessoryType::Top))};
};

TEST_F(DefenseCompoundShieldTest, ALaunchSeriesTakesTheHoleWithTheFewestPartsOutPreferringTheLastOnEqualCounts) {
    const std::shared_ptr<MainGamePimboModel> character = GamePimbo(*m_game);
    m_runtime.Step(FRAME);
    CompoundShieldHat& hat = HatOf(*character);
    for (std::size_t hole = 0; hole < CompoundShieldHat::HOLE_COUNT; ++hole)
        ASSERT_NE(hat.Waiting(hole), nullptr) << "a started hat waits with a part in every hole";
    std::vector<std::size_t> holes;
    // The launch counts start at 0, 0, 0, a tie that goes to hole 2. Then 0, 0, 1 ties holes 0 and
    // 1 and gives 1, and 0, 1, 1 leaves only hole 0. At 1, 1, 1 the round repeats, which makes 2,
    // 1, 0, 2, 1, 0.
    for (int shot = 0; shot < 6; ++shot) {
        // A launch is found by comparing pointers: the hole that fired is refilled within the same
        // call and so shows a different part, while the others keep theirs. A shot that changed
        // two holes would add two entries and fail the comparison below.
        std::array<const CompoundShieldPart*, CompoundShieldHat::HOLE_COUNT> before{};
        for (std::size_t hole = 0; hole < before.size(); ++hole)
            before[hole] = hat.Waiting(hole);
        ASSERT_NE(hat.ShootWaitingPart(*character->Transform()), nullptr);
        for (std::size_t hole = 0; hole < before.size(); ++hole)
            if (hat.Waiting(hole) != before[hole]) holes.push_back(hole);
    }
    EXPECT_EQ(holes, (std::vector<std::size_t>{2, 1, 0, 2, 1, 0}));
    for (std::size_t hole = 0; hole < CompoundShieldHat::HOLE_COUNT; ++hole)
        EXPECT_NE(hat.Waiting(hole), nullptr) << "every hole is refilled at once";
}

TEST_F(DefenseCompoundShieldTest, SixPartsOrbitTheCharacterWhichCannotBeHitUntilTheLastIsHit) {
    const std::shared_ptr<MainGamePimboModel> character = GamePimbo(*m_game);
    PlayDefence(DefenseCompoundShield::FIRST_ACTIVATION);
    ASSERT_TRUE(m_shield.Active());
    EXPECT_EQ(character->PrintBehaviour(), " RegularBehaviour CompoundShieldBehaviour");
    EXPECT_EQ(Heard("EscudoCompuesto_activacion"), 1);
    ASSERT_NE(m_shield.LoopSound(), nullptr);
    EXPECT_TRUE(m_shield.LoopSound()->Loop());
    const CompoundShieldBehaviour& shield = *m_shield.Shields().List().at(0);
    EXPECT_TRUE(shield.Shooting());
    EXPECT_FALSE(character->BehaviourManager().GetPimbo()->Collider()->IsEnabled());

    // Launching is over after this second, but the last part may still be flying, and the count of
    // orbiting parts already includes it. The last launch comes at 0.75 s and its flight ends at
    // 1.15 s, so the further half second, to 1.5 s, is needed before all six colliders are on.
    PlayDefence(1.0f);
    EXPECT_FALSE(shield.Shooting());
    EXPECT_NE(shield.Shield(), nullptr);
    EXPECT_EQ(shield.OrbitingParts(), 6u);
    PlayDefence(0.5f);
    // Taken once and used for all the hits. A fresh call after the first five would no longer list
    // them, and the sixth would not be at index 5.
    std::vector<IInteractuable*> parts = Parts();
    ASSERT_EQ(parts.size(), 6u);
    for (std::size_t hit = 0; hit < 5; ++hit)
        EXPECT_TRUE(parts[hit]->OnHit(DamageType::Regular));
    EXPECT_EQ(shield.OrbitingParts(), 1u);
    EXPECT_TRUE(m_shield.Active());
    EXPECT_FALSE(character->BehaviourManager().GetPimbo()->Collider()->IsEnabled());

    // Fetched before the last hit, because that hit ends the defence and the source is still
    // needed to show that it fell silent.
    engine::AudioSource* loop = m_shield.LoopSound();
    EXPECT_TRUE(parts[5]->OnHit(DamageType::Regular));
    EXPECT_FALSE(m_shield.Active());
    EXPECT_EQ(character->PrintBehaviour(), " RegularBehaviour");
    EXPECT_FALSE(loop->IsPlaying());
    // The name is a prefix shared by both destruction clips, so the total is one sound for each of
    // the six hits, whichever variant was played.
    EXPECT_EQ(Heard("EscudoCompuesto_destruirOvni_"), 6);
    EXPECT_EQ(Heard("EscudoCompuesto_desactivacion"), 1);
    PlayDefence(0.25f);
    EXPECT_TRUE(character->BehaviourManager().GetPimbo()->Collider()->IsEnabled());
    EXPECT_TRUE(Parts().empty()) << "hit parts wait in their pools";
}

TEST_F(DefenseCompoundShieldTest, APartOnItsWayOutOfTheHatIsNotTaken) {
    GamePimbo(*m_game);
    // A flight takes 0.4 s, from 0.75 s to 1.15 s for the last part, so at 0.25 s even the first
    // part launched is still on its way with its collider off.
    PlayDefence(DefenseCompoundShield::FIRST_ACTIVATION + 0.25f);
    const CompoundShieldBehaviour& shield = *m_shield.Shields().List().at(0);
    const std::size_t launched = shield.OrbitingParts();
    ASSERT_GT(launched, 0u);
    // The default argument would leave out exactly the parts under test here, those with their
    // colliders off. A refused hit returns false and must not lower the count of orbiting parts.
    for (IInteractuable* part : Parts(false))
        if (part->Collider() != nullptr && !part->Collider()->IsEnabled()) {
            EXPECT_FALSE(part->OnHit(DamageType::Regular));
        }
    EXPECT_EQ(shield.OrbitingParts(), launched);
}

TEST_F(DefenseCompoundShieldTest, TheRingFacesThePlayerAtItsRadiusAroundTheCharacter) {
    const std::shared_ptr<MainGamePimboModel> character = GamePimbo(*m_game);
    // Four seconds is well past the last flight's end at 1.15 s, so the distances are measured on
    // a settled ring.
    PlayDefence(DefenseCompoundShield::FIRST_ACTIVATION + 4.0f);
    const engine::Vector3 centre = character->Transform()->Position();
    const std::vector<IInteractuable*> parts = Parts();
    ASSERT_EQ(parts.size(), 6u);
    for (const IInteractuable* part : parts) {
        const engine::Vector3 offset = part->Transform()->Position() - centre;
        EXPECT_NEAR(offset.Magnitude(), CompoundShieldBehaviour::RING_DISTANCE, 0.05f);
        // The direction from the world origin to the character serves as the player's line of
        // sight. A dot product near zero means that the part lies in the plane across that line,
        // and together with the radius above this places it on the ring.
        EXPECT_NEAR(engine::Vector3::Dot(offset, centre.Normalized()), 0.0f, 0.05f) << "in the plane facing the player";
    }
}

TEST_F(DefenseCompoundShieldTest, ARestartStopsTheHumAndCountsAfresh) {
    GamePimbo(*m_game);
    PlayDefence(DefenseCompoundShield::FIRST_ACTIVATION);
    engine::AudioSource* loop = m_shield.LoopSound();
    ASSERT_NE(loop, nullptr);
    // Comes right at the activation, while parts are still being launched, so the restart has to
    // break off a shield that is only partly up.
    m_shield.KillAndRestart();
    EXPECT_FALSE(m_shield.Active());
    EXPECT_FLOAT_EQ(m_shield.AccumulatedTime(), 0.0f);
    EXPECT_FALSE(loop->IsPlaying());
}

TEST_F(DefenseCompoundShieldTest, OutsideAGameTheHatShowsThreePartsThatCannotBeHit) {
    // The outfit comes from the same dressing manager as in the game, so the hat is the same one
    // and only the character's model differs.
    Pimbo& pimbo = NewPimbo(std::make_shared<OffGamePimboModel>(m_game->DressingManager()));
    m_runtime.Step(FRAME);
    m_runtime.Step(FRAME);
    const CompoundShieldHat& hat = *pimbo.ActualTop()->Object().GetComponent<CompoundShieldHat>();
    EXPECT_FALSE(hat.Ingame());
    for (std::size_t hole = 0; hole < CompoundShieldHat::HOLE_COUNT; ++hole)
        ASSERT_NE(hat.Waiting(hole), nullptr);
    // With false, parts with their colliders off would be found too, so an empty result means that
    // no shown part is in the game's list at all.
    EXPECT_TRUE(Parts(false).empty()) << "none of them is a hittable object";
}

// Carries no CompoundShieldHat, so finding that component on a dancer's top shows that the
// character kept its own hat.
constexpr std::string_view DANCING_TOP = R"({"components": [{"type": "OutfitTop"}]})";

// The shield of one character while the Dance runs: the ring turns in quarter steps, the parts punch.
class CompoundShieldDanceTest : public DefenseCompoundShieldTest {
protected:
    // A quarter turn, then the rest before the next.
    static constexpr float STEP =
        CompoundShieldBehaviour::DANCE_TIME_TO_SPIN + CompoundShieldBehaviour::DANCE_TIME_TO_PUNCH;

    CompoundShieldDanceTest() {
        // The base fixture has already initialised the defences by now. The dances have a bundle
        // of their own, which again must be written before it is preloaded.
        WriteBundleOf("geb_c2_s5_i1",
                      {{"dancing_top", DANCING_TOP},
                       {"dancing_bottom", R"({"components": [{"type": "OutfitBottom"}]})"},
                       {"dancing_particles", R"({"components": []})"}},
                      {"pimbo_bgm06_Bailon_Amin_120_seamlessLoop_Master"});
        // Two Dances, as a player may choose: both are set up before any shield part listens.
        for (PowerUpDance* dance : {m_dance.get(), m_secondDance.get()}) {
            Preload(*dance);
            dance->Initialize(*m_game);
        }
        m_game->ChangeMusicVolume().Bind(m_view, [](float, float) {});
        // As in a game, the character comes after the power-ups are set up.
        m_character = GamePimbo(*m_game);
    }

    // Frames of play with the defence's and the dances' steps.
    void PlayAll(float a_seconds) {
        // Within a frame the defences step first and the dances after them, so a dance that ends
        // in its own update does so after the defences' step of that frame.
        Play(a_seconds, [this] {
            m_manager.Update();
            m_dance->Update();
            m_secondDance->Update();
        });
    }
    // The character's shield, up and orbiting with its six parts.
    const CompoundShieldBehaviour& RaisedShield() {
        // One second after the activation all six parts have been launched, though the last may
        // still be flying with its collider off. The count is checked with EXPECT because a fatal
        // ASSERT needs a function returning void. The reference leads into the defence's list, so
        // it should not be kept beyond the shield's life.
        PlayAll(DefenseCompoundShield::FIRST_ACTIVATION + 1.0f);
        const CompoundShieldBehaviour& shield = *m_shield.Shields().List().at(0);
        EXPECT_EQ(shield.OrbitingParts(), 6u);
        return shield;
    }
    // How many of the orbiting parts punch, out of how many.
    [[nodiscard]] std::pair<int, int> PunchingParts() const {
        int punching = 0;
        // Lists only parts with their colliders on, so the second number tells whether the whole
        // ring has arrived. A result of (0, 6) is a full ring at rest from punching, not a ring
        // with parts gone.
        const std::vector<IInteractuable*> parts = Parts();
        for (const IInteractuable* part : parts) {
            const auto* model = dynamic_cast<const CompoundShieldPartGameModel*>(
                part->Collider()->Object().GetComponent<CompoundShieldPart>()->GetModel());
            // The cast gives null for a model of another kind, and such a part counts as not
            // punching.
            punching += model != nullptr && model->Dancing() ? 1 : 0;
        }
        return {punching, static_cast<int>(parts.size())};
    }

    std::shared_ptr<PowerUpDance> m_dance{std::make_shared<PowerUpDance>()};
    std::shared_ptr<PowerUpDance> m_secondDance{std::make_shared<PowerUpDance>()};
    std::shared_ptr<MainGamePimboModel> m_character;
};

TEST_F(CompoundShieldDanceTest, TheRingTurnsAQuarterIn0Point9sAndRests1Point8sThenResumesItsOwnTurnWhereItLeftIt) {
    const CompoundShieldBehaviour& shield = RaisedShield();
    const float before = shield.RotationOffset();
    m_dance->Activate();
    ASSERT_TRUE(shield.Dancing());
    PlayAll(static_cast<float>(FRAME)); // the first dancing frame starts the steps where the ring stands
    EXPECT_NEAR(shield.RotationOffset(), before, 1e-3f);
    struct Turn {
        float m_seconds;
        float m_degrees;
    };
    float danced = 0.0f;
    // A turn of 90° in 0.9 s is 100° a second, and a new one starts every 2.7 s. So 0.5 s gives
    // 50°, while 1.0 s and 2.5 s fall in the first rest at 90°. At 2.75 s the second turn is 0.05
    // s old, which gives 95°; 3.75 s is in the second rest at 180°, and 5.5 s is 0.1 s into the
    // third turn at 190°.
    for (const Turn turn : {Turn{0.5f, 50.0f}, Turn{1.0f, 90.0f}, Turn{2.5f, 90.0f}, Turn{2.75f, 95.0f},
                            Turn{3.75f, 180.0f}, Turn{5.5f, 190.0f}}) {
        // The table counts from the start of the steps, so only the time since the previous entry
        // is played.
        PlayAll(turn.m_seconds - danced);
        danced = turn.m_seconds;
        EXPECT_NEAR(shield.RotationOffset(), before + turn.m_degrees, 1e-2f) << "after " << danced << " s";
    }
    // Goes frame by frame to stop right where the dance ends. A longer stride would add more of
    // the ring's own turn to the value compared below.
    while (PowerUpDance::IsDancing())
        PlayAll(static_cast<float>(FRAME));
    EXPECT_FALSE(shield.Dancing());
    PlayAll(static_cast<float>(FRAME));
    // The degrees danced do not carry over: the offset is back at its value from before the dance
    // plus one frame of the ordinary turn, which is 72° a second.
    EXPECT_NEAR(shield.RotationOffset(),
                before + static_cast<float>(FRAME) / CompoundShieldBehaviour::TURN_SECONDS * 360.0f, 1e-2f)
        << "the turn of once every five seconds goes on from where the dance found it";
}

TEST_F(CompoundShieldDanceTest, EveryOrbitingPartPunchesUntilTheDanceEndsAndTheShieldStillGuardsItsDancer) {
    (void)RaisedShield();
    m_dance->Activate();
    PlayAll(STEP);
    EXPECT_EQ(PunchingParts(), std::make_pair(6, 6));
    Pimbo& pimbo = *m_character->BehaviourManager().GetPimbo();
    ASSERT_NE(pimbo.ActualTop(), nullptr);
    EXPECT_NE(pimbo.ActualTop()->Object().GetComponent<CompoundShieldHat>(), nullptr)
        << "the dancing outfit leaves the locked hat on";
    EXPECT_FALSE(pimbo.Collider()->IsEnabled()) << "the dancer stays out of reach behind its ring";

    // Starts 2.7 s into the dance, so a whole dance time more is sure to run past its end. The
    // parts must stop punching yet all still be in orbit.
    PlayAll(PowerUpDance::DANCE_TIME);
    EXPECT_FALSE(PowerUpDance::IsDancing());
    EXPECT_EQ(PunchingParts(), std::make_pair(0, 6));
}

TEST_F(CompoundShieldDanceTest, PartsLaunchedWhileTheDanceRunsPunchAsWellAsTheOnesThatWereWaiting) {
    PlayAll(DefenseCompoundShield::FIRST_ACTIVATION);
    ASSERT_TRUE(m_shield.Active());
    // The hat has three holes, so the last three of the six launches take parts that came in as
    // refills. Starting the dance at the activation makes those refills arrive while it runs.
    m_dance->Activate();
    PlayAll(1.5f); // the last launch at 0.75 s has flown out by 1.15 s
    const CompoundShieldBehaviour& shield = *m_shield.Shields().List().at(0);
    ASSERT_FALSE(shield.Shooting());
    EXPECT_TRUE(shield.Dancing());
    EXPECT_EQ(PunchingParts(), std::make_pair(6, 6)) << "the holes refilled during the dance punch too";
}

TEST_F(CompoundShieldDanceTest, ADanceStartedDuringAnotherKeepsTheRingSteppingAndThePartsPunchingUntilItEnds) {
    const CompoundShieldBehaviour& shield = RaisedShield();
    const float before = shield.RotationOffset();
    m_dance->Activate();
    PlayAll(static_cast<float>(FRAME));
    PlayAll(4.0f);
    m_secondDance->Activate();
    // Steps start at 0, 2.7, 5.4 and 8.1 s; the fourth turn ends at 9.0 s, so 9.5 s falls in its
    // rest at 360°. Had the second dance started the steps over at 4 s, two turns would be done by
    // then and two more by 7.6 s, and the next, begun at 9.4 s, would stand at 370°.
    PlayAll(5.5f); // the first dance ended at 8 s; the ring rests after its fourth step
    ASSERT_FALSE(m_dance->OwnDanceRuns());
    EXPECT_TRUE(shield.Dancing());
    EXPECT_NEAR(shield.RotationOffset(), before + 4 * 90.0f, 1e-2f) << "the steps go on without a restart";
    EXPECT_EQ(PunchingParts(), std::make_pair(6, 6));

    // The first dance is over here, so what keeps this loop going is the second one alone.
    while (PowerUpDance::IsDancing())
        PlayAll(static_cast<float>(FRAME));
    EXPECT_FALSE(m_secondDance->OwnDanceRuns());
    EXPECT_FALSE(shield.Dancing());
    EXPECT_EQ(PunchingParts(), std::make_pair(0, 6));
}

TEST_F(CompoundShieldDanceTest, ADanceCutShortStopsTheStepsAndThePunchesAndANewDanceStepsOnFromTheRingsTurn) {
    const CompoundShieldBehaviour& shield = RaisedShield();
    m_dance->Activate();
    PlayAll(1.5f);
    m_dance->KillAndRestart();
    EXPECT_FALSE(shield.Dancing());
    EXPECT_EQ(PunchingParts(), std::make_pair(0, 6));

    // Lets the ring turn by itself for a second, so that the next dance starts from a different
    // angle than the first one left.
    PlayAll(1.0f);
    const float before = shield.RotationOffset();
    m_dance->Activate();
    // One frame starts the steps and 1.0 s covers the 0.9 s turn, ending in the rest. Steps that
    // went on from the 1.5 s already danced would be at 2.5 s, still in the first rest, and the
    // ring would not have moved.
    PlayAll(static_cast<float>(FRAME) + 1.0f);
    EXPECT_NEAR(shield.RotationOffset(), before + 90.0f, 1e-2f) << "a whole first step from where it stood";
    EXPECT_EQ(PunchingParts(), std::make_pair(6, 6));
}

} // namespace
} // namespace tapgame::test
