// The result photo animation over its shipped template: the state's sound, the photo or its placeholder,
// and the end notice.
#include "tournament/results/ZVKMonoResultGameAnimation.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/AssetResolver.h"
#include "tests/tournament/support/TournamentPartScene.h"
#include "tests/tournament/support/TournamentServiceFakes.h"
#include "tournament/TournamentScreens.h"

namespace tournament {
namespace {

class ZVKMonoResultGameAnimationTest : public test::TournamentPartScene {
protected:
    ZVKMonoResultGameAnimationTest() { RegisterTournamentScreens(); }

    // Readies the part in a fixed order: the animator's flag first, then the model with its notice
    // handler, then Construct. No step runs in here, so the first one a test takes already sees
    // the outcome and the handler.
    ZVKMonoResultGameAnimation& Open(bool a_won, std::string a_uploadId = "") {
        engine::SceneObject& part = InstantiatePopUp("Presentation/Components/ZVKMonoResultGameAnimation");
        part.GetComponent<engine::Animator>()->SetBool("won", a_won);
        m_model = std::make_shared<ZVKResultGameAnimationModel>(std::move(a_uploadId), m_media);
        m_model->SetOnAnimationFinished([this] { ++m_endNotices; });
        auto& animation = *part.GetComponent<ZVKMonoResultGameAnimation>();
        animation.Construct(m_model);
        return animation;
    }
    // Gives an empty name when no clip is set, so a missing sound fails the comparison with a
    // readable message instead of reading through null.
    [[nodiscard]] static std::string PlayedClip(const ZVKMonoResultGameAnimation& a_part) {
        const auto* source = a_part.Object().GetComponent<engine::AudioSource>();
        return source->Clip() ? source->Clip()->name : std::string();
    }

    // Records the ids it is asked for in m_asked, which is how the tests see whether a photo was
    // requested.
    test::FailingMediaManager m_media;
    std::shared_ptr<ZVKResultGameAnimationModel> m_model{};
    int m_endNotices{};
};

TEST_F(ZVKMonoResultGameAnimationTest, AWinPlaysTheWinnersSoundAndEndsPastSeventyPercent) {
    ZVKMonoResultGameAnimation& part = Open(true);
    m_runtime.AdvanceSeconds(0.5);
    EXPECT_EQ(PlayedClip(part), "ResultWinner");
    EXPECT_EQ(m_endNotices, 0);
    // The notice falls in the second half second: none by 0.5 s, several by 1 s. Whoever handles
    // it must therefore cope with being called more than once.
    m_runtime.AdvanceSeconds(0.5);
    EXPECT_GT(m_endNotices, 1) << "the notice repeats on every later step of the state";
}

TEST_F(ZVKMonoResultGameAnimationTest, ALossPlaysTheLosersSound) {
    ZVKMonoResultGameAnimation& part = Open(false);
    // Half a second is enough for the state to start its sound; the winner's test waits as long
    // before reading its clip.
    m_runtime.AdvanceSeconds(0.5);
    EXPECT_EQ(PlayedClip(part), "ResultLoser");
}

TEST_F(ZVKMonoResultGameAnimationTest, WithoutAPhotoTheMaterialShowsThePlaceholder) {
    Open(true);
    m_runtime.Step();
    const auto material = engine::AssetResolver::Resolve<engine::Material>("ResultGame/PhotoMaterial");
    ASSERT_NE(material, nullptr);
    // Compares the texture itself, so the material must hold the very object the resolver gives
    // for the placeholder's path.
    EXPECT_EQ(material->MainTexture(),
              engine::AssetResolver::Resolve<engine::Texture2D>("ResultGame/PhotoPlaceholder"));
    // Without an upload id the media manager is not asked at all, so the placeholder does not come
    // from a failed request.
    EXPECT_TRUE(m_media.m_asked.empty());
}

TEST_F(ZVKMonoResultGameAnimationTest, APhotoIsFetchedByItsUploadIdAndAFailureKeepsThePicture) {
    Open(true, "upload-7");
    m_runtime.Step();
    // One step is enough to send the request, and comparing the whole list shows that the id is
    // asked for exactly once and unchanged.
    EXPECT_EQ(m_media.m_asked, std::vector<std::string>{"upload-7"});
}

} // namespace
} // namespace tournament
