// The Shooter's screen template read with a damaged warning gradient: the screen is refused with a log line
// that names the field and what is wrong with it, and nothing is built from it.
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/EngineComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/json/Json.h"
#include "frame/application/GameComponents.h"
#include "frame/navigation/UIViewTemplates.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TemporaryFolder.h"

namespace arcade {
namespace {

// PathOf turns this route into the template's path without an extension. The shipped file, the
// damaged copy and the expected log line all get their path that way.
constexpr std::string_view ROUTE = "Game-Shooter";
constexpr std::string_view COMPONENTS = "Presentation/Components";

// One row of the table: m_gradient is JSON text put in place of the real gradient, and m_problem
// is a piece of the log line that must result.
struct DamagedGradientCase {
    std::string_view m_name;
    std::string_view m_gradient;
    std::string_view m_problem;

    // GoogleTest finds this function by the argument's type and uses it to print the case by name,
    // where it would otherwise fall back on the raw bytes of the struct.
    friend void PrintTo(const DamagedGradientCase& a_case, std::ostream* a_out) { *a_out << a_case.m_name; }
};

class ShooterDamagedGradientTest : public testing::TestWithParam<DamagedGradientCase> {
protected:
    // Both sets of component types are registered, so the screen is not refused for an unknown
    // component before the gradient is even read.
    ShooterDamagedGradientTest() {
        engine::RegisterEngineComponents();
        frame::RegisterGameComponents();
    }
    // The resources root is shared by the whole process. It is reset here, before m_root is
    // destroyed as a member, so no later test looks for resources in this test's folder.
    ~ShooterDamagedGradientTest() override { engine::Resources::SetRoot({}); }

    // The shipped template with the view's gradient replaced, as the only screen of a resources root.
    void ShipWithGradient(std::string_view a_gradient) const {
        const std::filesystem::path shipped =
            std::filesystem::path(PIMBO_SOURCE_DIR) / (frame::UIViewTemplates::PathOf(ROUTE) + ".json");
        std::ifstream in(shipped, std::ios::binary);
        ASSERT_TRUE(in) << shipped;
        std::stringstream text;
        text << in.rdbuf();
        engine::json::Json screen = engine::json::Parse(text.str());
        bool replaced = false;
        // Only the components of the template's root are searched, not those of its children.
        for (engine::json::Json& component : screen["components"])
            if (component["type"] == "ShooterView") {
                component["fields"]["m_warningColorGradient"] = engine::json::Parse(a_gradient);
                replaced = true;
            }
        // Without this check, a template whose view had moved elsewhere would be written back
        // undamaged, and the failure would point at the reader.
        ASSERT_TRUE(replaced) << "the template's root carries the view";
        const std::filesystem::path damaged = m_root.Path() / (frame::UIViewTemplates::PathOf(ROUTE) + ".json");
        // An output stream does not create folders, so the path has to exist before the file is
        // written.
        std::filesystem::create_directories(damaged.parent_path());
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before anything reads it.
        std::ofstream(damaged, std::ios::binary) << engine::json::Dump(screen);
        // The templates it builds on are the shipped ones.
        std::filesystem::create_directory_symlink(std::filesystem::path(PIMBO_SOURCE_DIR) / COMPONENTS,
                                                  m_root.Path() / COMPONENTS);
        // The root is switched last, once the damaged screen and the linked components are both in
        // place.
        engine::Resources::SetRoot(m_root.Path());
    }

    tests::TemporaryFolder m_root;
};

TEST_P(ShooterDamagedGradientTest, RefusesTheScreenNamingTheFieldAndItsFault) {
    ShipWithGradient(GetParam().m_gradient);
    // Capturing starts after the files are prepared, so the log holds only what the lookup below
    // writes.
    engine::LogCapture expectedErrors;

    EXPECT_EQ(frame::UIViewTemplates::Find(ROUTE), nullptr);

    const std::string prefix = "The screen template " + frame::UIViewTemplates::PathOf(ROUTE) + " cannot be read: ";
    // The path, the component and the problem are looked for separately, which leaves the wording
    // between them free.
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, prefix));
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "component \"ShooterView\""));
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, std::string(GetParam().m_problem)));
}

// Each row breaks the gradient at a different depth: the whole value, a key, or a number within a
// key. In KeyOfThreeNumbers the first key is valid, so the message has to name index 1. The lambda
// at the end makes m_name part of the test's name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, ShooterDamagedGradientTest,
    testing::Values(
        DamagedGradientCase{"NotAList", R"("red")", "'m_warningColorGradient': expected a list, found string"},
        DamagedGradientCase{"KeyOfThreeNumbers", "[[0, 1, 1, 0], [1, 1, 0]]",
                            "'m_warningColorGradient[1]': expected [time, r, g, b] or [time, r, g, b, a], found 3 "
                            "numbers"},
        DamagedGradientCase{"WordForAColour", R"([[0, "yellow", 1, 0]])", "'m_warningColorGradient[0][1]'"},
        DamagedGradientCase{"KeyNotAList", "[0.5]", "'m_warningColorGradient[0]': expected a list, found number"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace arcade
