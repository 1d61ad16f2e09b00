// The retry pop-up over its shipped template: what it shows for its model and how it closes.
#include "frame/ui/ZVKMonoPopUpRetry.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Concatenate.h"
#include "engine/core/Delegate.h"
#include "frame/ui/PopUpRetryAssets.h"
#include "frame/ui/ZVKPopUpCodeAceptedModel.h"
#include "frame/ui/ZVKPopUpInvitationModel.h"
#include "tests/frame/analytics/InstalledAnalytics.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tests/frame/ui/PanelScene.h"

namespace frame {
namespace {

using engine::SceneObject;

// Opens the pop-up from its shipped template and reads it back through object paths, so renaming
// an object in the template breaks these tests. FindIn throws on an unknown path, which tells a
// missing object apart from a wrong value.
class ZVKMonoPopUpRetryTest : public test::PanelScene {
protected:
    // Instantiates the pop-up, constructs it with the model and lets it first run.
    ZVKMonoPopUpRetry& Open(const std::shared_ptr<ZVKPopUpRetryModel>& a_model) {
        SceneObject& object = InstantiatePopUp(ZVKMonoPopUpRetry::TEMPLATE_PATH);
        auto& popUp = *object.GetComponent<ZVKMonoPopUpRetry>();
        // The model has to be in place before the step, because the pop-up's first run shows what
        // the model holds.
        popUp.Construct(a_model);
        m_runtime.Step();
        return popUp;
    }
    [[nodiscard]] static std::string TextOf(ZVKMonoPopUpRetry& a_popUp, std::string_view a_path) {
        return FindIn(a_popUp.Object(), a_path).GetComponent<engine::ui::Label>()->Text();
    }
    // Falls back to "none" so that a missing sprite shows up as a readable mismatch instead of a
    // null dereference.
    [[nodiscard]] static std::string IconOf(ZVKMonoPopUpRetry& a_popUp) {
        const auto& sprite = FindIn(a_popUp.Object(), "Window/Icon").GetComponent<engine::ui::Image>()->GetSprite();
        return sprite ? sprite->Name() : "none";
    }
    [[nodiscard]] static int OneShots(ZVKMonoPopUpRetry& a_popUp) {
        return a_popUp.Object().GetComponent<engine::AudioSource>()->OneShotCount();
    }
    // Reads the flag of the graphic component, not whether its object is active: a part can be
    // switched off here while its object stays in the scene.
    [[nodiscard]] static bool Enabled(ZVKMonoPopUpRetry& a_popUp, std::string_view a_path) {
        return FindIn(a_popUp.Object(), a_path).GetComponent<engine::ui::Graphic>()->IsEnabled();
    }

    test::NavigatorStub m_navigator;
    test::InstalledAnalytics m_analytics;
};

// With 2 of 5 retries the model still has room, which selects the "Retrail" icon. The expected
// texts are read from the model, so this test checks the wiring from model to labels and not the
// wording.
TEST_F(ZVKMonoPopUpRetryTest, AnAcceptedCodeShowsItsTextsTheRetryIconAndPlaysTheInvitationOnce) {
    const auto model = std::make_shared<ZVKPopUpCodeAceptedModel>(m_navigator, "ana", 5, 2, true);
    ZVKMonoPopUpRetry& popUp = Open(model);

    EXPECT_EQ(TextOf(popUp, "Window/Title"), model->Title());
    EXPECT_EQ(TextOf(popUp, "Window/SubTitle"), model->SubTitle());
    EXPECT_EQ(TextOf(popUp, "Window/Info"), model->Info());
    EXPECT_EQ(TextOf(popUp, "Window/Interact/Text"), model->Btn1());
    EXPECT_EQ(IconOf(popUp), "Retrail");
    EXPECT_EQ(OneShots(popUp), 1);
    EXPECT_FALSE(Enabled(popUp, "Window/Close")) << "the code-accepted pop-up has no close button";
    EXPECT_FALSE(Enabled(popUp, "Window/InfoBot"));

    // Open ran one step and the count is already 1; three more frames would raise it if the sound
    // were started on each update.
    m_runtime.RunFrames(3);
    EXPECT_EQ(OneShots(popUp), 1) << "a one-shot, not a loop";
}

// 47 of 47 is the full case. The model tests expect empty texts for it, so the wording is compared
// with literals here rather than with the model's own strings.
TEST_F(ZVKMonoPopUpRetryTest, AFullInvitationShowsItsOwnTextsTheNewIconAndNoSound) {
    const auto model = std::make_shared<ZVKPopUpInvitationModel>(m_navigator, "ana", 47, 47, true);
    // Models start without a close button, so this is set before Open for the pop-up to find it
    // when constructed.
    model->SetHaveCloseBtn(true);
    ZVKMonoPopUpRetry& popUp = Open(model);

    EXPECT_EQ(TextOf(popUp, "Window/Title"), "Invitation accepted!");
    EXPECT_EQ(TextOf(popUp, "Window/Info"), "Ana accepted your invitation and joined Pimbo. You already have the most "
                                            "extra retries that invitations can give.");
    EXPECT_EQ(IconOf(popUp), "New");
    EXPECT_EQ(OneShots(popUp), 0);
    EXPECT_TRUE(Enabled(popUp, "Window/Close"));
}

TEST_F(ZVKMonoPopUpRetryTest, AcceptRunsTheCreatorsHandlerBeforeThePopUpGoes) {
    const auto model = std::make_shared<ZVKPopUpInvitationModel>(m_navigator, "ana", 47, 3, true);
    // Filled in only after Open, since the handler is added before the pop-up exists. Creator
    // therefore keeps the address of this pointer and reads it when called; it must be set before
    // the click.
    SceneObject* object = nullptr;
    std::vector<bool> destroyedWhenHeard;
    struct Creator {
        void OnClose() { m_heard->push_back((*m_object)->IsDestroyed()); }
        SceneObject** m_object;
        std::vector<bool>* m_heard;
    } creator{&object, &destroyedWhenHeard};
    model->OnClose().Add(engine::Delegate<>::Bind<&Creator::OnClose>(creator));
    ZVKMonoPopUpRetry& popUp = Open(model);
    object = &popUp.Object();
    // The handle turns false once the object is destroyed, so the closing can be checked without
    // touching the raw pointer again.
    const engine::Ref<SceneObject> handle(*object);

    Click(FindIn(*object, "Window/Interact"));

    // One entry with the value false means the handler ran exactly once, while the pop-up was
    // still alive.
    EXPECT_EQ(destroyedWhenHeard, std::vector<bool>{false});
    EXPECT_FALSE(handle) << "the pop-up closed";
}

TEST_F(ZVKMonoPopUpRetryTest, TheCloseButtonCloses) {
    const auto model = std::make_shared<ZVKPopUpInvitationModel>(m_navigator, "ana", 47, 3, true);
    model->SetHaveCloseBtn(true);
    bool interacted = false;
    // Recorded to prove that closing by this button does not count as accepting: the flag must
    // stay false after the click.
    model->SetOnInteractAction([&interacted] { interacted = true; });
    ZVKMonoPopUpRetry& popUp = Open(model);
    const engine::Ref<SceneObject> handle(popUp.Object());

    Click(FindIn(popUp.Object(), "Window/Close"));

    EXPECT_FALSE(handle);
    EXPECT_FALSE(interacted);
}

TEST_F(ZVKMonoPopUpRetryTest, HidesShowsAndDropsItsBackground) {
    ZVKMonoPopUpRetry& popUp = Open(std::make_shared<ZVKPopUpInvitationModel>(m_navigator, "ana", 47, 3, true));

    popUp.Hide();
    EXPECT_FALSE(popUp.Object().ActiveSelf());
    popUp.Show();
    EXPECT_TRUE(popUp.Object().ActiveSelf());
    // Only the background graphic is expected to be disabled; the pop-up was shown again just
    // before.
    popUp.HideBackground();
    EXPECT_FALSE(Enabled(popUp, "Background"));
}

TEST_F(ZVKMonoPopUpRetryTest, AGonePopUpNoLongerHearsItsModelAndLetsGoWhatItKept) {
    const auto model = std::make_shared<ZVKPopUpInvitationModel>(m_navigator, "ana", 47, 3, true);
    ZVKMonoPopUpRetry& popUp = Open(model);
    auto kept = std::make_shared<int>(7);
    const std::weak_ptr<int> watch = kept;
    // The move matters: a strong reference left in the test would keep watch from expiring after
    // the pop-up is gone.
    popUp.KeepWhileOpen(std::move(kept));
    m_runtime.Step();
    // Shows that the pop-up really holds the object across a frame, so the later expiry can be put
    // down to its destruction.
    ASSERT_FALSE(watch.expired());

    engine::Destroy(popUp.Object());
    // Runs a frame after Destroy so that the destruction is carried out before the checks.
    m_runtime.Step();

    EXPECT_TRUE(watch.expired());
    // Closing raises OnClose, which would reach the destroyed pop-up if it had not unsubscribed.
    EXPECT_NO_THROW(model->Close()) << "the model outlives its pop-up and may still be closed";
}

TEST_F(ZVKMonoPopUpRetryTest, TheIconsAreTheInstalledAssets) {
    ZVKMonoPopUpRetry& popUp = Open(std::make_shared<ZVKPopUpCodeAceptedModel>(m_navigator, "ana", 5, 2, true));
    // Stricter than the name check in IconOf: the sprite shown must equal what the resolver
    // returns for the sprite folder joined with "Retrail".
    EXPECT_EQ(FindIn(popUp.Object(), "Window/Icon").GetComponent<engine::ui::Image>()->GetSprite(),
              engine::AssetResolver::Resolve<engine::Sprite>(
                  engine::Concatenate(PopUpRetryAssets::SPRITE_FOLDER, "Retrail")));
}

} // namespace
} // namespace frame
