#include "engine/render/RenderComponents.h"

#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/AssetResolver.h"
#include "engine/core/EngineComponents.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateReader.h"
#include "engine/json/Json.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "tests/engine/core/RecordingComponent.h"

namespace engine {
namespace {

class RenderComponentsTest : public test::RuntimeFixture {
protected:
    RenderComponentsTest() { RegisterEngineComponents(); }

    static std::unique_ptr<SceneObject> Read(std::string_view a_description) {
        return TemplateReader::Read(json::Parse(a_description), "Tests/Renderer", "Renderer",
                                    [](std::string_view) { return std::shared_ptr<const Template>(); });
    }

    std::shared_ptr<Material> m_ink{std::make_shared<Material>("Standard", "Ink")};
    AssetSource m_materials{AssetResolver::AddSource<Material>(
        [this](std::string_view a_path) { return a_path == "Materials/Ink" ? m_ink : nullptr; })};
};

TEST_F(RenderComponentsTest, ReadsSharedMaterialsByAssetPathAndTheLocalBox) {
    const auto tree = Read(R"({"components": [{"type": "Renderer", "fields": {
        "m_materials": ["Materials/Ink", null], "m_localBounds": {"center": [0, 1, 0], "size": [2, 2, 2]}}}]})");
    const Renderer& renderer = *tree->GetComponent<Renderer>();
    ASSERT_EQ(renderer.GetSharedMaterials().size(), 2u);
    EXPECT_EQ(renderer.GetSharedMaterials()[0], m_ink);
    EXPECT_EQ(renderer.GetSharedMaterials()[1], nullptr);
    EXPECT_EQ(renderer.LocalBounds().center, (Vector3{0, 1, 0}));
    EXPECT_EQ(renderer.LocalBounds().Size(), (Vector3{2, 2, 2}));
}

TEST_F(RenderComponentsTest, GivesTheTemplatesOwnRendererAndItsCopiesTheirOwnMaterials) {
    const auto tree = Read(R"({"components": [{"type": "Renderer", "fields": {"m_materials": ["Materials/Ink"]}}]})");
    Renderer& original = *tree->GetComponent<Renderer>();
    EXPECT_EQ(original.GetMaterial()->Name(), "Ink (Instance)") << "slots read from a template are shared ones";
    EXPECT_EQ(m_ink->Name(), "Ink");

    const Template shared("Tests/Renderer", Read(R"({"components": [{"type": "Renderer", "fields": {"m_materials": ["Materials/Ink"]}}]})"));
    Renderer& copy = *Instantiate(shared).GetComponent<Renderer>();
    EXPECT_EQ(copy.GetSharedMaterial(), m_ink);
    EXPECT_NE(copy.GetMaterial(), m_ink);
}

} // namespace
} // namespace engine
