/*
 * Runs the built asset bundles through the real loading path and checks that what comes out
 * behaves like the templates made in code. One test takes the character from its bundle, gives it
 * a game model and plays entrance, tap, reaction and jump by stepping the runtime. The other two
 * load an outfit through the dressing manager, dress a character that has no game, and look at the
 * worn parts. Bundles, the streaming-assets root and the shared generator are global state, which
 * the constructor sets up; the destructor unloads the bundles and resets the root.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/StreamingAssets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Layers.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenSystem.h"
#include "services/assetbundles/AssetBundleManager.h"
#include "support/BuildPaths.h"
#include "tapgame/pimbo/DressingManager.h"
#include "tapgame/pimbo/MainGamePimboModel.h"
#include "tapgame/pimbo/PimboConst.h"
#include "tapgame/pimbo/RegularBehaviour.h"
#include "tests/tapgame/pimbo/PimboTestSupport.h"

namespace tapgame::test {
namespace {

namespace fs = std::filesystem;

// The character and the accessories as the build ships them, in the build's streaming-assets folder.
class ShippedCharacterTest : public PimboFixture {
protected:
    // Fine steps for catching a short jump in progress, which a longer frame could carry straight
    // to its end.
    static constexpr double SHORT_FRAME = 1.0 / 120.0;

    ShippedCharacterTest() {
        engine::StreamingAssets::SetRoot(PIMBO_STREAMING_ASSETS_DIR);
        // Ties the tweens to the runtime, so that stepping it also moves the entrance and the
        // jump. No test here updates a tween engine by hand.
        engine::tween::TweenSystem::Install(m_runtime);
        // The idle and tap machines and the jump draw from the shared generator; a fixed seed keeps each run
        // the same.
        engine::Random::Shared().Seed(7);
    }
    // The manager's storage is emptied first, then the bundles still open, such as one opened
    // straight from memory. Loaded objects are kept because the base fixture still holds the
    // character template at this point and is torn down after this body.
    ~ShippedCharacterTest() override {
        services::AssetBundleManager::BundleStorage().UnloadAll();
        for (const std::shared_ptr<engine::AssetBundle>& bundle : engine::AssetBundle::GetAllLoadedAssetBundles())
            bundle->Unload(engine::UnloadMode::KeepLoadedObjects);
        engine::StreamingAssets::SetRoot({});
    }

    // Reads the whole file in binary mode, as text mode may alter bytes on some platforms. A file
    // that can't be opened yields no bytes, so the caller checks the returned bundle before using
    // it.
    static std::shared_ptr<engine::AssetBundle> OpenShipped(const std::string& a_name) {
        std::ifstream stream(fs::path(PIMBO_STREAMING_ASSETS_DIR) / "AssetBundles" / a_name, std::ios::binary);
        return engine::AssetBundle::LoadFromMemory(
            std::vector<std::uint8_t>(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()));
    }
    // The condition is tested before each step, so one that already holds costs no frame. Reaching
    // the limit is not reported; the caller has to check the condition again.
    void StepUntil(const std::function<bool()>& a_done, int a_limit) {
        for (int frame = 0; frame < a_limit && !a_done(); ++frame)
            m_runtime.Step(FRAME);
    }
    // The shipped accessories of the seed catalogue, one per slot, as the dressing manager loads them.
    PimboOutfit LoadShippedOutfit(DressingManager& a_dressing) {
        // The optional tells an outfit that has not arrived from one that arrived with empty
        // slots.
        std::optional<PimboOutfit> outfit;
        a_dressing.LoadOutfit(backend::StoreItemIdentifier(3, 1, 2), backend::StoreItemIdentifier(3, 2, 1),
                              backend::StoreItemIdentifier(3, 3, 1),
                              [&outfit](const PimboOutfit& a_outfit) { outfit = a_outfit; });
        // The frames let the load finish if it does not do so within the call.
        StepUntil([&] { return outfit.has_value(); }, 100);
        EXPECT_TRUE(outfit.has_value()) << "the outfit arrives";
        // A function that returns a value can't use ASSERT, so on a timeout it hands back an empty
        // outfit and leaves it to the calling test to stop.
        return outfit.value_or(PimboOutfit{});
    }
};

TEST_F(ShippedCharacterTest, TheCharacterEntersReactsToATapAndJumpsWhenTheReactionEnds) {
    const std::shared_ptr<engine::AssetBundle> bundle = OpenShipped(std::string(PimboConst::CHARACTER_BUNDLE));
    ASSERT_NE(bundle, nullptr);
    // NewPimbo instantiates whatever this member holds, so replacing the template made in code is
    // enough to put the shipped character in the scene.
    m_characterTemplate = bundle->LoadAsset<engine::Template>(PimboConst::CHARACTER_ASSET);
    ASSERT_NE(m_characterTemplate, nullptr);

    const std::unique_ptr<RecordingTapperModel> game = NewModel(90000);
    game->GameState().SetValue(MainGameState::WaitingForStart);
    // Made without a model because the game builds the model from the character itself; Construct
    // joins the two afterwards, before the first frame.
    Pimbo& pimbo = NewPimbo(nullptr);
    ASSERT_NE(pimbo.Collider(), nullptr);
    EXPECT_EQ(pimbo.Object().Layer(), engine::Layers::INTERACTUABLE) << "taps find it";
    const std::shared_ptr<MainGamePimboModel> character = game->PimboModel(pimbo);
    pimbo.Construct(character);
    m_runtime.Step(FRAME);
    ASSERT_NE(pimbo.Animator()->Controller(), nullptr);
    // Either idle clip is right, since the idle machine draws which one to play.
    EXPECT_TRUE(pimbo.Animator()->GetCurrentAnimatorStateInfo(0).IsName("pimbo_idle_0") ||
                pimbo.Animator()->GetCurrentAnimatorStateInfo(0).IsName("pimbo_idle_1"));
    // A cast to a reference throws if the front behaviour is of another type, which ends the test
    // here.
    const auto& regular = dynamic_cast<const RegularBehaviour&>(*character->BehaviourManager().Behaviours().front());
    StepUntil([&] { return !regular.Movement().IsActive(); }, 20);
    ASSERT_FALSE(regular.Movement().IsActive()) << "the entrance is over";

    ASSERT_TRUE(character->OnHit(DamageType::Regular));
    EXPECT_EQ(game->Score().Value(), 1);
    EXPECT_TRUE(regular.MovePending());
    // The tap machine's reaction ends on its own and starts the jump; short frames, so that a short jump is
    // still under way when it is looked at.
    for (int frame = 0; frame < 600 && regular.MovePending(); ++frame)
        m_runtime.Step(SHORT_FRAME);
    // The loop above gives up after 600 short frames, which is 5 seconds. A reaction that never
    // ended would show here as a jump that isn't playing.
    EXPECT_TRUE(regular.Movement().IsPlaying());
    EXPECT_EQ(pimbo.AnimatorManager().CurrentAnimation(), PimboAnimation::Idle);

    pimbo.AnimatorManager().Zombie("damage");
    // The animator needs a frame to take up the requested state before its name can be read.
    m_runtime.Step(FRAME);
    EXPECT_TRUE(pimbo.Animator()->GetCurrentAnimatorStateInfo(0).IsName("pimbo_zombie@damage"));
}

TEST_F(ShippedCharacterTest, EveryShippedAccessoryCarriesItsSlotsPartAndDressesIt) {
    DressingManager dressing(std::make_unique<services::AssetBundleManager>(), std::nullopt);
    const PimboOutfit outfit = LoadShippedOutfit(dressing);
    ASSERT_TRUE(outfit.Top());
    ASSERT_TRUE(outfit.Bottom());
    ASSERT_TRUE(outfit.Pet());

    Pimbo& pimbo = NewPimbo(std::make_shared<OffGamePimboModel>(&dressing));
    m_runtime.Step(FRAME);
    pimbo.DressUp(outfit);
    ASSERT_NE(pimbo.ActualTop(), nullptr);
    ASSERT_NE(pimbo.ActualBottom(), nullptr);
    ASSERT_NE(pimbo.ActualPet(), nullptr);
    // The hat type and the defense types are data stored in the shipped accessories; nothing in
    // this test sets them.
    EXPECT_EQ(pimbo.ActualTop()->HatType(), OutfitTop::Type::Hat);
    EXPECT_EQ(pimbo.ActualTop()->GetDefenseType(), DefenseType::CompoundShield);
    EXPECT_EQ(pimbo.ActualBottom()->GetDefenseType(), DefenseType::SpeedUp);
    EXPECT_EQ(pimbo.ActualPet()->GetDefenseType(), DefenseType::Bite);
    // Compares addresses, so the pet must hang from this very character's anchor and not from
    // another object of the same name.
    EXPECT_EQ(&pimbo.ActualPet()->Object().GetTransform().Parent()->Object(), &pimbo.PetAnchor()->Object());
}

TEST_F(ShippedCharacterTest, TheWornTopBringsTheTopSlotsOwnMaterialSoundAndAnimator) {
    DressingManager dressing(std::make_unique<services::AssetBundleManager>(), std::nullopt);
    const PimboOutfit outfit = LoadShippedOutfit(dressing);
    Pimbo& pimbo = NewPimbo(std::make_shared<OffGamePimboModel>(&dressing));
    m_runtime.Step(FRAME);
    pimbo.DressUpAdditive(outfit);
    ASSERT_NE(pimbo.ActualTop(), nullptr);

    engine::SceneObject& worn = pimbo.ActualTop()->Object();
    // The name ties the worn object to the identifier asked for: (3, 2, 1) gives sa_c3_s2_i1, and
    // the suffix marks an instance of the template.
    EXPECT_EQ(worn.Name(), "sa_c3_s2_i1(Clone)");
    ASSERT_NE(worn.GetComponent<engine::SphereCollider>(), nullptr);
    EXPECT_FLOAT_EQ(worn.GetComponent<engine::SphereCollider>()->Radius(), 0.25f);
    // The brim is a child with a collider of its own, so this also shows that the accessory's
    // hierarchy came through, not just its root.
    ASSERT_NE(worn.Find("Brim"), nullptr);
    EXPECT_NE(worn.Find("Brim")->GetComponent<engine::BoxCollider>(), nullptr);
    const std::shared_ptr<engine::Material> material = worn.GetComponent<engine::Renderer>()->GetSharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetMainColor(), engine::Color(1.0f, 0.8f, 0.2f, 1.0f));
    const engine::AudioSource* source = worn.GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    // A component can be present while the asset it refers to is not, so the clip here and the
    // controller below are checked apart from their owners.
    ASSERT_NE(source->Clip(), nullptr);
    EXPECT_EQ(source->Clip()->name, "top_pop");
    const engine::Animator* animator = worn.GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->Controller(), nullptr);
    EXPECT_EQ(animator->Controller()->Name(), "top_controller");
}

} // namespace
} // namespace tapgame::test
