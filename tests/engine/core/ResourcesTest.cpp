/*
 * Checks how templates are loaded by a path relative to a root folder, without extension, and
 * shared through a static cache. Tests that need their own files point the root at a temporary
 * folder and write JSON there, and the others use the root the base fixture provides. A missing or
 * refused path answers null, while a file that exists but does not parse throws.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateError.h"
#include "tests/engine/core/TemplateProbe.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

class ResourcesTest : public test::TemplateFixture {
protected:
    // Maps a template path to its file, so "Views/Card" becomes Views/Card.json under the
    // temporary folder. The stream is a temporary, so the file is flushed and closed before the
    // next Load reads it.
    void WriteFile(const std::string& a_path, const std::string& a_text) {
        const std::filesystem::path file = m_folder.Path() / (a_path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << a_text;
    }

    tests::TemporaryFolder m_folder;
};

TEST_F(ResourcesTest, AnswersTheCachedTemplateForTheSamePath) {
    const std::shared_ptr<const Template> first = Resources::Load("Templates/Row");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "Row");
    EXPECT_EQ(first->Path(), "Templates/Row");
    EXPECT_EQ(Resources::Load("Templates/Row"), first);
    EXPECT_EQ(Resources::CachedCount(), 1u);
}

TEST_F(ResourcesTest, KeepsAnsweringTheCachedTemplateAfterItsFileChangesUntilTheCacheIsCleared) {
    Resources::SetRoot(m_folder.Path());
    WriteFile("Views/Card", R"({"tag": "First"})");
    const std::shared_ptr<const Template> first = Resources::Load("Views/Card");
    WriteFile("Views/Card", R"({"tag": "Second"})");
    // Compares pointers, not content: the rewritten file is not looked at while the cache holds
    // the path.
    EXPECT_EQ(Resources::Load("Views/Card"), first);

    Resources::Clear();
    ASSERT_NE(Resources::Load("Views/Card"), nullptr);
    EXPECT_TRUE(Resources::Load("Views/Card")->Root().CompareTag("Second"));
}

TEST_F(ResourcesTest, AnswersNullAndLogsNothingForAMissingPath) {
    const LogCapture capture;
    EXPECT_EQ(Resources::Load("Presentation/Views/NowhereUIView"), nullptr);
    EXPECT_EQ(Resources::Load("Templates"), nullptr) << "a folder is not a template";
    EXPECT_TRUE(capture.Entries().empty());
    // Misses are not cached, so a file that appears later can still be found.
    EXPECT_EQ(Resources::CachedCount(), 0u);
}

TEST_F(ResourcesTest, RefusesPathsThatCouldLeaveTheRoot) {
    // The root is one level below the folder, so "../outside" names a file that really exists and
    // null can only come from the path check.
    Resources::SetRoot(m_folder.Path() / "root");
    WriteFile("outside", "{}");
    WriteFile("root/inside", "{}");
    ASSERT_NE(Resources::Load("inside"), nullptr);
    for (const char* path : {"../outside", "./inside", "/inside", "a//inside", "inside/", "..\\outside", ""})
        EXPECT_EQ(Resources::Load(path), nullptr) << path;
    const std::string absolute = (m_folder.Path() / "outside").string();
    EXPECT_EQ(Resources::Load(absolute), nullptr);
}

TEST_F(ResourcesTest, ReportsAFileThatIsNotJsonByTemplatePath) {
    Resources::SetRoot(m_folder.Path());
    WriteFile("Views/Broken", R"({"children": [)");
    try {
        (void)Resources::Load("Views/Broken");
        // FAIL returns from the test rather than throwing, so the handler below does not swallow
        // it.
        FAIL() << "broken JSON must be refused";
    } catch (const TemplateError& error) {
        EXPECT_NE(std::string(error.what()).find(R"(Template "Views/Broken")"), std::string::npos) << error.what();
    }
}

TEST_F(ResourcesTest, FindsATemplateAddedFromCodeAndForgetsItWithTheCache) {
    Resources::Add(std::make_shared<const Template>("Made/InCode", std::make_unique<SceneObject>("InCode")));
    ASSERT_NE(Resources::Load("Made/InCode"), nullptr);
    EXPECT_EQ(Resources::Load("Made/InCode")->Name(), "InCode");
    // Add refuses a path that leaves the root by throwing, where Load answers null.
    EXPECT_THROW(Resources::Add(std::make_shared<const Template>("../Bad", std::make_unique<SceneObject>("Bad"))),
                 std::invalid_argument);

    // Changing the root also empties the cache, so templates made in code must be added after it.
    Resources::SetRoot(m_folder.Path());
    EXPECT_EQ(Resources::Load("Made/InCode"), nullptr);
}

} // namespace
} // namespace engine
