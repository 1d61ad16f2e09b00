/*
 * Reads renderers, cameras, sprite renderers and sprite masks from JSON descriptions and checks
 * the resulting components. The fixture registers the engine components and two asset sources;
 * Read then parses a description and builds an object tree, resolving asset paths through those
 * sources. Valid descriptions are checked field by field through the getters, while invalid ones
 * must raise a TemplateError whose text points to the faulty field.
 */
#include "engine/render/RenderComponents.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/AssetResolver.h"
#include "engine/core/EngineComponents.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateError.h"
#include "engine/core/TemplateReader.h"
#include "engine/json/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/core/RecordingComponent.h"

namespace engine {
namespace {

class RenderComponentsTest : public test::RuntimeFixture {
protected:
    // Runs before any test body, because a description names its components by type and those
    // names have to be registered before it is read.
    RenderComponentsTest() { RegisterEngineComponents(); }

    // The caller owns the returned tree and must keep it alive while using references to its
    // components. The lookup passed in finds no template, so each description has to stand on its
    // own.
    static std::unique_ptr<SceneObject> Read(std::string_view a_description) {
        return TemplateReader::Read(json::Parse(a_description), "Tests/Renderer", "Renderer",
                                    [](std::string_view) { return std::shared_ptr<const Template>(); });
    }

    // Members are built in this order and destroyed in reverse, so each asset exists before the
    // source that serves it and outlives it. The lambdas capture the fixture and return the same
    // shared pointer for a known path, which lets the tests compare by identity; other paths give
    // null.
    std::shared_ptr<Material> m_ink{std::make_shared<Material>("Standard", "Ink")};
    AssetSource m_materials{AssetResolver::AddSource<Material>(
        [this](std::string_view a_path) { return a_path == "Materials/Ink" ? m_ink : nullptr; })};
    std::shared_ptr<Sprite> m_coin{Sprite::Create(std::make_shared<Texture2D>(8, 8), {0, 0, 8, 8}, {0.5f, 0.5f})};
    AssetSource m_sprites{AssetResolver::AddSource<Sprite>(
        [this](std::string_view a_path) { return a_path == "Sprites/Coin" ? m_coin : nullptr; })};
};

TEST_F(RenderComponentsTest, ReadsSharedMaterialsByAssetPathAndTheLocalBox) {
    const auto tree = Read(R"({"components": [{"type": "Renderer", "fields": {
        "m_materials": ["Materials/Ink", null], "m_localBounds": {"center": [0, 1, 0], "size": [2, 2, 2]}}}]})");
    const Renderer& renderer = *tree->GetComponent<Renderer>();
    // The null entry keeps its slot, so there are two materials and later indexes do not shift.
    // The size check is fatal because both slots are indexed next.
    ASSERT_EQ(renderer.GetSharedMaterials().size(), 2u);
    EXPECT_EQ(renderer.GetSharedMaterials()[0], m_ink);
    EXPECT_EQ(renderer.GetSharedMaterials()[1], nullptr);
    // The description gives the full size, not half of it, and the same numbers come back.
    EXPECT_EQ(renderer.LocalBounds().center, (Vector3{0, 1, 0}));
    EXPECT_EQ(renderer.LocalBounds().Size(), (Vector3{2, 2, 2}));
}

TEST_F(RenderComponentsTest, ReadsACamerasLensAndDepthAndKeepsTheAspectFollowingItsRectangle) {
    const auto tree = Read(R"({"components": [{"type": "Camera", "fields": {
        "m_lens": {"m_fieldOfView": 40, "m_nearClipPlane": 1, "m_farClipPlane": 21}, "m_depth": 3}}]})");
    const Camera& camera = *tree->GetComponent<Camera>();
    EXPECT_EQ(camera.FieldOfView(), 40.0f);
    EXPECT_EQ(camera.NearClipPlane(), 1.0f);
    EXPECT_EQ(camera.FarClipPlane(), 21.0f);
    EXPECT_EQ(camera.Depth(), 3.0f);
    // Setting the aspect has to be refused, not ignored, even though its neighbours in the lens
    // are accepted. The cast to void discards the returned tree on purpose.
    EXPECT_THROW((void)Read(R"({"components": [{"type": "Camera", "fields": {"m_lens": {"m_aspect": 2}}}]})"),
                 TemplateError)
        << "the aspect is not a template's to set";
}

TEST_F(RenderComponentsTest, GivesTheTemplatesOwnRendererAndItsCopiesTheirOwnMaterials) {
    const auto tree = Read(R"({"components": [{"type": "Renderer", "fields": {"m_materials": ["Materials/Ink"]}}]})");
    // GetMaterial gives the renderer a material of its own, recognisable by the suffix in its
    // name. The asset must keep its plain name, which shows that it was not renamed in place.
    Renderer& original = *tree->GetComponent<Renderer>();
    EXPECT_EQ(original.GetMaterial()->Name(), "Ink (Instance)") << "slots read from a template are shared ones";
    EXPECT_EQ(m_ink->Name(), "Ink");

    const Template shared(
        "Tests/Renderer",
        Read(R"({"components": [{"type": "Renderer", "fields": {"m_materials": ["Materials/Ink"]}}]})"));
    // The same rule for a copy made from a template: the shared getter returns the very asset, and
    // GetMaterial returns a different object.
    Renderer& copy = *Instantiate(shared).GetComponent<Renderer>();
    EXPECT_EQ(copy.GetSharedMaterial(), m_ink);
    EXPECT_NE(copy.GetMaterial(), m_ink);
}

TEST_F(RenderComponentsTest, ReadsASpriteRendererAndASpriteMask) {
    // The values are chosen to reveal mix-ups: the two flips differ, the front and back orders
    // differ, and the negative orders need signed fields. The enabled flag stands beside the
    // fields, not among them, and switches off only the mask.
    const auto tree = Read(R"({"components": [
        {"type": "SpriteRenderer", "fields": {"m_materials": ["Materials/Ink"], "m_sprite": "Sprites/Coin", "m_color": [1, 0, 0, 0.5],
                                              "m_flipX": true, "m_flipY": false, "m_sortingOrder": -2}},
        {"type": "SpriteMask", "enabled": false, "fields": {"m_sprite": "Sprites/Coin", "m_isCustomRangeActive": true,
                                                            "m_frontSortingOrder": 4, "m_backSortingOrder": -3}}]})");
    const SpriteRenderer& renderer = *tree->GetComponent<SpriteRenderer>();
    EXPECT_EQ(renderer.GetSharedMaterial(), m_ink);
    EXPECT_EQ(renderer.GetSprite(), m_coin);
    EXPECT_EQ(renderer.GetColor(), Color(1.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_TRUE(renderer.FlipX());
    EXPECT_FALSE(renderer.FlipY());
    EXPECT_EQ(renderer.SortingOrder(), -2);

    const SpriteMask& mask = *tree->GetComponent<SpriteMask>();
    EXPECT_FALSE(mask.IsEnabled());
    EXPECT_EQ(mask.GetSprite(), m_coin);
    EXPECT_TRUE(mask.IsCustomRangeActive());
    EXPECT_EQ(mask.FrontSortingOrder(), 4);
    EXPECT_EQ(mask.BackSortingOrder(), -3);
}

// A sprite component's field that it lacks or that has the wrong type, and what the error must name besides
// the template.
struct WrongFieldCase {
    std::string_view m_name;
    std::string_view m_description;
    // Each of these must appear somewhere in the message; their order does not matter.
    std::vector<std::string_view> m_mentions;
};

// The base fixture is not parameterised, so the parameter interface is mixed in here. The rows
// thereby use the same registered components and asset sources as the other tests.
class SpriteComponentWrongFieldTest : public RenderComponentsTest,
                                      public testing::WithParamInterface<WrongFieldCase> {};

TEST_P(SpriteComponentWrongFieldTest, FailsNamingTheComponentTheFieldAndTheProblem) {
    const WrongFieldCase& row = GetParam();
    // Caught by hand because the message itself is examined, which a plain throw check would not
    // allow. Reading without an exception reaches FAIL, and an exception of another type leaves
    // the test body and counts as a failure too.
    try {
        (void)Read(row.m_description);
        FAIL() << "the description must be refused";
    } catch (const TemplateError& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find(R"(Template "Tests/Renderer")"), std::string::npos) << text;
        for (const std::string_view mention : row.m_mentions)
            EXPECT_NE(text.find(mention), std::string::npos) << text;
    }
}

// The rows cover a value of the wrong JSON type, a path that no source knows, a colour with two
// numbers, a fraction where an integer is needed, and a field that belongs elsewhere. In that last
// case m_localBounds is valid on a Renderer but unknown to a SpriteRenderer, so a field accepted
// by one component must not slip through on the other. Raw strings keep the quotes in the JSON and
// in the expected text readable.
INSTANTIATE_TEST_SUITE_P(
    Table, SpriteComponentWrongFieldTest,
    testing::Values(
        WrongFieldCase{"RendererSpriteNotAPath",
                       R"({"components": [{"type": "SpriteRenderer", "fields": {"m_sprite": 3}}]})",
                       {R"(component "SpriteRenderer")", "'m_sprite'", "expected an asset path, found number"}},
        WrongFieldCase{"RendererSpriteNowhere",
                       R"({"components": [{"type": "SpriteRenderer", "fields": {"m_sprite": "Sprites/Nowhere"}}]})",
                       {R"(component "SpriteRenderer")", "'m_sprite'", R"(asset at "Sprites/Nowhere")"}},
        WrongFieldCase{"RendererFlipNotABool",
                       R"({"components": [{"type": "SpriteRenderer", "fields": {"m_flipX": "yes"}}]})",
                       {R"(component "SpriteRenderer")", "'m_flipX'", "found string"}},
        WrongFieldCase{"RendererColourTooShort",
                       R"({"components": [{"type": "SpriteRenderer", "fields": {"m_color": [1, 0]}}]})",
                       {R"(component "SpriteRenderer")", "'m_color'"}},
        WrongFieldCase{
            "RendererMeshBox",
            R"({"components": [{"type": "SpriteRenderer", "fields": {"m_localBounds": {"size": [1, 1, 1]}}}]})",
            {R"(component "SpriteRenderer")", R"(unknown field "m_localBounds")"}},
        WrongFieldCase{"MaskOrderNotAnInteger",
                       R"({"components": [{"type": "SpriteMask", "fields": {"m_frontSortingOrder": 1.5}}]})",
                       {R"(component "SpriteMask")", "'m_frontSortingOrder'", "expected an integer"}},
        WrongFieldCase{"MaskSpriteNotAPath",
                       R"({"components": [{"type": "SpriteMask", "fields": {"m_sprite": ["Sprites/Coin"]}}]})",
                       {R"(component "SpriteMask")", "'m_sprite'", "expected an asset path, found array"}}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace engine
