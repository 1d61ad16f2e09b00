// The avatar over its shipped template: its three looks, its colours, the one-time pop-in and a template
// that lacks some of its parts.
#include "home/widgets/AvatarUIComponent.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/core/Objects.h"
#include "engine/math/Color32.h"
#include "engine/ui/Image.h"
#include "tests/home/widgets/HomeWidgetScene.h"

namespace home {
namespace {

using engine::Color;
using engine::Color32;
using engine::SceneObject;
using engine::ui::Image;

// Puts an avatar from its template on the pop-up canvas and checks what its parts show after each
// call. Init chooses the starting look, colours and visibility; later calls swap the look or
// recolour the parts independently. The pop-in is state that outlasts an Init, so the order of
// Init calls matters to it. Tests read looks through Look and colours through ColourAt, both by
// path in the template.
class AvatarUIComponentTest : public test::HomeWidgetScene {
protected:
    // A frame runs after the avatar is made, so tests begin with a component that has been through
    // its first update.
    AvatarUIComponentTest() : m_object(InstantiatePopUp(AvatarUIComponent::TEMPLATE_PATH)) { m_runtime.Step(); }

    [[nodiscard]] Image& ImageAt(std::string_view a_path) { return *FindIn(m_object, a_path).GetComponent<Image>(); }
    // Compares in whole bytes, so the rounding of float channels cannot make equal colours differ.
    [[nodiscard]] Color32 ColourAt(std::string_view a_path) { return Color32::FromColor(ImageAt(a_path).GetColor()); }
    [[nodiscard]] AvatarUIComponent& Avatar() { return *m_object.GetComponent<AvatarUIComponent>(); }
    [[nodiscard]] bool PopInEnabled() { return m_object.GetComponent<engine::Animation>()->IsEnabled(); }

    // The look as the three parts show it: loading background, photo and placeholder.
    [[nodiscard]] std::string Look() {
        // The loading part is switched as an object, the other two through their image component.
        // Any combination other than exactly one showing gives "mixed", so a look left half
        // changed is noticed.
        const bool loading = FindIn(m_object, "Loading").ActiveSelf();
        const bool photo = ImageAt("Photo").IsEnabled();
        const bool placeHolder = ImageAt("PlaceHolder").IsEnabled();
        if (loading && !photo && !placeHolder) return "Loading";
        if (!loading && photo && !placeHolder) return "Photo";
        if (!loading && !photo && placeHolder) return "Placeholder";
        return "mixed";
    }

    SceneObject& m_object;
};

constexpr Color32 kDefault{249, 249, 249, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kSeenBottom{227, 227, 227, 255};

TEST_F(AvatarUIComponentTest, InitShowsTheLoadingLookOrThePlaceholderInTheDefaultColours) {
    // The arguments are whether to animate, whether to start as loading and whether to be visible.
    // Here that means a still, visible avatar in the loading look.
    Avatar().Init(false, true, true);
    EXPECT_EQ(Look(), "Loading");
    EXPECT_EQ(ColourAt("Border"), kDefault);
    EXPECT_EQ(ColourAt("Background/Top"), kDefault);
    EXPECT_EQ(ColourAt("Background/Bottom"), kDefault);
    EXPECT_EQ(ColourAt("Loading"), kDefault);
    EXPECT_EQ(ColourAt("Loading/Points"), kRed);
    EXPECT_FALSE(FindIn(m_object, "Seen").ActiveSelf());
    EXPECT_EQ(FindIn(m_object, "Shadow").GetTransform().LocalScale(), engine::Vector3(1.2f, 1.2f, 1.2f));
    EXPECT_TRUE(m_object.ActiveSelf());

    // A second Init starts over: without loading the placeholder takes its place, and the last
    // false hides the whole object.
    Avatar().Init(false, false, false);
    EXPECT_EQ(Look(), "Placeholder");
    EXPECT_FALSE(m_object.ActiveSelf()) << "not visible at begin";
}

TEST_F(AvatarUIComponentTest, AnyLookFollowsAnyOther) {
    Avatar().Init(false, false, true);
    // Goes from placeholder to photo, then to loading and back to placeholder. Each step has to
    // switch off the part that showed before.
    Avatar().SetPhoto(m_picture);
    EXPECT_EQ(Look(), "Photo");
    EXPECT_TRUE(Avatar().PhotoIsSet());
    EXPECT_EQ(Avatar().GetPhoto(), m_picture);

    Avatar().SetAsLoading();
    EXPECT_EQ(Look(), "Loading");
    EXPECT_FALSE(Avatar().PhotoIsSet());

    // A null photo means there is none to show, so the placeholder returns instead of an empty
    // picture.
    Avatar().SetPhoto(nullptr);
    EXPECT_EQ(Look(), "Placeholder");
    EXPECT_EQ(Avatar().GetPhoto(), nullptr);
}

TEST_F(AvatarUIComponentTest, SeenWhitensTheRingAndTopAndKeepsThoseColoursWhenUnseen) {
    Avatar().Init(false, false, true);
    Avatar().DrawAsSeen(true);
    EXPECT_TRUE(FindIn(m_object, "Seen").ActiveSelf());
    EXPECT_EQ(ColourAt("Border"), kWhite);
    EXPECT_EQ(ColourAt("Background/Top"), kWhite);
    EXPECT_EQ(ColourAt("Background/Bottom"), kSeenBottom);

    // Unseeing hides only the mark. Restoring the colours takes the separate DefaultColoring call
    // below.
    Avatar().DrawAsSeen(false);
    EXPECT_FALSE(FindIn(m_object, "Seen").ActiveSelf());
    EXPECT_EQ(ColourAt("Border"), kWhite);
    EXPECT_EQ(ColourAt("Background/Bottom"), kSeenBottom);

    Avatar().DefaultColoring();
    EXPECT_EQ(ColourAt("Border"), kDefault);
    EXPECT_EQ(ColourAt("Background/Bottom"), kDefault);
}

TEST_F(AvatarUIComponentTest, ThePopInIsEnabledOnlyByTheFirstAnimatedInit) {
    Avatar().Init(true, false, true);
    EXPECT_TRUE(PopInEnabled());
    // The second Init actively disables the animation that the first enabled, although it asks for
    // it again.
    Avatar().Init(true, false, true);
    EXPECT_FALSE(PopInEnabled()) << "a second Init never plays it again";
}

TEST_F(AvatarUIComponentTest, AnUnanimatedInitSpendsThePopIn) {
    // The first Init uses up the one chance even when it does not animate, so the animated one
    // after it stays still and AlreadyAnimated is true.
    Avatar().Init(false, false, true);
    EXPECT_FALSE(PopInEnabled());
    Avatar().Init(true, false, true);
    EXPECT_FALSE(PopInEnabled());
    EXPECT_TRUE(Avatar().AlreadyAnimated());
}

TEST_F(AvatarUIComponentTest, AHiddenPhotoIsShownButTransparentUntilUnhidden) {
    Avatar().Init(false, true, true);
    // Hidden before the photo arrives: hiding is a lasting state that also applies to pictures set
    // later.
    Avatar().HideImage(true);
    Avatar().SetPhoto(m_picture);
    EXPECT_TRUE(ImageAt("Photo").IsEnabled());
    // The photo counts as shown, since its component is enabled, and only its alpha of 0 keeps it
    // from sight. Unhiding therefore needs no second SetPhoto.
    EXPECT_FLOAT_EQ(ImageAt("Photo").ShownColor().a, 0.0f);
    EXPECT_FLOAT_EQ(ImageAt("PlaceHolder").Tint().a, 0.0f);

    Avatar().HideImage(false);
    EXPECT_FLOAT_EQ(ImageAt("Photo").ShownColor().a, 1.0f);
    EXPECT_TRUE(ImageAt("Photo").IsEnabled());
}

TEST_F(AvatarUIComponentTest, ColourFormsAndCopiesReachEachPart) {
    const Color border = Color32(10, 20, 30, 255).ToColor();
    const Color top = Color32(40, 50, 60, 255).ToColor();
    const Color bottom = Color32(70, 80, 90, 255).ToColor();
    // The three-colour form sets the ring, the top half and the bottom half, in that order. Each
    // colour has its own numbers, so a mix-up of parts would show.
    Avatar().SetBorderAndBgColor(border, top, bottom);
    EXPECT_EQ(Avatar().GetBorderColor(), std::optional<Color>(border));
    EXPECT_EQ(Avatar().GetBackgroundColors(), AvatarUIComponent::BackgroundColors(top, bottom));

    SceneObject& other = InstantiatePopUp(AvatarUIComponent::TEMPLATE_PATH);
    m_runtime.Step();
    // Copies onto a second avatar, whose parts are read directly because the helpers look only
    // under m_object.
    other.GetComponent<AvatarUIComponent>()->CopyColors(Avatar());
    EXPECT_EQ(Color32::FromColor(FindIn(other, "Border").GetComponent<Image>()->GetColor()), Color32(10, 20, 30, 255));
    EXPECT_EQ(Color32::FromColor(FindIn(other, "Background/Bottom").GetComponent<Image>()->GetColor()),
              Color32(70, 80, 90, 255));

    // A single colour goes to the ring and the background alike.
    Avatar().SetBorderAndBgColor(top);
    EXPECT_EQ(ColourAt("Border"), Color32(40, 50, 60, 255));
    EXPECT_EQ(ColourAt("Background/Bottom"), Color32(40, 50, 60, 255));
    // With two colours the first goes to the ring and the second to the background, so the ring
    // turns to 70, 80, 90 and the top to 10, 20, 30.
    Avatar().SetBorderAndBgColor(bottom, border);
    EXPECT_EQ(ColourAt("Border"), Color32(70, 80, 90, 255));
    EXPECT_EQ(ColourAt("Background/Top"), Color32(10, 20, 30, 255));
}

TEST_F(AvatarUIComponentTest, ATemplateWithoutRingOrHalvesTakesEveryColourCall) {
    // The parts are taken away before Init, and the frame after that lets the destruction take
    // effect, so the calls below meet a template that really lacks them.
    engine::Destroy(FindIn(m_object, "Border"));
    engine::Destroy(FindIn(m_object, "Background"));
    m_runtime.Step();

    EXPECT_NO_THROW({
        Avatar().Init(true, false, true);
        Avatar().DrawAsSeen(true);
        Avatar().SetBorderAndBgColor(Color::Red());
        Avatar().SetBackgroundColor(Color::Red(), Color::Green());
    });
    // A missing ring is reported as no colour at all, which a caller can tell apart from black or
    // transparent.
    EXPECT_EQ(Avatar().GetBorderColor(), std::nullopt);
    EXPECT_EQ(Avatar().GetBackgroundColors(), AvatarUIComponent::BackgroundColors());
    EXPECT_EQ(ColourAt("Loading/Points"), kRed) << "the parts that are there still take their colours";

    SceneObject& complete = InstantiatePopUp(AvatarUIComponent::TEMPLATE_PATH);
    m_runtime.Step();
    auto& full = *complete.GetComponent<AvatarUIComponent>();
    full.SetBorderAndBgColor(Color::Blue());
    // Copying from an avatar without a ring has to skip the ring, so the blue set just before
    // survives.
    full.CopyColors(Avatar());
    EXPECT_EQ(full.GetBorderColor(), std::optional<Color>(Color::Blue())) << "nothing to copy from a missing ring";
}

} // namespace
} // namespace home
