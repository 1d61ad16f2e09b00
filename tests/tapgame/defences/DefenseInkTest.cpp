/*
 * Checks the ink defence of a pet: it splashes ink over a plane in front of the camera, and
 * rubbing with a finger clears the ink from that plane's mask, one brush print at a time. The
 * fixture ships red splash pictures and a small black brush, so a mask pixel reads red under ink
 * and black where there is none. Tests let a splash land first, then script touches, and compare
 * the mask's working pixels with those last uploaded. Hints, sounds, repeated splashes and
 * restarts are followed over simulated time.
 */
#include "tapgame/defences/DefenseInk.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/BundleWriter.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/Preferences.h"
#include "support/InstalledPreferences.h"
#include "tapgame/defences/DefenseManager.h"
#include "tests/engine/core/RecordingComponent.h"
#include "tests/tapgame/defences/DefenseTestSupport.h"

namespace tapgame::test {
namespace {

// Despite the name this is opaque black, the value of a mask pixel without ink. Its alpha is 1, so
// once uploaded it reads (0, 0, 0, 255).
constexpr engine::Color CLEAR{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color RED{1.0f, 0.0f, 0.0f, 1.0f};
constexpr int BRUSH = 8;

std::vector<std::uint8_t> Png(int a_width, int a_height, engine::Color a_color) {
    engine::Texture2D texture(a_width, a_height);
    // The cast comes before the product, so the pixel count is worked out as a size_t and not as
    // an int.
    texture.SetPixels(std::vector<engine::Color>(static_cast<std::size_t>(a_width) * a_height, a_color));
    return texture.EncodeToPNG();
}

// The brush is an 8 × 8 square of opaque black, but for its pixel (3, 3), which is half transparent.
std::vector<std::uint8_t> Brush() {
    engine::Texture2D texture(BRUSH, BRUSH);
    texture.SetPixels(std::vector<engine::Color>(BRUSH * BRUSH, CLEAR));
    // A rub at mask pixel p covers p - 4 to p + 3 on each axis, so this brush pixel lands on p -
    // 1. In a rub at the top right corner that is the last pixel of the mask, which is how the
    // corner test can observe it.
    texture.SetPixel(3, 3, {0.0f, 0.0f, 0.0f, 0.5f});
    return texture.EncodeToPNG();
}

std::vector<std::uint8_t> TextBytes(std::string_view a_text) {
    return {a_text.begin(), a_text.end()};
}

// An ink pet over a game whose view is open, with the ink's bundle shipped: every splash is red.
class DefenseInkTest : public DefenseFixture {
protected:
    DefenseInkTest() {
        engine::BundleWriter writer("geb_c3_s3_i3");
        writer.Add("Proyectil_Tinta", engine::AssetKind::Template, TextBytes(R"({"components": []})"));
        writer.Add("gea_info_clean", engine::AssetKind::Template, TextBytes(R"({"components": []})"));
        writer.Add("gea_paint_mask", engine::AssetKind::Material, TextBytes(R"({"shader": "Ink", "properties": {}})"));
        writer.Add("borrar", engine::AssetKind::Texture, Brush());
        // The three pictures are the same red, so the expected pixels do not depend on which one a
        // splash picks.
        for (const char* picture : {"tinta_1", "tinta_2", "tinta_3"})
            writer.Add(picture, engine::AssetKind::Texture, Png(DefenseInk::WIDTH, DefenseInk::HEIGHT, RED));
        // The clips last 1.0 s, longer than the half second one RubAt takes, so a second rub made
        // straight away finds the first sound still playing.
        for (const char* clip : {"Clean1", "Clean2", "Clean3", "Clean4", "Tinta_Splash1", "Tinta_Splash2"})
            writer.Add(clip, engine::AssetKind::AudioClip,
                       TextBytes(R"({"length": 1.0, "frequency": 22050, "channels": 1})"));
        WriteBuilt("geb_c3_s3_i3", writer.Build());
        BindSounds(*m_game);
        m_game->SetTransform(m_view3D.GetTransform());
        Preload(m_manager);
        m_manager.Initialize(*m_game);
        (void)GamePimbo(*m_game);
    }
    void WriteBuilt(const std::string& a_bundle, const std::vector<std::uint8_t>& a_bytes) {
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // bundle is complete on disk before Preload reads it. Binary mode keeps the bytes as they
        // were built.
        std::ofstream(engine::StreamingAssets::BundlesFolder() / a_bundle, std::ios::binary)
            .write(reinterpret_cast<const char*>(a_bytes.data()), static_cast<std::streamsize>(a_bytes.size()));
    }
    // Plays until the splash has landed.
    void Splash() {
        // Subtracting m_clock makes this an absolute time: it plays up to half a second after the
        // first activation, however much was played before. A failed ASSERT here leaves only this
        // helper, not the test that called it.
        PlayDefences(m_manager, DefenseInk::FIRST_ACTIVATION + 0.5f - m_clock);
        ASSERT_NE(m_ink.InkPlane(), nullptr);
    }
    // The finger down at a viewport point for a frame, with the defences' step.
    void RubAt(float a_x, float a_y) {
        const engine::Vector3 screen = Camera().ViewportToScreenPoint({a_x, a_y, 0.0f});
        // The press is held for a quarter second and the release is played for another, so one
        // call takes half a second and the next press begins a new stroke.
        Script().Press(0, {screen.x, screen.y});
        PlayDefences(m_manager, 0.25f);
        Script().Release(0);
        PlayDefences(m_manager, 0.25f);
    }
    [[nodiscard]] engine::Camera& Camera() const { return *m_game->ARManager().GetCamera(); }
    [[nodiscard]] engine::Color Mask(int a_x, int a_y) const { return m_ink.Mask()->GetPixel(a_x, a_y); }
    [[nodiscard]] engine::Color32 Uploaded(int a_x, int a_y) const {
        // Reads the pixels as last uploaded, while Mask reads the working copy; a pixel that was
        // set but not applied differs between the two. Rows follow one another, so with a width of
        // 512 the pixel (100, 100) is at 100 * 512 + 100 = 51300.
        return m_ink.Mask()->AppliedPixels32()[static_cast<std::size_t>(a_y) * DefenseInk::WIDTH + a_x];
    }

    // Declared first, so it is in place before the game is built and goes only after it.
    tests::InstalledPreferences m_preferences;
    engine::SceneObject& m_view3D{ActiveScene().CreateObject("MainGameView")};
    std::unique_ptr<MainGameModel> m_game{NewMainGame()};
    DefenseManager m_manager{nullptr, nullptr, std::make_unique<DefenseInk>()};
    DefenseInk& m_ink{static_cast<DefenseInk&>(*m_manager.Defense(AccessoryType::Pet))};
};

TEST_F(DefenseInkTest, TheSplashComesAtTenSecondsOnAPlaneThatCoversTheViewAndBlocksNothing) {
    // Stops a quarter second short of the activation, so the plane has to appear within the next
    // quarter second and not before.
    PlayDefences(m_manager, DefenseInk::FIRST_ACTIVATION - 0.25f);
    EXPECT_EQ(m_ink.InkPlane(), nullptr);
    PlayDefences(m_manager, 0.25f);
    engine::SceneObject* plane = m_ink.InkPlane();
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->Name(), "InkPlane");
    EXPECT_EQ(plane->Parent(), &Camera().Object());
    // Just behind the near clip plane: any closer than that plane and the camera would not draw
    // it.
    EXPECT_NEAR(plane->GetTransform().LocalPosition().z, Camera().NearClipPlane() + 0.1f, 1e-5f);
    EXPECT_EQ(plane->GetComponent<engine::Collider>(), nullptr) << "the ink never blocks a tap";
    const std::shared_ptr<engine::Material> material = plane->GetComponent<engine::Renderer>()->GetMaterial();
    EXPECT_EQ(material->ShaderName(), "Ink");
    EXPECT_EQ(material->GetTexture("_SliceGuide"), m_ink.Mask());
    EXPECT_EQ(Uploaded(100, 100), engine::Color32(0, 0, 0, 255)) << "the ink shows when the ball lands";

    // The plane comes up with a black mask while the ball is still in the air; the red arrives
    // once it lands, within this half second.
    PlayDefences(m_manager, 0.5f);
    EXPECT_EQ(Mask(100, 100), RED);
    EXPECT_EQ(Uploaded(100, 100), engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(Heard("Tinta_Splash"), 1);
}

TEST_F(DefenseInkTest, ASplashInsideAFrameTakesThePlanesColliderOutOfReachAtOnceWithoutAWarning) {
    PlayDefences(m_manager, DefenseInk::FIRST_ACTIVATION - 0.25f);
    engine::test::HookRecord record;
    engine::SceneObject& stepper = ActiveScene().CreateObject("DefenceStep");
    // The defences step inside the frame, as the game's view runs them; a cast through the view follows.
    std::vector<std::string> inItsFrame;
    stepper.AddComponent<engine::test::RecordingComponent>(record).On("OnFrame", [this, &inItsFrame] {
        const bool before = m_ink.InkPlane() != nullptr;
        m_manager.Update();
        const engine::SceneObject* plane = m_ink.InkPlane();
        // Looks only at the frame in which the plane first appears, so the list gets one entry at
        // most. Comparing it with a single "through" therefore also proves that the cast was made.
        if (before || plane == nullptr) return;
        bool hitsThePlane = false;
        // All hits are asked for, not just the nearest, so a collider standing in front cannot
        // hide the plane's.
        for (const engine::RaycastHit& hit :
             engine::Physics::World().RaycastAll(Camera().ViewportPointToRay({0.5f, 0.5f, 0.0f})))
            hitsThePlane = hitsThePlane || (hit.m_collider && &hit.m_collider->Object() == plane);
        inItsFrame.emplace_back(hitsThePlane ? "hit" : "through");
    });
    const engine::LogCapture log;
    // The limit ends the loop if no splash comes, and the ASSERT below then reports it.
    for (int frame = 0; frame < 20 && m_ink.InkPlane() == nullptr; ++frame)
        m_runtime.Step(FRAME);
    ASSERT_NE(m_ink.InkPlane(), nullptr);
    EXPECT_EQ(inItsFrame, std::vector<std::string>{"through"}) << "no cast of the splash's frame hits it";
    EXPECT_EQ(m_ink.InkPlane()->GetComponent<engine::Collider>(), nullptr) << "gone at the frame's end";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "DestroyImmediate"));
    // The component's callback refers to record and inItsFrame, which die with this test, so the
    // stepper has to go before they do.
    engine::DestroyImmediate(stepper);
}

TEST_F(DefenseInkTest, ARubAtAScreenCornerClearsOnlyThePartOfTheBrushInsideTheMask) {
    Splash();
    // The brush is centred on pixel (0, 0) and reaches from -4 to 3, so only its 4 × 4 quarter
    // falls on the mask: 3 is cleared and 4 keeps its ink.
    RubAt(0.0f, 0.0f);
    EXPECT_EQ(Mask(0, 0), CLEAR);
    EXPECT_EQ(Mask(3, 3), CLEAR);
    EXPECT_EQ(Mask(4, 0), RED);
    EXPECT_EQ(Mask(0, 4), RED);
    // Here the centre is one past the last pixel. With a width of 512 the brush covers 508 to 515,
    // so 508 to 511 are cleared and 507, which is WIDTH - 5, stays red.
    RubAt(1.0f, 1.0f);
    EXPECT_EQ(Mask(DefenseInk::WIDTH - 1, DefenseInk::HEIGHT - 1), RED)
        << "the brush's half-transparent corner lies there and clears nothing";
    EXPECT_EQ(Mask(DefenseInk::WIDTH - 2, DefenseInk::HEIGHT - 1), CLEAR);
    EXPECT_EQ(Mask(DefenseInk::WIDTH - 4, DefenseInk::HEIGHT - 4), CLEAR);
    EXPECT_EQ(Mask(DefenseInk::WIDTH - 5, DefenseInk::HEIGHT - 1), RED);
    EXPECT_EQ(Heard("Clean"), 1) << "the second rub came while the first cleaning sound still played";
}

TEST_F(DefenseInkTest, AStrokeClearsTheInkUnderItAndUploadsOnlyTheRubbedBlock) {
    Splash();
    m_ink.Mask()->SetPixel(0, 0, {0.0f, 1.0f, 0.0f, 1.0f}); // changed here but never uploaded
    const engine::Vector3 start = Camera().ViewportToScreenPoint({0.25f, 0.5f, 0.0f});
    const engine::Vector3 end = Camera().ViewportToScreenPoint({0.75f, 0.5f, 0.0f});
    Script().Press(0, {start.x, start.y});
    PlayDefences(m_manager, 0.25f);
    // Four moves take the finger from a quarter to three quarters of the width, at mask columns
    // 192, 256, 320 and 384 after the press at 128. Row 530, checked below, is 18 above the
    // stroke, where the brush reaches only 3.
    for (int step = 1; step <= 4; ++step) {
        const float f = static_cast<float>(step) / 4.0f;
        Script().Move(0, {start.x + (end.x - start.x) * f, start.y});
        PlayDefences(m_manager, 0.25f);
    }
    EXPECT_EQ(Mask(128, 512), CLEAR);
    EXPECT_EQ(Mask(384, 512), CLEAR);
    EXPECT_EQ(Uploaded(384, 512), engine::Color32(0, 0, 0, 255));
    EXPECT_EQ(Mask(256, 530), RED) << "beyond the brush";
    // The green set above is still only in the working copy. Had a rub uploaded the whole mask,
    // this pixel would read green instead of the splash's red.
    EXPECT_EQ(Uploaded(0, 0), engine::Color32(255, 0, 0, 255)) << "nothing outside the rubbed blocks went up";
}

TEST_F(DefenseInkTest, RubbedBlocksUploadedOneByOneLeaveTheSameMaskAsAWholeUpload) {
    Splash();
    // Clipped at two corners, whole in the middle, and twice over the same place.
    for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {0.5f, 0.5f}, {0.51f, 0.5f}, {1.0f, 1.0f}})
        RubAt(x, y);
    const std::vector<engine::Color32> whole = m_ink.Mask()->GetPixels32();
    const std::span<const engine::Color32> uploaded = m_ink.Mask()->AppliedPixels32();
    ASSERT_EQ(uploaded.size(), whole.size());
    EXPECT_TRUE(std::equal(uploaded.begin(), uploaded.end(), whole.begin()));
    // The corners give 16 and 15 pixels. The two middle rubs are centred on columns 256 and 261,
    // so together they cover 13 columns by 8 rows, less one half-transparent pixel each, which is
    // 102. That makes 133, above the bound of 126.
    const auto cleared = std::count(whole.begin(), whole.end(), engine::Color32(0, 0, 0, 255));
    // Three and a half brushes' worth, less the half-transparent texel that clears nothing.
    EXPECT_GT(cleared, 2 * (BRUSH * BRUSH - 1)) << "the rubs cleared the ink under them";
}

TEST_F(DefenseInkTest, ANewSplashReplacesHalfRubbedInkAndARubTakesTheHintAway) {
    Splash();
    ASSERT_NE(m_ink.InfoClean(), nullptr);
    RubAt(0.5f, 0.5f);
    EXPECT_EQ(m_ink.InfoClean(), nullptr);
    ASSERT_EQ(Mask(256, 512), CLEAR);
    // The splash and the rub leave the clock 1.0 s past the first activation, so the time added
    // here also lets the next ball land.
    PlayDefences(m_manager, DefenseInk::TIME_TO_ACTIVATE);
    EXPECT_EQ(Mask(256, 512), RED) << "the new splash covers the whole mask";
}

TEST_F(DefenseInkTest, HintsShowForTheFirstThreeSplashesOnTheDeviceOneAtATime) {
    // These references do not keep the hints alive: one whose object was destroyed compares equal
    // to null, which the checks at the end rely on.
    std::vector<engine::Ref<engine::SceneObject>> hints;
    Splash();
    for (int splash = 1; splash <= 4; ++splash) {
        hints.emplace_back(m_ink.InfoClean());
        // The stored count goes 1, 2, 3 and then stays at 3, which is what ends the hints.
        EXPECT_EQ(engine::Preferences::GetInt("InfoCleanInk"), std::min(splash, 3)) << splash;
        PlayDefences(m_manager, DefenseInk::TIME_TO_ACTIVATE);
    }
    EXPECT_EQ(hints[0], nullptr) << "the second hint took the first one's place";
    EXPECT_EQ(hints[1], nullptr);
    EXPECT_NE(hints[2], nullptr) << "the third stays until a rub";
    EXPECT_EQ(hints[3], hints[2]) << "no fourth";
}

TEST_F(DefenseInkTest, ARestartTakesThePlaneAndTheNextSplashBuildsANewOne) {
    Splash();
    // Holding the old mask keeps its memory in use, so the new one cannot be given the same
    // address and the later comparison of pointers means something.
    const std::shared_ptr<engine::Texture2D> firstMask = m_ink.Mask();
    m_ink.KillAndRestart();
    PlayDefences(m_manager, 0.25f);
    EXPECT_EQ(m_ink.InkPlane(), nullptr);
    EXPECT_EQ(m_ink.Mask(), nullptr);
    PlayDefences(m_manager, DefenseInk::TIME_TO_ACTIVATE);
    ASSERT_NE(m_ink.InkPlane(), nullptr);
    EXPECT_NE(m_ink.Mask(), firstMask);
    EXPECT_EQ(Mask(10, 10), RED);
}

} // namespace
} // namespace tapgame::test
