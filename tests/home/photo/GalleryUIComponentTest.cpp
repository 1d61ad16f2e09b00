// The gallery component over its shipped template: the picker's answers, the preview, the confirmation
// and the capture it hands back.
#include "home/photo/GalleryUIComponent.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Label.h"
#include "tests/home/photo/PhotoScene.h"

namespace home {
namespace {

using platform::nativeplugins::NativeGallery;

// Opens the gallery component from its template and plays the platform picker's part by answering
// the pending pick. The answer leads to a preview, a finished picture or a close, and the owner
// record in the base scene keeps whichever arrives. Open must come first, since it starts the pick
// that the tests answer. A weak reference to the object then tells whether the component has
// ended.
class GalleryUIComponentTest : public test::PhotoScene {
protected:
    GalleryUIComponent& Open(GalleryUIComponent::Confirm a_confirm) {
        engine::SceneObject& object =
            engine::Instantiate(*LoadTemplate("Presentation/Components/GalleryPhotoComponent"));
        // Kept apart from the returned component, because that reference must not be used once the
        // object is destroyed, while this one can still be tested.
        m_object = engine::Ref<engine::SceneObject>(object);
        auto& gallery = *object.GetComponent<GalleryUIComponent>();
        gallery.Init(m_owner.OnSelected(), m_owner.OnClose(), a_confirm);
        m_runtime.Step();
        return gallery;
    }
    [[nodiscard]] bool Gone() {
        // Destruction shows up after a frame has run, so the step comes before the check.
        m_runtime.Step();
        return !m_object;
    }

    engine::Ref<engine::SceneObject> m_object;
};

TEST_F(GalleryUIComponentTest, WithoutConfirmationAPickReturnsACaptureAtTheReferenceResolution) {
    Open(GalleryUIComponent::Confirm::Without);
    EXPECT_TRUE(NativeGallery::IsPickOpen()) << "the picker opens at once";
    // The capture starts before the answer so that the line logged while handling it is caught.
    engine::LogCapture log;
    ASSERT_TRUE(NativeGallery::AnswerPicked(1024, 768));
    ASSERT_EQ(m_owner.m_pictures.size(), 1U) << "no further tap is needed";
    ASSERT_NE(m_owner.m_pictures[0], nullptr);
    // The 1024 by 768 landscape pick comes back as 750 by 1334, so the result's size does not
    // follow the picked image.
    EXPECT_EQ(m_owner.m_pictures[0]->Width(), 750);
    EXPECT_EQ(m_owner.m_pictures[0]->Height(), 1334);
    EXPECT_TRUE(log.Contains("Picked media count: 1"));
    EXPECT_TRUE(Gone()) << "a result ends the component";
    // The component ends itself after a result. The owner's close callback is not involved, so an
    // owner must not wait for it here.
    EXPECT_EQ(m_owner.m_closes, 0);
}

TEST_F(GalleryUIComponentTest, AWideImageSetsThePreviewRatioAboveOneAndWaitsForConfirm) {
    GalleryUIComponent& gallery = Open(GalleryUIComponent::Confirm::With);
    ASSERT_TRUE(NativeGallery::AnswerPicked(2048, 1024));
    engine::SceneObject& preview = FindIn(gallery.Object(), "Frame/Preview");
    EXPECT_TRUE(preview.ActiveSelf());
    // The ratio is width over height: 2048 / 1024 = 2.
    EXPECT_FLOAT_EQ(preview.GetComponent<engine::ui::AspectRatioFitter>()->AspectRatio(), 2.0f);
    EXPECT_TRUE(FindIn(gallery.Object(), "PostPhoto").ActiveSelf());
    EXPECT_TRUE(m_owner.m_pictures.empty()) << "the player has not confirmed yet";

    Click(FindIn(gallery.Object(), "PostPhoto/Confirm"));
    ASSERT_EQ(m_owner.m_pictures.size(), 1U);
    EXPECT_EQ(m_owner.m_pictures[0]->Width(), 750);
    EXPECT_TRUE(Gone());
}

TEST_F(GalleryUIComponentTest, BackInThePreviewClosesWithoutATexture) {
    GalleryUIComponent& gallery = Open(GalleryUIComponent::Confirm::With);
    ASSERT_TRUE(NativeGallery::AnswerPicked(600, 600));
    Click(FindIn(gallery.Object(), "PostPhoto/Back"));
    // On this path the owner's callback destroys the object, which is why the close count and the
    // disappearance go together.
    EXPECT_EQ(m_owner.m_closes, 1);
    EXPECT_TRUE(m_owner.m_pictures.empty());
    EXPECT_TRUE(Gone());
}

// One way for a pick to end without a picture. The answer is a plain function pointer, so the
// lambdas in the table cannot capture anything. The name becomes part of the test's name and must
// be unique, with letters, digits or underscores alone.
struct EndCase {
    std::string_view m_name;
    bool (*m_answer)();
    std::string_view m_logged;
};

class GalleryUIComponentEndTest : public GalleryUIComponentTest, public testing::WithParamInterface<EndCase> {};

TEST_P(GalleryUIComponentEndTest, ClosesWithoutAPictureAndLogsWhy) {
    Open(GalleryUIComponent::Confirm::With);
    engine::LogCapture log;
    ASSERT_TRUE(GetParam().m_answer());
    EXPECT_EQ(m_owner.m_closes, 1);
    EXPECT_TRUE(m_owner.m_pictures.empty());
    // A substring match, so the table can give just the start of a longer line, but its spacing
    // has to be exact, including the two spaces after the colon.
    EXPECT_TRUE(log.Contains(GetParam().m_logged));
    EXPECT_TRUE(Gone());
}

INSTANTIATE_TEST_SUITE_P(
    Table, GalleryUIComponentEndTest,
    testing::Values(EndCase{"Cancelled", [] { return NativeGallery::AnswerCancelled(); }, "Picker Filed:  the player"},
                    EndCase{"Failed", [] { return NativeGallery::AnswerFailed("no storage access"); },
                            "Picker Filed:  no storage access"},
                    // A successful answer with no item has nothing to show: it ends as a cancel does.
                    EndCase{"Empty", [] { return NativeGallery::AnswerEmpty(); }, "Picked media count: 0"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(GalleryUIComponentTest, AnAnswerAfterTheComponentWentIsDropped) {
    GalleryUIComponent& gallery = Open(GalleryUIComponent::Confirm::Without);
    // The object goes while the pick is still pending. The later answer is accepted by the picker,
    // yet neither owner callback may run. The gallery reference is dead after the next step.
    engine::Destroy(gallery.Object());
    m_runtime.Step();
    EXPECT_TRUE(NativeGallery::AnswerPicked(100, 100)) << "the pick was still open";
    EXPECT_TRUE(m_owner.m_pictures.empty());
    EXPECT_EQ(m_owner.m_closes, 0);
}

TEST_F(GalleryUIComponentTest, TheTooBigNoticeNamesTheTemplatesSizes) {
    GalleryUIComponent& gallery = Open(GalleryUIComponent::Confirm::With);
    gallery.Notification();
    m_runtime.Step();
    // Instantiated objects carry the "(Clone)" suffix, so the lookup needs it.
    engine::SceneObject* notice = m_popUpCanvas->Find("PopUpUIComponent(Clone)");
    ASSERT_NE(notice, nullptr);
    bool named = false;
    // Any label may hold the size, and inactive ones are searched too, so the check does not
    // depend on the notice's layout or on what is showing.
    for (const auto* label : notice->GetComponentsInChildren<engine::ui::Label>(engine::IncludeInactive::Yes))
        named = named || label->Text().find("1024x1024") != std::string::npos;
    EXPECT_TRUE(named);
}

} // namespace
} // namespace home
