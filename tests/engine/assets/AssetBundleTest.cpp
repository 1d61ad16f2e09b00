/*
 * Follows asset bundles from opening to unloading: a named file is read over frames or a byte
 * block is opened at once, typed assets are decoded when asked for, and unloading closes the
 * bundle while assets already taken stay usable. Most bundles are built in the test itself, and a
 * log capture shows which failures are reported and which stay quiet. A bundle's name is taken
 * while somebody holds the open bundle, which is why many tests keep the returned pointer in a
 * variable. The last fixture reaches bundle templates through resource paths instead.
 */
#include "engine/assets/AssetBundle.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateError.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/assets/BundleTestSupport.h"
#include "tests/support/BuildPaths.h"

namespace engine {
namespace {

using test::Bytes;

class AssetBundleTest : public test::BundleFixture {};

// A component to run routines on.
class BundleWaiter : public CopyableComponent<BundleWaiter> {
public:
    // The operation is taken by value because a coroutine keeps its own copy of such a parameter,
    // whereas a reference could dangle once the routine is suspended. The frame number is noted on
    // resumption, for comparison with the frame in which the operation completed.
    Routine WaitFor(std::shared_ptr<const IAsyncOperation> a_operation) {
        co_await wait::For(std::move(a_operation));
        m_resumedInFrame = Time::FrameCount();
    }

    // Stays at -1 until the routine resumes, so a routine that never got that far cannot match the
    // current frame.
    std::int64_t m_resumedInFrame{-1};
};

TEST_F(AssetBundleTest, OpensABundleFileOverFramesAsItIsRead) {
    const std::vector<std::uint8_t> file = test::HatBundle("sb_c3_s2").Build();
    WriteBundle("sb_c3_s2", file);
    // A budget smaller than the file makes the open take several frames, so that progress can be
    // watched in between.
    AssetBundleSystem::Install(m_runtime).SetReadBytesPerFrame(256);

    const auto request = AssetBundle::LoadFromStreamingAssetsAsync("sb_c3_s2");
    EXPECT_FALSE(request->IsDone()) << "nothing is read inside the call";
    EXPECT_EQ(request->Progress(), 0.0f);
    float progress = 0.0f;
    int frames = 0;
    // The limit of 100 frames turns a request that never completes into a failed test instead of
    // an endless loop.
    while (!request->IsDone() && frames < 100) {
        m_runtime.Step();
        ++frames;
        // Progress has to grow strictly in each frame, the last one included, where it reaches 1.
        EXPECT_GT(request->Progress(), progress);
        progress = request->Progress();
    }
    // This is the file size divided by 256, rounded up: 512 bytes give 767 / 256 = 2 frames, and
    // 513 give 768 / 256 = 3. Completing the open must not cost a frame of its own.
    EXPECT_EQ(frames, static_cast<int>((file.size() + 255) / 256));
    EXPECT_EQ(request->Progress(), 1.0f);
    ASSERT_NE(request->Bundle(), nullptr) << request->Error();
    EXPECT_TRUE(request->Error().empty());
    EXPECT_EQ(request->Bundle()->Name(), "sb_c3_s2");
    EXPECT_EQ(request->Bundle()->GetAllAssetNames(), (std::vector<std::string>{"Hat", "Swatch", "HatMaterial"}));
    // The request still holds the bundle, and that keeps it findable by name.
    EXPECT_EQ(AssetBundle::GetLoaded("sb_c3_s2"), request->Bundle());
}

TEST_F(AssetBundleTest, ResumesARoutineWaitingForTheOpenInTheFrameItCompletes) {
    WriteBundle("sb_c3_s2", test::HatBundle("sb_c3_s2").Build());
    AssetBundleSystem::Install(m_runtime).SetReadBytesPerFrame(512);
    BundleWaiter& waiter = ActiveScene().CreateObject("Waiter").AddComponent<BundleWaiter>();
    const auto request = AssetBundle::LoadFromStreamingAssetsAsync("sb_c3_s2");
    waiter.StartRoutine(waiter.WaitFor(request));

    StepUntilDone(*request);
    // Stepping ends with the frame that completes the request, so a routine resumed one frame
    // later would still show -1 here.
    EXPECT_EQ(waiter.m_resumedInFrame, Time::FrameCount());
}

TEST_F(AssetBundleTest, AnswersNothingForAMissingFileAndSaysWhy) {
    const LogCapture capture;
    const auto request = AssetBundle::LoadFromStreamingAssetsAsync("sb_c9_s9");
    // One step is enough, as the missing file is found out in the first frame.
    EXPECT_EQ(StepUntilDone(*request), 1);
    EXPECT_EQ(request->Bundle(), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Asset bundle \"sb_c9_s9\" was not loaded: there is no bundle file"));
    // The caller gets the same text that went to the log, so it can pass the reason on without
    // composing its own.
    EXPECT_EQ(request->Error(), capture.Entries().back().m_text);
}

TEST_F(AssetBundleTest, AnswersNothingWhileNoStreamingAssetsFolderIsSet) {
    StreamingAssets::SetRoot({});
    const LogCapture capture;
    const auto request = AssetBundle::LoadFromStreamingAssetsAsync("sb_c3_s2");
    // No step has run: without a folder the request is complete when the call returns, unlike that
    // for a missing file, which takes a frame.
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Bundle(), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "no streaming-assets folder is set"));
}

// One row of the refusal table. The label names the test case and also marks the Absolute row,
// whose name can be made up only at run time.
struct RefusedName {
    std::string m_label;
    std::string m_name;
};

// GoogleTest finds this overload by the type's namespace and prints the label in place of the
// object's raw bytes.
void PrintTo(const RefusedName& a_case, std::ostream* a_out) {
    *a_out << a_case.m_label;
}

class BundleNameRefusalTest : public test::BundleFixture, public testing::WithParamInterface<RefusedName> {};

// A real bundle lies where each name would lead, so only the refusal keeps it from being opened.
TEST_P(BundleNameRefusalTest, RefusesANameThatIsNotAPlainFileNameAtOnce) {
    // The inner folder has to exist before the bundle is written into it, since opening an output
    // file does not create folders.
    std::filesystem::create_directories(m_folder.Path() / "AssetBundles/Inner");
    const std::vector<std::uint8_t> escape = test::HatBundle("escape").Build();
    // This copy lies outside the bundle folder, where "../escape" and the absolute path lead. The
    // copy written next is the one that the names with "Inner" lead to.
    std::ofstream(m_folder.Path() / "escape", std::ios::binary)
        .write(reinterpret_cast<const char*>(escape.data()), static_cast<std::streamsize>(escape.size()));
    WriteBundle("Inner/escape", escape);
    // The absolute path depends on the temporary folder, so it is built here. The label decides
    // rather than an empty name, because the Empty row needs its empty name passed on as it is.
    const std::string name =
        GetParam().m_label == "Absolute" ? (m_folder.Path() / "escape").string() : GetParam().m_name;

    const LogCapture capture;
    const auto request = AssetBundle::LoadFromStreamingAssetsAsync(name);
    EXPECT_TRUE(request->IsDone()) << "refused in the call, before any reading";
    EXPECT_EQ(request->Bundle(), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "a bundle name is a plain file name"));
    // The NewLine row carries a line break in the name. Written out unchanged, it would put
    // "error: forged" on a line of its own, where it reads like a separate log entry.
    for (const LogEntry& entry : capture.Entries())
        EXPECT_EQ(entry.m_text.find('\n'), std::string::npos) << "one line per entry";
    // A step gives a wrongly queued job the chance to run, so the checks below would notice a
    // bundle opened later as well as one opened in the call.
    m_runtime.Step();
    EXPECT_EQ(AssetBundle::GetLoaded("escape"), nullptr);
    EXPECT_EQ(AssetBundleSystem::Install(m_runtime).PendingCount(), 0u);
}

// Test names come from the labels because GoogleTest accepts only letters, digits and underscores
// there, which rules out names with dots and slashes.
INSTANTIATE_TEST_SUITE_P(Table, BundleNameRefusalTest,
                         testing::Values(RefusedName{"ParentFolder", "../escape"},
                                         RefusedName{"SubFolder", "Inner/escape"},
                                         RefusedName{"DotSlash", "./Inner/escape"},
                                         RefusedName{"Backslash", "Inner\\escape"}, RefusedName{"DotDot", ".."},
                                         RefusedName{"Dot", "."}, RefusedName{"Empty", ""},
                                         RefusedName{"NewLine", "escape\nerror: forged"}, RefusedName{"Absolute", ""}),
                         [](const auto& a_info) { return a_info.param.m_label; });

TEST_F(AssetBundleTest, RefusesADamagedFileWithoutCrashing) {
    const std::vector<std::uint8_t> file = test::HatBundle("sb_c3_s2").Build();
    // Cutting 10 bytes off the end leaves the beginning intact, so the damage shows only when the
    // contents are checked against the actual size.
    WriteBundle("sb_c3_s2", std::vector<std::uint8_t>(file.begin(), file.end() - 10));
    const LogCapture capture;
    const auto request = AssetBundle::LoadFromStreamingAssetsAsync("sb_c3_s2");
    StepUntilDone(*request);
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Bundle(), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error,
                                 "Asset bundle \"sb_c3_s2\" was not loaded: the file is not a readable bundle"));
}

TEST_F(AssetBundleTest, RefusesAFileWhoseManifestNamesAnotherBundle) {
    // The file name says sb_c3_s3 while the contents were built as sb_c3_s2. The two must agree,
    // or the bundle would be registered under a name nobody asked for.
    WriteBundle("sb_c3_s3", test::HatBundle("sb_c3_s2").Build());
    const LogCapture capture;
    EXPECT_EQ(Open("sb_c3_s3"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "its manifest names the bundle \"sb_c3_s2\""));
}

TEST_F(AssetBundleTest, RefusesToOpenALoadedBundleAgainUntilItIsUnloaded) {
    WriteBundle("sb_c3_s2", test::HatBundle("sb_c3_s2").Build());
    // Holding this pointer keeps the name taken. If the result were dropped, the second open would
    // succeed.
    const std::shared_ptr<AssetBundle> first = Open("sb_c3_s2");
    ASSERT_NE(first, nullptr);
    {
        const LogCapture capture;
        EXPECT_EQ(Open("sb_c3_s2"), nullptr);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "the bundle \"sb_c3_s2\" is already loaded"));
        // The rule goes by the bundle's name and not by its source, so bytes from memory are
        // refused just like the file.
        EXPECT_EQ(AssetBundle::LoadFromMemory(test::HatBundle("sb_c3_s2").Build()), nullptr);
    }
    // Unloading frees the name at once, although the pointer still holds the closed bundle object.
    // The next open therefore makes a new object instead of reviving this one.
    first->Unload(UnloadMode::KeepLoadedObjects);
    const std::shared_ptr<AssetBundle> again = Open("sb_c3_s2");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first);
}

TEST_F(AssetBundleTest, RefusesTheSecondOfTwoOpensOfOneBundleInFlight) {
    WriteBundle("sb_c3_s2", test::HatBundle("sb_c3_s2").Build());
    const LogCapture capture;
    const auto first = AssetBundle::LoadFromStreamingAssetsAsync("sb_c3_s2");
    // Neither bundle is open yet when the calls are made, so both requests start and the clash is
    // settled when they complete. The first one asked for gets the bundle.
    const auto second = AssetBundle::LoadFromStreamingAssetsAsync("sb_c3_s2");
    StepUntilDone(*second);
    ASSERT_TRUE(first->IsDone());
    EXPECT_NE(first->Bundle(), nullptr);
    EXPECT_EQ(second->Bundle(), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "is already loaded"));
}

TEST_F(AssetBundleTest, FreesTheNameOfABundleNobodyHolds) {
    WriteBundle("sb_c3_s2", test::HatBundle("sb_c3_s2").Build());
    // The returned pointer is a temporary that is gone at the end of this statement, and the
    // bundle closes with it. The lookup by name does not keep a bundle alive.
    EXPECT_NE(Open("sb_c3_s2"), nullptr);
    EXPECT_EQ(AssetBundle::GetLoaded("sb_c3_s2"), nullptr) << "the last holder let go";
    EXPECT_NE(Open("sb_c3_s2"), nullptr);
}

TEST_F(AssetBundleTest, InstantiatesATemplateWithItsComponentsAndTheBundlesOwnAssets) {
    const std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromMemory(test::HatBundle("sb_c3_s2").Build());
    ASSERT_NE(bundle, nullptr);
    const std::shared_ptr<const Template> hat = bundle->LoadAsset<Template>("Hat");
    ASSERT_NE(hat, nullptr);
    // A bundled template's path is the bundle name, a slash and the asset name, so equally named
    // assets of two bundles stay distinct.
    EXPECT_EQ(hat->Path(), "sb_c3_s2/Hat");

    SceneObject& copy = Instantiate(*hat);
    EXPECT_EQ(copy.Name(), "Hat(Clone)");
    const SphereCollider* collider = copy.GetComponent<SphereCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FLOAT_EQ(collider->Radius(), 0.25f);
    EXPECT_TRUE(collider->IsTrigger());
    const SceneObject* brim = copy.Find("Brim");
    ASSERT_NE(brim, nullptr);
    ASSERT_NE(brim->GetComponent<BoxCollider>(), nullptr);
    EXPECT_EQ(brim->GetComponent<BoxCollider>()->Size(), (Vector3{0.6f, 0.05f, 0.6f}));

    Renderer* renderer = copy.GetComponent<Renderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->LocalBounds().Size(), (Vector3{0.5f, 0.5f, 0.5f}));
    const std::shared_ptr<Material> material = renderer->GetSharedMaterial();
    ASSERT_NE(material, nullptr);
    // This compares pointers, not contents: the material on the instantiated renderer is the very
    // object the bundle hands out.
    EXPECT_EQ(material, bundle->LoadAsset<Material>("HatMaterial")) << "the template shares the bundle's material";
    EXPECT_EQ(material->Name(), "HatMaterial");
    EXPECT_EQ(material->ShaderName(), "Standard");
    EXPECT_EQ(material->GetMainColor(), Color(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(material->GetFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(material->MainTexture(), bundle->LoadAsset<Texture2D>("Swatch"));
    EXPECT_EQ(material->MainTextureOffset(), (Vector2{0.5f, 0.0f}));
    EXPECT_EQ(material->GetTextureScale("_MainTex"), (Vector2{2.0f, 2.0f}));
    // Asking for the renderer's own material yields an instance with its own name, so changes made
    // through it stay off the material that other copies share.
    EXPECT_EQ(renderer->GetMaterial()->Name(), "HatMaterial (Instance)") << "the copy changes its own material";
}

TEST_F(AssetBundleTest, InstantiatesASpriteRendererAndMaskOverTheBundlesOwnSprite) {
    BundleWriter writer = test::HatBundle("sb_c3_s2");
    // Both components name Swatch, which the bundle stores as a texture with sprite settings. The
    // type of the field decides that it is loaded as a sprite.
    writer.Add("Badge", AssetKind::Template, Bytes(R"({"components": [
        {"type": "SpriteRenderer", "fields": {"m_sprite": "Swatch", "m_flipX": true, "m_sortingOrder": 2}},
        {"type": "SpriteMask", "fields": {"m_sprite": "Swatch", "m_isCustomRangeActive": true, "m_frontSortingOrder": 2}}]})"));
    const std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromMemory(writer.Build());
    ASSERT_NE(bundle, nullptr);
    const std::shared_ptr<const Template> badge = bundle->LoadAsset<Template>("Badge");
    ASSERT_NE(badge, nullptr);

    SceneObject& copy = Instantiate(*badge);
    const SpriteRenderer* renderer = copy.GetComponent<SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->GetSprite(), bundle->LoadAsset<Sprite>("Swatch"));
    EXPECT_TRUE(renderer->FlipX());
    EXPECT_EQ(renderer->SortingOrder(), 2);
    // Swatch: 4 × 2 pixels at 4 per unit with the pivot at the bottom middle, so 1 × 0.5 units above it.
    EXPECT_EQ(renderer->GetBounds().center, (Vector3{0.0f, 0.25f, 0.0f}));
    EXPECT_EQ(renderer->GetBounds().Size(), (Vector3{1.0f, 0.5f, 0.0f}));
    const SpriteMask* mask = copy.GetComponent<SpriteMask>();
    ASSERT_NE(mask, nullptr);
    // Two components that name the same asset get one sprite object, not two equal ones.
    EXPECT_EQ(mask->GetSprite(), renderer->GetSprite());
    EXPECT_TRUE(mask->IsCustomRangeActive());
    EXPECT_EQ(mask->FrontSortingOrder(), 2);
}

TEST_F(AssetBundleTest, LoadsATextureAsATextureAndAsASpriteOverTheSamePixels) {
    const std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromMemory(test::HatBundle("sb_c3_s2").Build());
    const std::shared_ptr<Texture2D> texture = bundle->LoadAsset<Texture2D>("Swatch");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_EQ(texture->Height(), 4);
    EXPECT_EQ(texture->GetPixels32()[0], (Color32{255, 255, 255, 128})) << "the bottom row is the file's last";
    // Pixels run row by row from the bottom, four to a row, so index 12 = 3 × 4 is the first pixel
    // of the top row.
    EXPECT_EQ(texture->GetPixels32()[12], (Color32{255, 0, 0, 255}));

    const std::shared_ptr<Sprite> sprite = bundle->LoadAsset<Sprite>("Swatch");
    ASSERT_NE(sprite, nullptr);
    // The sprite refers to the texture loaded above instead of decoding the picture a second time.
    EXPECT_EQ(sprite->Texture(), texture);
    EXPECT_EQ(sprite->Name(), "Swatch");
    EXPECT_EQ(sprite->GetRect(), Rect(0, 0, 4, 2));
    // The sprite is 4 × 2 pixels, so a normalised pivot of 0.5 across and 0 up becomes 0.5 × 4 = 2
    // and 0 × 2 = 0.
    EXPECT_EQ(sprite->Pivot(), (Vector2{2.0f, 0.0f})) << "given normalised, read in pixels";
    EXPECT_FLOAT_EQ(sprite->PixelsPerUnit(), 4.0f);
}

TEST_F(AssetBundleTest, LoadsClipsByNameAndLengthAndControllersAsData) {
    BundleWriter writer("ab_c3_s2_i15");
    // The payload holds no name, so the name in the clip below can come only from the key it was
    // added under.
    writer.Add("Bazooka1", AssetKind::AudioClip, Bytes(R"({"length": 1.5, "frequency": 22050, "channels": 1})"));
    writer.Add(
        "Teeth", AssetKind::AnimatorController,
        Bytes(R"({"name": "Teeth", "layers": [{"name": "Base", "states": [{"name": "Bite", "length": 0.5}]}]})"));
    const std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromMemory(writer.Build());
    const std::shared_ptr<const AudioClip> clip = bundle->LoadAsset<AudioClip>("Bazooka1");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(*clip, (AudioClip{"Bazooka1", 1.5f, 22050, 1})) << "a clip is named after its asset";
    const std::shared_ptr<const AnimatorController> teeth = bundle->LoadAsset<AnimatorController>("Teeth");
    ASSERT_NE(teeth, nullptr);
    EXPECT_EQ(teeth->Name(), "Teeth");
    EXPECT_EQ(teeth->FindLayer("Base"), 0);
    // An existing name asked for as the wrong type gives null, the same answer as for a missing
    // name.
    EXPECT_EQ(bundle->LoadAsset<AudioClip>("Teeth"), nullptr);
}

TEST_F(AssetBundleTest, AnswersTheSameAssetEachTimeItIsAskedFor) {
    const std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromMemory(test::HatBundle("sb_c3_s2").Build());
    // Both results are alive until the comparison is done, so equal pointers mean one object and
    // not an address used twice.
    EXPECT_EQ(bundle->LoadAsset<Template>("Hat"), bundle->LoadAsset<Template>("Hat"));
    EXPECT_EQ(bundle->LoadAsset<Sprite>("Swatch"), bundle->LoadAsset<Sprite>("Swatch"));
}

TEST_F(AssetBundleTest, AnswersNothingQuietlyForAMissingAssetOrOneOfAnotherKind) {
    const std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromMemory(test::HatBundle("sb_c3_s2").Build());
    const LogCapture capture;
    EXPECT_TRUE(bundle->Contains("Hat"));
    EXPECT_FALSE(bundle->Contains("Scarf"));
    EXPECT_EQ(bundle->LoadAsset<Template>("Scarf"), nullptr);
    EXPECT_EQ(bundle->LoadAsset<Sprite>("Hat"), nullptr);
    // A texture can be loaded as a texture or a sprite but not as a material. A mismatch of kinds
    // counts as a miss, not as damage, and so leaves no log entry.
    EXPECT_EQ(bundle->LoadAsset<Material>("Swatch"), nullptr);
    EXPECT_TRUE(capture.Entries().empty()) << "the caller reports a miss in its own words";
}

TEST_F(AssetBundleTest, LoadsAnAssetInTheNextFrameAndAnswersNothingForAMissingOne) {
    const std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromMemory(test::HatBundle("sb_c3_s2").Build());
    const auto hat = bundle->LoadAssetAsync<Template>("Hat");
    const auto scarf = bundle->LoadAssetAsync<Sprite>("Scarf");
    BundleWaiter& waiter = ActiveScene().CreateObject("Waiter").AddComponent<BundleWaiter>();
    waiter.StartRoutine(waiter.WaitFor(hat));
    // Even with the bundle already open, the asset is not delivered inside the call. Callers can
    // rely on having a frame to start waiting.
    EXPECT_FALSE(hat->IsDone());
    EXPECT_EQ(hat->Progress(), 0.0f);

    m_runtime.Step();
    ASSERT_TRUE(hat->IsDone());
    EXPECT_EQ(hat->AssetName(), "Hat");
    EXPECT_EQ(hat->Asset(), bundle->LoadAsset<Template>("Hat"));
    EXPECT_EQ(hat->Progress(), 1.0f);
    EXPECT_EQ(waiter.m_resumedInFrame, Time::FrameCount());
    // A missing asset completes its request too, so a waiting routine is not left hanging. Done
    // therefore does not mean found, and the caller has to check the asset for null.
    ASSERT_TRUE(scarf->IsDone());
    EXPECT_EQ(scarf->Asset(), nullptr);
}

TEST_F(AssetBundleTest, ReadsATemplateThatHoldsACopyOfAnotherOfTheSameBundle) {
    BundleWriter writer("sb_c3_s2");
    // Pet is added before the Collar it refers to. The order in the bundle does not matter, as the
    // reference is resolved when Pet is loaded.
    writer.Add("Pet", AssetKind::Template, Bytes(R"({"children": [{"template": "Collar", "name": "Neck"}]})"));
    writer.Add("Collar", AssetKind::Template,
               Bytes(R"({"components": [{"type": "SphereCollider", "fields": {"m_radius": 2}}]})"));
    const std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromMemory(writer.Build());
    const std::shared_ptr<const Template> pet = bundle->LoadAsset<Template>("Pet");
    ASSERT_NE(pet, nullptr);
    // The child goes by the name given in the reference, not by the name of the template it was
    // copied from.
    const SceneObject* neck = pet->Root().Find("Neck");
    ASSERT_NE(neck, nullptr);
    ASSERT_NE(neck->GetComponent<SphereCollider>(), nullptr);
    EXPECT_FLOAT_EQ(neck->GetComponent<SphereCollider>()->Radius(), 2.0f);
}

// Kept apart from AssetKind because one stored texture can be asked for as a texture or as a
// sprite, and the two fail for different reasons.
enum class LoadAs { Template, Texture, Sprite, Material, AudioClip, AnimatorController };

// One damaged payload: the kind it is stored as, its bytes, optional sprite settings, the type it
// is asked for as, and a piece of the log text that belongs to this particular failure.
struct PayloadCase {
    std::string m_name;
    AssetKind m_kind;
    std::vector<std::uint8_t> m_payload;
    std::optional<SpriteSettings> m_sprite;
    LoadAs m_loadAs;
    std::string m_reason;
};

void PrintTo(const PayloadCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class BundlePayloadDamageTest : public test::BundleFixture, public testing::WithParamInterface<PayloadCase> {};

TEST_P(BundlePayloadDamageTest, AnswersNothingAndNamesTheBundleAndTheAsset) {
    const PayloadCase& row = GetParam();
    BundleWriter writer("sb_c3_s2");
    // A sound asset lies beside the broken one, to be loaded after the failure.
    writer.Add("Swatch", AssetKind::Texture, test::StripesPng());
    writer.Add("Broken", row.m_kind, row.m_payload, row.m_sprite);
    const std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromMemory(writer.Build());
    // The bundle opens in spite of the broken payload, because payloads are decoded when an asset
    // is asked for and not on opening.
    ASSERT_NE(bundle, nullptr);

    const LogCapture capture;
    // Starts as true so that a LoadAs value without a case in the switch fails the test instead of
    // passing unnoticed.
    bool answered = true;
    // The asset type is a template argument fixed at compile time, so the row's run-time value has
    // to be mapped to a call by hand.
    switch (row.m_loadAs) {
    case LoadAs::Template:
        answered = bundle->LoadAsset<Template>("Broken") != nullptr;
        break;
    case LoadAs::Texture:
        answered = bundle->LoadAsset<Texture2D>("Broken") != nullptr;
        break;
    case LoadAs::Sprite:
        answered = bundle->LoadAsset<Sprite>("Broken") != nullptr;
        break;
    case LoadAs::Material:
        answered = bundle->LoadAsset<Material>("Broken") != nullptr;
        break;
    case LoadAs::AudioClip:
        answered = bundle->LoadAsset<AudioClip>("Broken") != nullptr;
        break;
    case LoadAs::AnimatorController:
        answered = bundle->LoadAsset<AnimatorController>("Broken") != nullptr;
        break;
    }
    EXPECT_FALSE(answered);
    ASSERT_FALSE(capture.Entries().empty());
    // The last entry is the one examined, which leaves room for a nested failure to be logged
    // before it.
    const LogEntry& last = capture.Entries().back();
    EXPECT_EQ(last.m_level, LogLevel::Error);
    // The word for the asset's kind stands between this piece and the next and differs from row to
    // row, so the message is checked in two parts.
    EXPECT_NE(last.m_text.find("Asset bundle \"sb_c3_s2\": the "), std::string::npos) << last.m_text;
    EXPECT_NE(last.m_text.find("\"Broken\" cannot be loaded"), std::string::npos) << last.m_text;
    EXPECT_NE(last.m_text.find(row.m_reason), std::string::npos) << last.m_text;
    // Unlike a damaged file, which is refused whole, a damaged asset costs only itself.
    EXPECT_TRUE(bundle->IsLoaded()) << "one bad asset leaves the bundle usable";
    EXPECT_NE(bundle->LoadAsset<Texture2D>("Swatch"), nullptr);
}

// Half the file still begins with the PNG signature. It therefore passes as a PNG and fails later,
// while being decoded, which is a different error from that for bytes of another format.
std::vector<std::uint8_t> TruncatedPng() {
    std::vector<std::uint8_t> png = test::StripesPng();
    png.resize(png.size() / 2);
    return png;
}

// The payload is stored under the name Broken, so the template whose child is Broken holds itself
// and has to be caught before it recurses without end. The sprite row asks for Rect(2, 2, 4, 4) in
// a 4 × 4 picture, and 2 + 4 = 6 reaches past the edge. SpriteOfABadPicture and TextureNotPng
// share the same bytes but are asked for as different types, so their messages differ.
INSTANTIATE_TEST_SUITE_P(
    Table, BundlePayloadDamageTest,
    testing::Values(
        PayloadCase{
            "TemplateNotJson", AssetKind::Template, Bytes("{\"components\": ["), {}, LoadAs::Template, "invalid JSON"},
        PayloadCase{"TemplateUnknownComponent",
                    AssetKind::Template,
                    Bytes(R"({"components": [{"type": "Jetpack"}]})"),
                    {},
                    LoadAs::Template,
                    "unknown component \"Jetpack\""},
        PayloadCase{"TemplateUnknownMaterial",
                    AssetKind::Template,
                    Bytes(R"({"components": [{"type": "Renderer", "fields": {"m_materials": ["Velvet"]}}]})"),
                    {},
                    LoadAs::Template,
                    "no engine::Material asset at \"Velvet\""},
        PayloadCase{"TemplateHoldingItself",
                    AssetKind::Template,
                    Bytes(R"({"children": [{"template": "Broken"}]})"),
                    {},
                    LoadAs::Template,
                    "which needs it in turn"},
        PayloadCase{"TextureNotPng", AssetKind::Texture, Bytes("GIF89a"), {}, LoadAs::Texture, "not a PNG"},
        PayloadCase{
            "TextureCutShort", AssetKind::Texture, TruncatedPng(), {}, LoadAs::Texture, "its PNG cannot be read"},
        PayloadCase{"SpriteOfABadPicture",
                    AssetKind::Texture,
                    Bytes("GIF89a"),
                    {},
                    LoadAs::Sprite,
                    "its picture cannot be read"},
        PayloadCase{"SpriteOutsideItsPicture", AssetKind::Texture, test::StripesPng(), SpriteSettings{Rect(2, 2, 4, 4)},
                    LoadAs::Sprite, "must lie inside the texture"},
        PayloadCase{"MaterialWithoutShader",
                    AssetKind::Material,
                    Bytes(R"({"properties": {}})"),
                    {},
                    LoadAs::Material,
                    "has no \"shader\""},
        PayloadCase{"MaterialUnknownTexture",
                    AssetKind::Material,
                    Bytes(R"({"shader": "Standard", "properties": {"_MainTex": {"texture": "Velvet"}}})"),
                    {},
                    LoadAs::Material,
                    "names the texture \"Velvet\""},
        PayloadCase{"MaterialPropertyOfTwoKinds",
                    AssetKind::Material,
                    Bytes(R"({"shader": "Standard", "properties": {"_Color": {"float": 1, "color": [1, 1, 1, 1]}}})"),
                    {},
                    LoadAs::Material,
                    "needs exactly one of"},
        PayloadCase{"ClipNegativeLength",
                    AssetKind::AudioClip,
                    Bytes(R"({"length": -1})"),
                    {},
                    LoadAs::AudioClip,
                    "not negative"},
        PayloadCase{"ClipWithoutChannels",
                    AssetKind::AudioClip,
                    Bytes(R"({"length": 1, "channels": 0})"),
                    {},
                    LoadAs::AudioClip,
                    "channel count must be positive"},
        PayloadCase{"ClipUnknownKey",
                    AssetKind::AudioClip,
                    Bytes(R"({"length": 1, "volume": 2})"),
                    {},
                    LoadAs::AudioClip,
                    "unknown key \"volume\""},
        PayloadCase{
            "ControllerWithUnknownDestination",
            AssetKind::AnimatorController,
            Bytes(
                R"({"name": "Pet", "layers": [{"name": "Base", "states": [{"name": "Idle", "transitions": [{"destination": "Run", "hasExitTime": true}]}]}]})"),
            {},
            LoadAs::AnimatorController,
            "Run"},
        PayloadCase{
            "ControllerNotJson", AssetKind::AnimatorController, Bytes("{"), {}, LoadAs::AnimatorController, "JSON"},
        PayloadCase{"MaterialShortColour",
                    AssetKind::Material,
                    Bytes(R"({"shader": "Standard", "properties": {"_Color": {"color": [1, 1]}}})"),
                    {},
                    LoadAs::Material,
                    "a list of 4 numbers"}),
    [](const auto& a_info) { return a_info.param.m_name; });

TEST_F(AssetBundleTest, UnloadClosesTheBundleAndKeepsWhatWasTakenFromIt) {
    WriteBundle("sb_c3_s2", test::HatBundle("sb_c3_s2").Build());
    const std::shared_ptr<AssetBundle> bundle = Open("sb_c3_s2");
    ASSERT_NE(bundle, nullptr);
    // Both assets are taken before the unload and held through it, so the later checks show what
    // survives the closing.
    const std::shared_ptr<Texture2D> texture = bundle->LoadAsset<Texture2D>("Swatch");
    const std::shared_ptr<const Template> hat = bundle->LoadAsset<Template>("Hat");

    const LogCapture capture;
    bundle->Unload(UnloadMode::KeepLoadedObjects);
    // Keeping the loaded objects is the mode that expects them to be held, so it gives no warning
    // about them.
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_FALSE(bundle->IsLoaded());
    EXPECT_FALSE(bundle->Contains("Hat"));
    EXPECT_TRUE(bundle->GetAllAssetNames().empty());
    EXPECT_EQ(AssetBundle::GetLoaded("sb_c3_s2"), nullptr);
    EXPECT_EQ(texture->GetPixels32()[12], (Color32{255, 0, 0, 255})) << "taken assets stay valid";
    // The template can still be instantiated, and its material still refers to the same texture
    // object, since the assets hold one another and do not go through the closed bundle.
    EXPECT_EQ(Instantiate(*hat).GetComponent<Renderer>()->GetSharedMaterial()->MainTexture(), texture);

    // A closed bundle reports the request as an error, whereas a miss in an open bundle stays
    // quiet: here the caller is using a bundle that is gone.
    EXPECT_EQ(bundle->LoadAsset<Texture2D>("Swatch"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error,
                                 "Asset bundle \"sb_c3_s2\": cannot load \"Swatch\", the bundle was unloaded"));
    const std::shared_ptr<AssetBundle> reopened = Open("sb_c3_s2");
    ASSERT_NE(reopened, nullptr);
    // The old texture is still held here, so a different pointer proves a newly made object.
    EXPECT_NE(reopened->LoadAsset<Texture2D>("Swatch"), texture) << "a reopened bundle makes its assets afresh";
}

TEST_F(AssetBundleTest, UnloadingWithItsObjectsWarnsAboutEachOneStillHeld) {
    const std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromMemory(test::HatBundle("sb_c3_s2").Build());
    const std::shared_ptr<Sprite> sprite = bundle->LoadAsset<Sprite>("Swatch");
    // The template is dropped at the end of this statement. Loading it also brings in its
    // material, so neither may show up in the warnings below.
    EXPECT_NE(bundle->LoadAsset<Template>("Hat"), nullptr);

    const LogCapture capture;
    bundle->Unload(UnloadMode::UnloadLoadedObjects);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "its asset \"Swatch\" (engine::Sprite) is still held"));
    // The test never asked for the texture by itself. One held sprite therefore gives two
    // warnings, one for the sprite and one for the picture behind it.
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "its asset \"Swatch\" (engine::Texture2D) is still held"))
        << "the held sprite holds it";
    EXPECT_FALSE(capture.Contains("\"Hat\"")) << "nobody kept the template";
    EXPECT_FALSE(capture.Contains("\"HatMaterial\""));
    // The unload does not destroy what is still held: the sprite keeps its texture usable, and the
    // warning is the whole consequence.
    EXPECT_EQ(sprite->Texture()->Width(), 4);
}

TEST_F(AssetBundleTest, AnswersNothingToAnAssetLoadWhoseBundleIsUnloadedMeanwhile) {
    const std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromMemory(test::HatBundle("sb_c3_s2").Build());
    const auto hat = bundle->LoadAssetAsync<Template>("Hat");
    // The unload falls between the call and the frame that would deliver the asset. The request
    // must still complete, with null, so that a routine waiting for it goes on.
    bundle->Unload(UnloadMode::KeepLoadedObjects);
    m_runtime.Step();
    ASSERT_TRUE(hat->IsDone());
    EXPECT_EQ(hat->Asset(), nullptr);
}

TEST_F(AssetBundleTest, OpensTheBundleTheBuildMadeFromItsSources) {
    // Points the lookup at the folder the build filled, so this test depends on the bundle having
    // been built and not on bytes made here.
    StreamingAssets::SetRoot(PIMBO_STREAMING_ASSETS_DIR);
    const std::shared_ptr<AssetBundle> bundle = Open("sb_c3_s2");
    ASSERT_NE(bundle, nullptr);
    // The comparison covers the order as well as the names, so adding or moving an asset in the
    // bundle's sources means changing this list.
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"compound_shield_hit", "compound_shield_part", "top_swatch", "top_material",
                                        "top_controller", "top_pop", "sa_c3_s2_i1", "sa_c3_s2_i1_BG", "sa_c3_s2_i2",
                                        "sa_c3_s2_i2_BG", "sa_c3_s2_i3", "sa_c3_s2_i3_BG"}))
        << "the top slot's own assets, then each seeded top's model and backdrop";

    // The models carry the game's outfit parts, which the engine does not know: the game's tests wear them.
    const std::shared_ptr<Material> material = bundle->LoadAsset<Material>("top_material");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetMainColor(), Color(1.0f, 0.8f, 0.2f, 1.0f));
    const std::shared_ptr<const AudioClip> clip = bundle->LoadAsset<AudioClip>("top_pop");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length, 0.35f);
    EXPECT_EQ(clip->channels, 1);
    const std::shared_ptr<const AnimatorController> controller =
        bundle->LoadAsset<AnimatorController>("top_controller");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->Name(), "top_controller");
    EXPECT_EQ(controller->Parameters().size(), 1u);

    const std::shared_ptr<Sprite> swatch = bundle->LoadAsset<Sprite>("top_swatch");
    ASSERT_NE(swatch, nullptr);
    // The material and the sprite are loaded separately, yet both refer to one texture object.
    EXPECT_EQ(material->MainTexture(), swatch->Texture());
    EXPECT_EQ(swatch->GetRect(), Rect(0, 0, 4, 4));
    EXPECT_FLOAT_EQ(swatch->PixelsPerUnit(), 4.0f);
    // The rect is 4 pixels wide, so 2 across and 0 up is the middle of the bottom edge.
    EXPECT_EQ(swatch->Pivot(), (Vector2{2.0f, 0.0f}));
}

// Screen templates in a resources folder beside the streaming assets, holding a shipped bundle's template.
class ShippedTemplateTest : public test::BundleFixture {
protected:
    // The Views folder is made here because WriteResource opens files without creating their
    // folders, and a stream that fails to open writes nothing and does not throw.
    ShippedTemplateTest() {
        std::filesystem::create_directories(m_folder.Path() / "Resources" / "Views");
        Resources::SetRoot(m_folder.Path() / "Resources");
    }
    // The root is static state that outlives the fixture. It is cleared so that a later test does
    // not look for resources in this test's folder.
    ~ShippedTemplateTest() override { Resources::SetRoot({}); }

    // The path is given as Resources::Load takes it, without the extension.
    void WriteResource(const std::string& a_path, std::string_view a_text) {
        std::ofstream(m_folder.Path() / "Resources" / (a_path + ".json")) << a_text;
    }
};

TEST_F(ShippedTemplateTest, AScreenTemplateHoldsAShippedBundlesTemplateByItsResourcePath) {
    WriteBundle("sb_c3_s2", test::HatBundle("sb_c3_s2").Build());
    // The path is made of "AssetBundles", the bundle name and the asset name. The reference is
    // resolved while the screen template loads, so the bundle file has to be written before that.
    WriteResource("Views/Stand", R"({"children": [{"template": "AssetBundles/sb_c3_s2/Hat"}]})");

    const std::shared_ptr<const Template> stand = Resources::Load("Views/Stand");
    ASSERT_NE(stand, nullptr);
    SceneObject& shown = Instantiate(*stand);
    ASSERT_EQ(shown.ChildCount(), 1u);
    SceneObject& hat = shown.GetChild(0);
    // Only the instantiated root gets the "(Clone)" suffix, so the nested template keeps its plain
    // name.
    EXPECT_EQ(hat.Name(), "Hat");
    EXPECT_NE(hat.GetComponent<SphereCollider>(), nullptr);
    ASSERT_NE(hat.GetComponent<Renderer>()->GetSharedMaterial(), nullptr) << "the bundle's own material";
    EXPECT_EQ(Resources::Load("AssetBundles/sb_c3_s2/Hat"), Resources::Load("AssetBundles/sb_c3_s2/Hat"))
        << "read once, then cached";
    // The cached template and its material outlive the bundle they came from, and the name is free
    // again for someone who opens the bundle directly.
    EXPECT_EQ(AssetBundle::GetLoaded("sb_c3_s2"), nullptr) << "the bundle closes once read";
}

TEST_F(ShippedTemplateTest, TakesTheTemplateFromTheBundleAlreadyOpen) {
    // The bundle exists in memory and no file of it is written here, so the template can come only
    // from the open bundle. The pointer must stay in scope, or the bundle would close before the
    // lookup.
    const std::shared_ptr<AssetBundle> open = AssetBundle::LoadFromMemory(test::HatBundle("sb_c3_s2").Build());
    const LogCapture capture;
    EXPECT_EQ(Resources::Load("AssetBundles/sb_c3_s2/Hat"), open->LoadAsset<Template>("Hat"));
    EXPECT_TRUE(capture.Entries().empty()) << "no file is read and no second bundle of the name is opened";
}

TEST_F(ShippedTemplateTest, ATemplateOfAMissingBundleOrAssetIsNotThereAndAMissingBundleSaysWhy) {
    WriteBundle("sb_c3_s2", test::HatBundle("sb_c3_s2").Build());
    WriteResource("Views/Stand", R"({"children": [{"template": "AssetBundles/sb_c3_s9/Hat"}]})");
    {
        const LogCapture capture;
        // The bundle file is there but has no Cap, which counts as an ordinary miss: null and no
        // log entry.
        EXPECT_EQ(Resources::Load("AssetBundles/sb_c3_s2/Cap"), nullptr);
        EXPECT_EQ(Resources::Load("AssetBundles/sb_c3_s2"), nullptr) << "no asset named";
        EXPECT_TRUE(capture.Entries().empty());
    }
    const LogCapture capture;
    // Loaded directly, a missing template gives null. As a child of another template it throws,
    // because the screen would otherwise appear with a part left out. The log entry checked below
    // names the bundle that caused it.
    EXPECT_THROW((void)Resources::Load("Views/Stand"), TemplateError) << "a screen holding it does not load";
    EXPECT_TRUE(
        capture.Contains(LogLevel::Error, "The asset bundle \"sb_c3_s9\" was not loaded: there is no bundle file"));
}

} // namespace
} // namespace engine
