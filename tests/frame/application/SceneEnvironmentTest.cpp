/*
 * Checks how a scene name is mapped to an environment, with one parameterised test run over a
 * table of names and expected results. The rows fix a case-sensitive match that finds Production
 * anywhere in the name and tries it before Testing, so TestingProduction gives Production, while
 * production and Main both give Other.
 */
#include "frame/application/SceneEnvironment.h"

#include <ostream>
#include <string_view>

#include <gtest/gtest.h>

namespace frame {
namespace {

struct SceneCase {
    std::string_view m_name;
    std::string_view m_sceneName;
    SceneEnvironment m_expected;

    // GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its
    // raw bytes.
    friend void PrintTo(const SceneCase& a_case, std::ostream* a_out) { *a_out << a_case.m_name; }
};

class SceneEnvironmentTest : public testing::TestWithParam<SceneCase> {};

TEST_P(SceneEnvironmentTest, FollowsTheSceneName) {
    EXPECT_EQ(SceneEnvironmentOf(GetParam().m_sceneName), GetParam().m_expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SceneEnvironmentTest,
    testing::Values(SceneCase{"Production", "Production", SceneEnvironment::Production},
                    SceneCase{"ProductionInsideTheName", "MainProductionScene", SceneEnvironment::Production},
                    SceneCase{"ProductionIsTestedFirst", "TestingProduction", SceneEnvironment::Production},
                    SceneCase{"Testing", "Testing", SceneEnvironment::Testing},
                    SceneCase{"LowerCaseIsNotProduction", "production", SceneEnvironment::Other},
                    SceneCase{"AnyOtherName", "Main", SceneEnvironment::Other}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace frame
