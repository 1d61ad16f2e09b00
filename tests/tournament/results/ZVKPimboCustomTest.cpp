// The older result screen's mascot model on an inline fixture with three pieces of each kind.
#include "tournament/results/ZVKPimboCustom.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/AssetResolver.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateReader.h"
#include "engine/json/Json.h"
#include "tests/tournament/support/TournamentPartScene.h"
#include "tournament/TournamentScreens.h"

namespace tournament {
namespace {

// Three hats let a test tell which entry was picked; glasses, rings, pets and colours have one
// each. The base colour is white and the only other one red, so painted and unpainted are easy to
// tell apart. The Eye sits off the origin, so an anchor that follows it has to move.
constexpr std::string_view MODEL{R"({"components": [{"type": "ZVKPimboCustom", "fields": {
    "Hats": ["Tests/Hat1", "Tests/Hat2", "Tests/Hat3"], "Glasses": ["Tests/Glasses1"], "Pets": ["Tests/Pet1"],
    "Rings": ["Tests/Ring1"],
    "Colors": [{"PimboColor": [1, 0, 0, 1], "PimboEmissionColor": [0.5, 0, 0, 1]}],
    "BaseColor": {"PimboColor": [1, 1, 1, 1], "PimboEmissionColor": [0, 0, 0, 1]},
    "m_anchorGorros": "Hat", "m_anchorGafas": "Glasses", "m_anchorAnillos": "Ring", "m_anchorPets": "Pet",
    "m_eye": "Eye", "m_top": "ResultGame/Mascot/Top", "m_bot": "ResultGame/Mascot/Bottom"}}],
  "children": [{"name": "Hat"}, {"name": "Glasses"}, {"name": "Ring"}, {"name": "Pet"},
               {"name": "Eye", "transform": {"fields": {"localPosition": [0, 0.4, -0.5]}}}]})"};

class ZVKPimboCustomTest : public test::TournamentPartScene {
protected:
    ZVKPimboCustomTest() { RegisterTournamentScreens(); }

    // Builds the mascot from MODEL and returns the live component. The loader supplies the pieces
    // the fields name, made up on demand, so no Tests/ files are needed.
    ZVKPimboCustom& Live() {
        const auto loader = [this](std::string_view a_path) -> std::shared_ptr<const engine::Template> {
            const std::string path(a_path);
            // Each path is built once and then reused, so repeated mentions share one template.
            if (!m_pieces.contains(path)) {
                // The name is what follows the first slash: Tests/Hat3 becomes Hat3, and its
                // instance is then called Hat3(Clone), the name the tests look for.
                const std::string name = path.substr(path.find('/') + 1);
                m_pieces[path] = std::make_shared<const engine::Template>(
                    path, engine::TemplateReader::Read(engine::json::Parse("{}"), path, name,
                                                       [](std::string_view) { return nullptr; }));
            }
            return m_pieces[path];
        };
        m_model = std::make_shared<const engine::Template>(
            "Tests/Mascot", engine::TemplateReader::Read(engine::json::Parse(MODEL), "Tests/Mascot", "Mascot", loader));
        return *engine::Instantiate(*m_model).GetComponent<ZVKPimboCustom>();
    }
    // Lists the anchor's children in order. Comparing the whole list also checks their number, so
    // a second piece on the same anchor would show.
    [[nodiscard]] static std::vector<std::string> Worn(const engine::Transform& a_anchor) {
        std::vector<std::string> names;
        for (std::size_t child = 0; child < a_anchor.Object().ChildCount(); ++child)
            names.push_back(a_anchor.Object().GetChild(child).Name());
        return names;
    }
    // The category is fixed at 3; the subcategory picks the kind of piece and the item its place
    // in the list.
    [[nodiscard]] static backend::StoreItemIdentifier Item(int a_subcategory, int a_item) {
        backend::StoreItemIdentifier item;
        engine::json::FromJson(
            engine::json::Json{{"categoryId", 3}, {"subcategoryId", a_subcategory}, {"itemId", a_item}}, item);
        return item;
    }

    // The fixture holds the piece templates and the model's, so they stay alive through the whole
    // test while instances are in use.
    std::map<std::string, std::shared_ptr<const engine::Template>> m_pieces;
    std::shared_ptr<const engine::Template> m_model;
};

TEST_F(ZVKPimboCustomTest, AnItemPutsItsPieceOnItsAnchorOnce) {
    ZVKPimboCustom& pimbo = Live();
    // Item numbers count from 1, so (1, 3) takes the third hat. The (1, 1) after it finds the
    // anchor taken and changes nothing: the first item for an anchor wins.
    pimbo.Dress({Item(1, 3), Item(1, 1), Item(4, 1), Item(3, 1)});
    EXPECT_EQ(Worn(*pimbo.AnchorGorros()), std::vector<std::string>{"Hat3(Clone)"});
    EXPECT_EQ(Worn(*pimbo.AnchorAnillos()), std::vector<std::string>{"Ring1(Clone)"});
    EXPECT_EQ(Worn(*pimbo.AnchorPets()), std::vector<std::string>{"Pet1(Clone)"});
    EXPECT_TRUE(Worn(*pimbo.AnchorGafas()).empty());
    // The same rule holds across calls, so dressing again is no way to change a hat.
    pimbo.Dress({Item(1, 2)});
    EXPECT_EQ(Worn(*pimbo.AnchorGorros()), std::vector<std::string>{"Hat3(Clone)"}) << "a worn anchor keeps its piece";
}

TEST_F(ZVKPimboCustomTest, AnItemWithoutAPieceLeavesItsAnchorEmpty) {
    ZVKPimboCustom& pimbo = Live();
    const engine::LogCapture log;
    // Glasses have one entry, so 4 is past the end, and 0 lies below the first number. Colour 9 is
    // out of range as well, and 6 is a subcategory beyond those the other tests dress. All must
    // pass without a piece or a change of colour.
    pimbo.Dress({Item(2, 4), Item(2, 0), Item(5, 9), Item(6, 1)});
    EXPECT_TRUE(Worn(*pimbo.AnchorGafas()).empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ZVKPimboCustom: no piece 4"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ZVKPimboCustom: no colour 9"));
    EXPECT_EQ(pimbo.TopMat()->GetMainColor(), engine::Color::White());
}

TEST_F(ZVKPimboCustomTest, TheColourPaintsTheModelsOwnTopAndBottom) {
    ZVKPimboCustom& pimbo = Live();
    pimbo.Dress({Item(5, 1)});
    // Colour item 1 is the first entry of Colors: the top takes its red, and the bottom is checked
    // for the emission half of the same entry.
    EXPECT_EQ(pimbo.TopMat()->GetMainColor(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(pimbo.BotMat()->GetColor(ZVKPimboCustom::EMISSION_PROPERTY), engine::Color(0.5f, 0.0f, 0.0f, 1.0f));
    // Resolves the shared material again to show that the paint went to the model's own copy.
    // Painting the shared one would colour every other user of it.
    EXPECT_EQ(engine::AssetResolver::Resolve<engine::Material>("ResultGame/Mascot/Top")->GetMainColor(),
              engine::Color::White())
        << "the shipped material keeps its colour";
    // Goes back to BaseColor, which is white in this fixture.
    pimbo.ResetColors();
    EXPECT_EQ(pimbo.TopMat()->GetMainColor(), engine::Color::White());
}

TEST_F(ZVKPimboCustomTest, TheGlassesTiltOnceAndFollowTheEye) {
    ZVKPimboCustom& pimbo = Live();
    m_runtime.Step();
    const engine::Vector3 tilt = pimbo.AnchorGafas()->LocalEulerAngles();
    // Compared with a tolerance, since angles read back from a rotation can differ slightly from
    // those set.
    EXPECT_NEAR(tilt.x, ZVKPimboCustom::GLASSES_TILT.x, 1e-3f);
    // Moves the whole model, then steps again so the anchor can catch up. With the Eye at (0, 0.4,
    // -0.5) inside the model, both should end near (1, 2.4, 2.5).
    pimbo.Object().GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    m_runtime.Step();
    EXPECT_EQ(pimbo.AnchorGafas()->Position(), pimbo.Object().Find("Eye")->GetTransform().Position());
}

} // namespace
} // namespace tournament
