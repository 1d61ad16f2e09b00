/*
 * Checks a helper that copies the sprite of one object's renderer to another object's mask when a
 * frame runs. The copying tests build a frame and a window from one template, change the
 * renderer's sprite, step the runtime and read the mask. The table of removals shows that a
 * missing renderer or mask stops the copying without a log entry. The table of wrong references
 * shows that a bad field is refused while the template is being built, before a frame is stepped.
 */
#include "frame/components/spriteAssign.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/AssetResolver.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/TemplateError.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/frame/components/FrameComponentsFixture.h"

namespace frame {
namespace {

// A frame whose window is cut by a mask that follows the frame's sprite.
constexpr std::string_view kFramedWindow =
    R"({"components": [{"type": "spriteAssign", "fields": {"SR": "Frame", "SM": "Window"}}],
    "children": [{"name": "Frame", "components": [{"type": "SpriteRenderer", "fields": {"m_sprite": "Sprites/Round"}}]},
                 {"name": "Window", "components": [{"type": "SpriteMask"}]}]})";

// Two different sprites on one texture let a test tell a new copy from an old one by comparing
// pointers.
class spriteAssignTest : public test::FrameComponentsFixture {
protected:
    [[nodiscard]] engine::SpriteRenderer& Renderer(engine::SceneObject& a_root) {
        return *a_root.Find("Frame")->GetComponent<engine::SpriteRenderer>();
    }
    [[nodiscard]] engine::SpriteMask& Mask(engine::SceneObject& a_root) {
        return *a_root.Find("Window")->GetComponent<engine::SpriteMask>();
    }

    std::shared_ptr<engine::Texture2D> m_texture{std::make_shared<engine::Texture2D>(8, 8)};
    std::shared_ptr<engine::Sprite> m_round{engine::Sprite::Create(m_texture, {0, 0, 8, 8}, {0.5f, 0.5f})};
    std::shared_ptr<engine::Sprite> m_square{engine::Sprite::Create(m_texture, {0, 0, 4, 4}, {0.5f, 0.5f})};
    // Declared after the sprites because its lookup reads m_round through this: members are
    // destroyed in reverse order, so the source goes before the sprites it hands out. Any other
    // path yields null.
    const engine::AssetSource m_sprites{engine::AssetResolver::AddSource<engine::Sprite>(
        [this](std::string_view a_path) { return a_path == "Sprites/Round" ? m_round : nullptr; })};
};

TEST_F(spriteAssignTest, TheMaskTakesTheRenderersSpriteInTheNextFrame) {
    engine::SceneObject& root = Live(kFramedWindow);
    EXPECT_EQ(Mask(root).GetSprite(), nullptr) << "nothing is copied before the first frame";
    m_runtime.Step();
    EXPECT_EQ(Mask(root).GetSprite(), m_round);

    Renderer(root).SetSprite(m_square);
    // The change reaches the mask only with the next step, so the old sprite is still expected
    // here.
    EXPECT_EQ(Mask(root).GetSprite(), m_round);
    m_runtime.Step();
    EXPECT_EQ(Mask(root).GetSprite(), m_square);

    Renderer(root).SetSprite(nullptr);
    m_runtime.Step();
    EXPECT_EQ(Mask(root).GetSprite(), nullptr) << "a renderer that shows nothing leaves nothing to cut";
}

TEST_F(spriteAssignTest, KeepsCopyingAfterAnInstantiatedCopyIsMade) {
    engine::SceneObject& original = Live(kFramedWindow);
    engine::SceneObject& copy = engine::Instantiate(original);
    // Only the copy gets the square, so a helper still wired to the original's renderer or mask
    // would fail one of the two checks below.
    Renderer(copy).SetSprite(m_square);
    m_runtime.Step();
    EXPECT_EQ(Mask(copy).GetSprite(), m_square) << "the copy's helper refers to the copy's own renderer and mask";
    EXPECT_EQ(Mask(original).GetSprite(), m_round);
}

// What is gone before the frames run; the helper must copy nothing and report nothing.
enum class Gone { RendererObject, RendererComponent, MaskObject, MaskComponent };

struct GoneCase {
    std::string_view m_name;
    Gone m_gone;
    // True where the mask component outlives the removal, so that its sprite may still be read.
    bool m_maskRemains;
};

class spriteAssignGoneTest : public spriteAssignTest, public testing::WithParamInterface<GoneCase> {};

TEST_P(spriteAssignGoneTest, SkipsItsFramesQuietlyWhileTheRendererOrMaskIsGone) {
    engine::SceneObject& root = Live(kFramedWindow);
    // One normal frame gives the mask the round sprite, the value it has to keep later.
    m_runtime.Step();
    engine::SceneObject& frame = *root.Find("Frame");
    engine::SceneObject& window = *root.Find("Window");
    // Fetched before the removal, because the path to the mask may be gone afterwards.
    engine::SpriteMask* const mask = window.GetComponent<engine::SpriteMask>();
    // Without this change, a copy that still took place would put the same round sprite in the
    // mask and go unnoticed.
    Renderer(root).SetSprite(m_square);
    switch (GetParam().m_gone) {
    case Gone::RendererObject:
        engine::Destroy(frame);
        break;
    case Gone::RendererComponent:
        engine::Destroy(*frame.GetComponent<engine::SpriteRenderer>());
        break;
    case Gone::MaskObject:
        engine::Destroy(window);
        break;
    case Gone::MaskComponent:
        engine::Destroy(*mask);
        break;
    }
    // Capturing starts after the removal, so only messages from the three frames count.
    const engine::LogCapture capture;
    m_runtime.RunFrames(3);
    // The message is built only when the check fails, and then front() has at least one entry to
    // return.
    EXPECT_TRUE(capture.Entries().empty()) << capture.Entries().front().m_text;
    // In the two mask rows the pointer refers to a destroyed component and must not be followed.
    if (GetParam().m_maskRemains) {
        EXPECT_EQ(mask->GetSprite(), m_round) << "the mask keeps the last sprite it was given";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, spriteAssignGoneTest,
                         testing::Values(GoneCase{"RendererObject", Gone::RendererObject, true},
                                         GoneCase{"RendererComponent", Gone::RendererComponent, true},
                                         GoneCase{"MaskObject", Gone::MaskObject, false},
                                         GoneCase{"MaskComponent", Gone::MaskComponent, false}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(spriteAssignTest, WithNothingSetRunsQuietly) {
    (void)Live(R"({"components": [{"type": "spriteAssign"}]})");
    const engine::LogCapture capture;
    m_runtime.RunFrames(2);
    EXPECT_TRUE(capture.Entries().empty());
}

// A reference of the wrong type, and what the error must name besides the component and the field.
struct WrongReferenceCase {
    std::string_view m_name;
    std::string_view m_fields;
    std::string_view m_field;
    std::string_view m_problem;
};

class spriteAssignWrongReferenceTest : public spriteAssignTest,
                                       public testing::WithParamInterface<WrongReferenceCase> {};

TEST_P(spriteAssignWrongReferenceTest, FailsTheTemplateNamingTheField) {
    const WrongReferenceCase& row = GetParam();
    const std::string description =
        R"({"components": [{"type": "spriteAssign", "fields": )" + std::string(row.m_fields) + R"(}],
        "children": [{"name": "Frame", "components": [{"type": "SpriteRenderer"}]}, {"name": "Window", "components": [{"type": "SpriteMask"}]}]})";
    try {
        (void)Live(description);
        // FAIL() returns from the test and does not throw, so the catch below sees only the
        // template's own error.
        FAIL() << "the description must be refused";
    } catch (const engine::TemplateError& error) {
        const std::string text = error.what();
        // All four parts must appear, the template, the component, the field and the problem, so
        // that a bad reference can be found from the message alone.
        for (const std::string_view mention :
             {std::string_view(R"(Template "Tests/Inline")"), std::string_view(R"(component "spriteAssign")"),
              row.m_field, row.m_problem})
            EXPECT_NE(text.find(mention), std::string::npos) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, spriteAssignWrongReferenceTest,
                         testing::Values(WrongReferenceCase{"RendererIsAMask", R"({"SR": "Window"})", "'SR'",
                                                            R"(the object "Window" has no SpriteRenderer)"},
                                         WrongReferenceCase{"MaskIsARenderer", R"({"SM": "Frame"})", "'SM'",
                                                            R"(the object "Frame" has no SpriteMask)"},
                                         WrongReferenceCase{"MaskIsANumber", R"({"SM": 5})", "'SM'",
                                                            "expected an object path, found number"},
                                         WrongReferenceCase{"RendererNowhere", R"({"SR": "Nowhere"})", "'SR'",
                                                            R"(no object at "Nowhere")"}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace frame
