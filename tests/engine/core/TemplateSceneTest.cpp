/*
 * Checks scenes that are built from a template when they are loaded by name. Registration stores a
 * scene name with a template path, and loading the scene turns the children of the template's root
 * into the roots of the scene. The root itself is never created, so it may not carry components.
 */
#include "engine/core/TemplateScene.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Template.h"
#include "tests/engine/core/TemplateProbe.h"

namespace engine {
namespace {

using Entries = std::vector<std::string>;

class TemplateSceneTest : public test::TemplateFixture {
protected:
    // The registry outlives the fixture, so both names are removed after every test, including
    // those that registered neither.
    ~TemplateSceneTest() override {
        SceneRegistry::Unregister("FromTemplate");
        SceneRegistry::Unregister("Nowhere");
    }
};

TEST_F(TemplateSceneTest, BuildsTheRootsFromTheTemplateRootsChildrenWithTheirOwnNames) {
    RegisterTemplateScene("FromTemplate", "Scenes/Sample");
    m_runtime.LoadScene("FromTemplate");

    Scene& scene = ActiveScene();
    EXPECT_EQ(scene.Name(), "FromTemplate");
    ASSERT_EQ(scene.RootCount(), 2u);
    EXPECT_EQ(scene.GetRoot(0).Name(), "Controller");
    EXPECT_EQ(scene.GetRoot(1).Name(), "PopUpCanvas");
    EXPECT_EQ(scene.GetRoot(1).Parent(), nullptr);
    // The first root gets all its hooks before the second branch starts, and each object is
    // created before it is enabled.
    EXPECT_EQ(m_record.Take(), (Entries{"controller.OnCreate", "controller.OnEnable", "row.OnCreate", "row.OnEnable"}));
    EXPECT_EQ(scene.GetRoot(0).GetComponent<test::Probe>()->m_target.Get(), &scene.GetRoot(1))
        << "references cross between roots";
    EXPECT_EQ(scene.FindObject("PopUpCanvas/Row")->GetScene(), &scene);
}

TEST_F(TemplateSceneTest, RefusesATemplateWhoseRootCarriesComponents) {
    const std::shared_ptr<const Template> row = Resources::Load("Templates/Row");
    ASSERT_NE(row, nullptr);
    // The refusal must come before anything is built, as the root count below shows.
    EXPECT_THROW(BuildSceneFromTemplate(ActiveScene(), *row), std::invalid_argument);
    EXPECT_EQ(ActiveScene().RootCount(), 0u);
}

TEST_F(TemplateSceneTest, LogsAnErrorWhenTheTemplateIsMissingAtLoad) {
    // A missing template doesn't matter yet at registration: the path is looked up at load.
    RegisterTemplateScene("Nowhere", "Templates/Nowhere");
    const LogCapture capture;
    m_runtime.LoadScene("Nowhere");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, R"(no template at "Templates/Nowhere")"));
    // The failed load leaves an active scene without objects and doesn't throw to the caller.
    EXPECT_EQ(ActiveScene().RootCount(), 0u);
}

} // namespace
} // namespace engine
