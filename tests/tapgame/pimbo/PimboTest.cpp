/*
 * Checks a character as a whole: the outfit it wears, its movement and removal, its tap effects,
 * and its part in a running game. Outside the games OffGamePimbo() builds one over an
 * OffGamePimboModel, while GamePimbo() joins one to a RecordingTapperModel. Both run a first frame
 * before a test goes on, because the character starts in it. Dressing and tap effects act within
 * the call, whereas destroyed objects are gone only after a later frame.
 */
#include "tapgame/pimbo/Pimbo.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/physics/Collider.h"
#include "services/assetbundles/AssetBundleManager.h"
#include "tapgame/games/ParticleFlipper.h"
#include "tapgame/pimbo/DressingManager.h"
#include "tapgame/pimbo/MainGamePimboModel.h"
#include "tapgame/pimbo/PimboModel.h"
#include "tests/tapgame/pimbo/PimboTestSupport.h"

namespace tapgame::test {
namespace {

// The bare pieces in the order top, ears, eyes, mouth, bottom.
using Shown = std::array<bool, 5>;
// What an undressed character shows; worn pieces switch single entries off.
constexpr Shown ALL_SHOWN{true, true, true, true, true};

class PimboTest : public PimboFixture {
protected:
    // A character of a screen outside the games, dressed in nothing, past its first frame.
    Pimbo& OffGamePimbo(IDressingManager* a_dressing = nullptr) {
        Pimbo& pimbo = NewPimbo(std::make_shared<OffGamePimboModel>(a_dressing));
        m_runtime.Step(FRAME);
        return pimbo;
    }
    // Reads the active flags of the children of Body. The names are listed in the order of Shown,
    // so the two must change together; each piece has to exist, as the result of FindChild() is
    // used directly.
    static Shown BarePieces(const Pimbo& a_pimbo) {
        Shown shown{};
        const engine::SceneObject& body = *a_pimbo.Object().FindChild("Body");
        std::size_t index = 0;
        for (const char* piece : {"Top", "Ears", "Eyes", "Mouth", "Bottom"})
            shown[index++] = body.FindChild(piece)->ActiveSelf();
        return shown;
    }
};

// The outfit is given as a function and not as a value, so it is built while a test runs and not
// when the table is registered.
struct DressCase {
    std::string_view m_name;
    PimboOutfit (*m_outfit)();
    Shown m_shown{};
};

class PimboDressUpTest : public PimboTest, public testing::WithParamInterface<DressCase> {};

TEST_P(PimboDressUpTest, ShowsTheBarePiecesTheOutfitLeaves) {
    const DressCase& row = GetParam();
    Pimbo& pimbo = OffGamePimbo();
    // Dressed in everything first, so that every row also shows what changing an outfit does.
    pimbo.DressUp(PimboOutfit(Top("Helmet", OutfitTop::Type::TopHalf, true, true), Bottom("Skirt", true, true),
                              Accessory<OutfitPet>("Parrot")));
    // Starts from a character whose top, ears, eyes, mouth and bottom are all replaced. A row that
    // expects a piece to be shown thus proves that dressing switched it back on.
    pimbo.DressUp(row.m_outfit());
    EXPECT_EQ(BarePieces(pimbo), row.m_shown);
    const PimboOutfit outfit = row.m_outfit();
    // A slot holds a worn piece exactly when the outfit fills it, so the earlier helmet, skirt or
    // parrot must be gone from an empty slot.
    EXPECT_EQ(pimbo.ActualTop() != nullptr, static_cast<bool>(outfit.Top()));
    EXPECT_EQ(pimbo.ActualBottom() != nullptr, static_cast<bool>(outfit.Bottom()));
    EXPECT_EQ(pimbo.ActualPet() != nullptr, static_cast<bool>(outfit.Pet()));
}

// For a top, the type decides whether the bare top goes, and the two flags hide ears and eyes: the
// cap, a Hat with true and false, hides the ears alone. For a bottom, the first flag hides the
// bare bottom and the second the mouth, so the beard with false and true hides only the mouth.
INSTANTIATE_TEST_SUITE_P(
    Table, PimboDressUpTest,
    testing::Values(DressCase{"AnEmptyOutfitUndressesCompletely", [] { return PimboOutfit(); }, ALL_SHOWN},
                    DressCase{"AHatWithItsOwnEarsKeepsTheBareTop",
                              [] { return PimboOutfit(Top("Cap", OutfitTop::Type::Hat, true, false), {}, {}); },
                              {true, false, true, true, true}},
                    DressCase{"ATopHalfWithItsOwnEyesReplacesTheTop",
                              [] { return PimboOutfit(Top("Mask", OutfitTop::Type::TopHalf, false, true), {}, {}); },
                              {false, true, false, true, true}},
                    DressCase{"ABottomWithItsOwnMouth",
                              [] { return PimboOutfit({}, Bottom("Beard", false, true), {}); },
                              {true, true, true, false, true}},
                    DressCase{"ABottomThatReplacesTheBottom",
                              [] { return PimboOutfit({}, Bottom("Trousers", true, false), {}); },
                              {true, true, true, true, false}},
                    DressCase{"APetTouchesNoBarePiece", [] { return PimboOutfit({}, {}, Accessory<OutfitPet>("Cat")); },
                              ALL_SHOWN}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(PimboTest, WornPiecesHangWhereTheirBarePiecesAreAndTheOldOnesGo) {
    Pimbo& pimbo = OffGamePimbo();
    pimbo.DressUp(PimboOutfit(Top("Cap", OutfitTop::Type::Hat, false, false), {}, Accessory<OutfitPet>("Cat")));
    OutfitTop* cap = pimbo.ActualTop();
    ASSERT_NE(cap, nullptr);
    // The top hangs under the body beside the bare pieces, while the pet has an anchor of its own.
    EXPECT_EQ(cap->Object().Parent()->Name(), "Body");
    EXPECT_EQ(cap->Object().Name(), "Cap(Clone)");
    EXPECT_EQ(pimbo.ActualPet()->Object().Parent()->Name(), "PetAnchor");

    pimbo.DressUp(PimboOutfit(Top("Crown", OutfitTop::Type::Hat, false, false), {}, {}));
    EXPECT_EQ(pimbo.ActualTop()->Object().Name(), "Crown(Clone)");
    // The replaced cap still exists at this point, because destruction completes in the next
    // frame. The reference is taken now so that it can be seen turning null after the step.
    const engine::Ref<OutfitTop> old(cap);
    m_runtime.Step(FRAME);
    EXPECT_TRUE(old == nullptr);
}

TEST_F(PimboTest, DressingAdditivelyChangesOnlyTheSlotsTheOutfitFills) {
    Pimbo& pimbo = OffGamePimbo();
    pimbo.DressUp(PimboOutfit(Top("Mask", OutfitTop::Type::TopHalf, false, false), Bottom("Skirt", true, false),
                              Accessory<OutfitPet>("Cat")));
    const OutfitTop* mask = pimbo.ActualTop();
    const OutfitBottom* skirt = pimbo.ActualBottom();

    // Empty slots mean "leave as it is" here, while DressUp() would take the top and the bottom
    // off. Comparing pointers shows that the old pieces were kept and not made again.
    pimbo.DressUpAdditive(PimboOutfit({}, {}, Accessory<OutfitPet>("Dog")));
    EXPECT_EQ(pimbo.ActualTop(), mask);
    EXPECT_EQ(pimbo.ActualBottom(), skirt);
    EXPECT_EQ(pimbo.ActualPet()->Object().Name(), "Dog(Clone)");
    // The mask still replaces the bare top and the skirt the bare bottom, as before the pet
    // changed.
    EXPECT_EQ(BarePieces(pimbo), (Shown{false, true, true, true, false}));
}

TEST_F(PimboTest, ALockedWornPieceResistsDressingWhileTheOtherSlotsChange) {
    Pimbo& pimbo = OffGamePimbo();
    pimbo.DressUp(PimboOutfit(Top("Mask", OutfitTop::Type::TopHalf, true, false), {}, Accessory<OutfitPet>("Cat")));
    OutfitTop* mask = pimbo.ActualTop();
    mask->SetLocked(true);

    // The cap is refused because the mask is locked, so its flag for eyes has no effect either and
    // the bare eyes stay visible. The free slots follow the outfit: the skirt goes on and the cat
    // comes off.
    pimbo.DressUp(PimboOutfit(Top("Cap", OutfitTop::Type::Hat, false, true), Bottom("Skirt", true, false), {}));
    EXPECT_EQ(pimbo.ActualTop(), mask);
    EXPECT_EQ(BarePieces(pimbo), (Shown{false, false, true, true, false}));
    EXPECT_NE(pimbo.ActualBottom(), nullptr);
    EXPECT_EQ(pimbo.ActualPet(), nullptr);
}

TEST_F(PimboTest, ALockOnAWornPieceStaysWithThatPieceAndNotWithTheSharedTemplate) {
    const OutfitAsset<OutfitPet> cat = Accessory<OutfitPet>("Cat");
    Pimbo& bitten = OffGamePimbo();
    bitten.DressUp(PimboOutfit({}, {}, cat));
    // Locks the worn clone. If the lock reached the loaded template, later characters given the
    // same asset would receive a pet they could not take off.
    bitten.ActualPet()->SetLocked(true);
    EXPECT_FALSE(cat->Locked());

    // A later screen's character wears the same loaded pet and can still take it off.
    Pimbo& later = OffGamePimbo();
    later.DressUp(PimboOutfit({}, {}, cat));
    EXPECT_FALSE(later.ActualPet()->Locked());
    later.DressUp(PimboOutfit());
    EXPECT_EQ(later.ActualPet(), nullptr);
}

TEST_F(PimboTest, AtStartItPutsOnTheMainOutfitOfItsDressingManager) {
    DressingManager dressing(std::make_unique<services::AssetBundleManager>(),
                             PimboOutfit({}, Bottom("Skirt", true, false), {}));
    // Nothing calls DressUp() here; the outfit is put on during the first frame that
    // OffGamePimbo() runs.
    Pimbo& pimbo = OffGamePimbo(&dressing);
    ASSERT_NE(pimbo.ActualBottom(), nullptr);
    EXPECT_EQ(pimbo.ActualBottom()->Object().Name(), "Skirt(Clone)");
}

TEST_F(PimboTest, MovesAtOnceOnlyWhenAskedToBeImmediate) {
    Pimbo& pimbo = OffGamePimbo();
    const SphericalMovement right(6.0f, engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    pimbo.GetModel()->MoveTo()(right, false);
    // Without the immediate flag the call alone leaves the position unchanged.
    EXPECT_EQ(pimbo.GetTransform().Position(), engine::Vector3::Zero());
    pimbo.GetModel()->MoveTo()(right, true);
    // A radius of 6 turned by 90 degrees about the vertical axis ends at {6, 0, 0}.
    EXPECT_EQ(pimbo.GetTransform().Position(), (engine::Vector3{6.0f, 0.0f, 0.0f}));
}

TEST_F(PimboTest, TheModelsDestroyCallbackRemovesTheCharacter) {
    Pimbo& pimbo = OffGamePimbo();
    // Held as a reference that turns null with its object; the plain reference to the character
    // must not be used after the step.
    const engine::Ref<engine::SceneObject> object(pimbo.Object());
    pimbo.GetModel()->DestroySceneObject()();
    m_runtime.Step(FRAME);
    EXPECT_TRUE(object == nullptr);
}

// Tap effects -------------------------------------------------------------------------------------------

TEST_F(PimboTest, AfterKCommonEffectsTheNextIsSpecialWithProbabilityKPlusOneTenths) {
    // The effects draw from the shared generator, so seeding it makes the measured shares the same
    // on each run.
    engine::Random::Shared().Seed(20);
    Pimbo& pimbo = OffGamePimbo();
    std::array<int, 10> draws{};
    std::array<int, 10> specials{};
    for (int tap = 0; tap < 20000; ++tap) {
        // The count before a tap is the number of common effects in a row, from 0 to 9, and serves
        // as the index into both tables. A special effect sets it back to 0, and a common one
        // raises it by one.
        const int before = pimbo.TapCount();
        pimbo.EmitTapParticle();
        ++draws[static_cast<std::size_t>(before)];
        if (pimbo.TapCount() == 0) ++specials[static_cast<std::size_t>(before)];
        ASSERT_EQ(pimbo.TapCount() == 0 || pimbo.TapCount() == before + 1, true);
    }
    // The tenth in a row is always special.
    EXPECT_GT(draws[9], 0);
    // After nine common effects the chance is (9 + 1) / 10, which is certainty.
    EXPECT_EQ(specials[9], draws[9]);
    // Only the first four counts are measured. Count 4 is reached in 0.9 * 0.8 * 0.7 * 0.6, about
    // 0.30, of the runs and later ones far less often, so their shares would scatter more around
    // the expected value.
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(static_cast<double>(specials[k]) / draws[k], (k + 1) / 10.0, 0.02) << "after " << k;
}

TEST_F(PimboTest, AnEffectAppearsAtTheCharacterUnderItsParentAndGoesTwoSecondsLater) {
    engine::SceneObject& game = ActiveScene().CreateObject("Game");
    Pimbo& pimbo = NewPimbo(std::make_shared<OffGamePimboModel>(nullptr), &game);
    m_runtime.Step(FRAME);
    pimbo.GetTransform().SetPosition({1.0f, 2.0f, 6.0f});
    pimbo.GetTransform().SetRotation(engine::Quaternion::Euler(0.0f, 45.0f, 0.0f));
    pimbo.EmitTapParticle();

    // Child 0 is the character and child 1 the effect, which is placed beside it and not below it.
    ASSERT_EQ(game.ChildCount(), 2u);
    engine::SceneObject& effect = game.GetChild(1);
    EXPECT_EQ(effect.GetTransform().Position(), (engine::Vector3{1.0f, 2.0f, 6.0f}));
    // The effect takes the character's position but not its turn of 45 degrees.
    EXPECT_EQ(effect.GetTransform().Rotation(), engine::Quaternion::Identity());
    // Off the games nothing is flipped.
    EXPECT_EQ(effect.GetComponent<engine::ParticleSystemRenderer>()->Flip(), engine::Vector3::Zero());
    const engine::Ref<engine::SceneObject> alive(effect);
    // These frames together pass the effect's lifetime.
    for (int frame = 0; frame < 9; ++frame)
        m_runtime.Step(FRAME);
    EXPECT_TRUE(alive == nullptr);
}

TEST_F(PimboTest, WithASingleEffectEveryTapTakesTheCommonOne) {
    std::string single(CHARACTER_TEMPLATE);
    // Cuts the two special effects out of the template's list. The text must match the template
    // exactly: if it is not found, replace() throws std::out_of_range.
    single.replace(single.find(", \"Tests/TapSpecialA\", \"Tests/TapSpecialB\""),
                   std::string_view(", \"Tests/TapSpecialA\", \"Tests/TapSpecialB\"").size(), "");
    // Has to be set before NewPimbo(), which builds from the current template.
    m_characterTemplate = ReadCharacter(single);
    engine::SceneObject& game = ActiveScene().CreateObject("Game");
    Pimbo& pimbo = NewPimbo(std::make_shared<OffGamePimboModel>(nullptr), &game);
    m_runtime.Step(FRAME);
    for (int tap = 0; tap < 40; ++tap)
        pimbo.EmitTapParticle();
    // The character and 40 effects; no frame runs between the taps, so none of the effects has
    // gone yet.
    ASSERT_EQ(game.ChildCount(), 41u);
    for (std::size_t child = 1; child < game.ChildCount(); ++child)
        ASSERT_EQ(game.GetChild(child).Name(), "TapCommon(Clone)");
    // The count still returns to 0 on a special draw, even though the effect shown is the common
    // one.
    EXPECT_LE(pimbo.TapCount(), 9);
}

// The game character -----------------------------------------------------------------------------------

class GamePimboTest : public PimboTest {
protected:
    // Answers the model's request for a sound with a new audio source on the speaker object. The
    // source therefore appears only once something plays, and a test can read its settings there.
    GamePimboTest() {
        m_model->PlaySound().Bind(m_view, [this](const std::shared_ptr<const engine::AudioClip>&) {
            return &m_speaker.AddComponent<engine::AudioSource>();
        });
    }
    // A character of the game, started: its stack is initialised.
    Pimbo& GamePimbo() {
        Pimbo& pimbo = NewPimbo(nullptr);
        m_character = m_model->PimboModel(pimbo);
        pimbo.Construct(m_character);
        m_runtime.Step(FRAME);
        return pimbo;
    }

    std::unique_ptr<RecordingTapperModel> m_model{NewModel(90000)};
    engine::Lifetime m_view;
    engine::SceneObject& m_speaker{ActiveScene().CreateObject("Speaker")};
    std::shared_ptr<MainGamePimboModel> m_character;
    Calls m_calls;
};

TEST_F(GamePimboTest, JoinsTheGameAsAHittableCharacterWhoseHitsScore) {
    // Set before the character joins, so that the move to Game at the end can be traced to the
    // accepted hit.
    m_model->GameState().SetValue(MainGameState::WaitingForStart);
    Pimbo& pimbo = GamePimbo();
    EXPECT_EQ(m_model->PimboList().GetList().Count(), 1u);
    EXPECT_EQ(m_model->InteractuablesList()->GetList().Count(), 1u);
    EXPECT_EQ(m_character->PrintBehaviour(), " RegularBehaviour");
    EXPECT_EQ(m_character->Transform(), &pimbo.GetTransform());

    m_character->EnableTap(false);
    // A refused hit returns false and leaves the score alone; after tapping is enabled again the
    // same hit returns true and scores one point.
    EXPECT_FALSE(m_character->OnHit(DamageType::Regular));
    EXPECT_EQ(m_model->Score().Value(), 0);
    m_character->EnableTap(true);
    EXPECT_TRUE(m_character->OnHit(DamageType::Regular));
    EXPECT_EQ(m_model->Score().Value(), 1);
    EXPECT_EQ(m_model->GameState().Value(), MainGameState::Game);
}

TEST_F(GamePimboTest, TheTapSoundPlaysThroughTheGamesPoolAtADrawnVolumeAndPitch) {
    Pimbo& pimbo = GamePimbo();
    pimbo.PlayRegularTapSound();
    const engine::AudioSource* source = m_speaker.GetComponent<engine::AudioSource>();
    // Finding a source at all proves that the sound went through the game's model, since only the
    // bound handler adds one.
    ASSERT_NE(source, nullptr);
    EXPECT_GE(source->Volume(), 0.9f);
    EXPECT_LE(source->Volume(), 1.1f);
    EXPECT_GE(source->Pitch(), 0.9f);
    EXPECT_LE(source->Pitch(), 1.1f);
}

TEST_F(GamePimboTest, TapEffectsTakeTheFlipTheRigAskedForWhenTheCharacterStarted) {
    Pimbo& pimbo = GamePimbo();
    // The expected flip is computed from the same rig that the character uses.
    const engine::Vector3 flip = ParticleFlipper::FlipFor(m_model->ARManager());
    pimbo.EmitTapParticle();
    // Which effect appears is drawn at random, so all three possible names are tried in turn.
    const engine::SceneObject* effect = engine::FindObject("TapCommon(Clone)");
    if (effect == nullptr) effect = engine::FindObject("TapSpecialA(Clone)");
    if (effect == nullptr) effect = engine::FindObject("TapSpecialB(Clone)");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetComponent<engine::ParticleSystemRenderer>()->Flip(), flip);
}

TEST_F(GamePimboTest, DestroyingItTellsEveryBehaviourThenLeavesTheGameOnce) {
    Pimbo& pimbo = GamePimbo();
    int disposals = 0;
    // The stack is already initialised, so OnAdd is logged at once, ahead of the destruction.
    m_character->AddBehaviour(std::make_shared<RecordingBehaviour>(m_calls, "Shield"));
    m_character->OnDisposing().Add([&](MainGamePimboModel&) {
        ++disposals;
        m_calls.push_back("OnDisposing");
    });
    engine::Destroy(pimbo.Object());
    m_runtime.Step(FRAME);
    EXPECT_EQ(disposals, 1);
    // Behaviours hear of the end before the model announces its disposal, so they can still act
    // while the character belongs to the game. By then both of the game's lists must have let go
    // of it.
    EXPECT_EQ(m_calls, (Calls{"Shield.OnAdd", "Shield.OnPimboDestroyed", "OnDisposing"}));
    EXPECT_EQ(m_model->PimboList().GetList().Count(), 0u);
    EXPECT_EQ(m_model->InteractuablesList()->GetList().Count(), 0u);
}

TEST_F(GamePimboTest, ACharacterWithoutAColliderCannotJoinAGame) {
    // This template has the Pimbo component and nothing else. Joining is refused with an exception
    // when the model is made, before Construct() is reached.
    m_characterTemplate = ReadCharacter(R"({"components": [{"type": "Pimbo"}]})");
    Pimbo& bare = NewPimbo(nullptr);
    EXPECT_THROW((void)m_model->PimboModel(bare), std::invalid_argument);
}

} // namespace
} // namespace tapgame::test
