/*
 * Exercises a backdrop component that animates its child images when it first runs and may play
 * one sound. The fixture builds a card, a backdrop and a hand-stepped runtime, and each test adds
 * images, attaches the component, then advances frames and reads positions, alphas, scales or the
 * tween count. Effects start on the first frame after the component is attached, so type,
 * intensity and audio entries have to be set before that frame. Timing checks sample values once
 * per frame and compare start times within one frame. Clip loading is answered by a test double,
 * which lets a test put the arrival of a clip before or after other events.
 */
#include "frame/itembackground/ItemBackground.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"
#include "frame/itembackground/GyroDir.h"

namespace frame {
namespace {

using engine::Vector2;
using engine::Vector3;
using engine::ui::Image;
using engine::ui::RectTransform;

// The delays checked below, such as 0.03, 0.12 and 0.15, are whole multiples of this step, so an
// effect's start falls on a frame rather than between two.
constexpr double FRAME = 0.01;
// A time read from frames of FRAME lies within one frame of the tween's own.
constexpr double TIME_TOLERANCE = FRAME + 1e-6;

// Answers clip loads when the test says so.
class ScriptedClipLoader final : public IAudioClipBundleLoader {
public:
    // Bundle and clip name are joined with a slash, so a test checks both in one string, for
    // example "itemsounds/Sparkle".
    void LoadAudioClip(const std::string& a_bundleName, const std::string& a_clipName, OnClip a_onLoad) override {
        m_requests.push_back(a_bundleName + "/" + a_clipName);
        m_pending.push_back(std::move(a_onLoad));
    }
    void Deliver(std::shared_ptr<const engine::AudioClip> a_clip) {
        // The exchange empties m_pending before the first callback runs. A callback that asks for
        // another clip then adds to the new list instead of changing the one being walked, and a
        // second Deliver does not repeat old answers.
        for (OnClip& pending : std::exchange(m_pending, {}))
            pending(a_clip);
    }

    // Keeps its entries after Deliver, so it shows what was ever asked for, not what is still
    // waiting.
    std::vector<std::string> m_requests;

private:
    std::vector<OnClip> m_pending;
};

// A 400 × 400 backdrop with an image of its own, under a card, driven by a tween engine of the test's.
class ItemBackgroundTest : public testing::Test {
protected:
    ItemBackgroundTest() {
        // Linear easing makes progress proportional to elapsed time. The expected positions after
        // one frame, such as a twentieth of the way in a 0.2 second slide, hold only with it.
        m_tweens.Settings().SetDefaultEase(engine::tween::Ease::Linear);
        engine::tween::TweenSystem::Install(m_runtime, m_tweens);
        m_runtime.SetFrameDelta(FRAME);
        engine::ui::GetRectTransform(m_card).SetSizeDelta({400.0f, 400.0f});
        m_backdropObject.AddComponent<Image>();
        RectTransform& rect = engine::ui::GetRectTransform(m_backdropObject);
        // Anchors stretched from corner to corner with a zero size delta make the backdrop exactly
        // as large as the card, 400 by 400.
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
    }

    // Both anchors sit on one point, so the size delta is the image's actual size: 50 wide and 30
    // high. The tests' off-edge start positions of 50 and -30 come from these two numbers.
    Image& AddImage(const std::string& a_name, Vector2 a_anchor, Vector2 a_anchored) {
        engine::SceneObject& object = engine::ui::CreateUiObject(a_name, &m_backdropObject);
        RectTransform& rect = engine::ui::GetRectTransform(object);
        rect.SetAnchors(a_anchor, a_anchor);
        rect.SetSizeDelta({50.0f, 30.0f});
        rect.SetAnchoredPosition(a_anchored);
        return object.AddComponent<Image>();
    }

    // Attaches the component without running a frame, so the caller can still set intensity or
    // audio entries on the returned reference before the effect starts.
    ItemBackground& Backdrop(ItemBackgroundType a_type, bool a_playSound = true) {
        ItemBackground& backdrop = m_backdropObject.AddComponent<ItemBackground>(m_tweens, m_random);
        backdrop.SetType(a_type);
        backdrop.Construct(std::make_shared<ItemBackgroundModel>(m_loader, "itemsounds", a_playSound));
        return backdrop;
    }

    // Runs frames for a_seconds, calling a_sample after each with the time the tweens have run: the
    // frame of the first run already moves them.
    void RunFor(double a_seconds, const std::function<void(double)>& a_sample = {}) {
        // Rounds instead of truncating because 0.01 has no exact binary form, and a quotient just
        // under a whole number would lose a frame.
        const int frames = static_cast<int>(std::lround(a_seconds / FRAME));
        for (int frame = 1; frame <= frames; ++frame) {
            m_runtime.Step();
            if (a_sample) a_sample(static_cast<double>(frame) * FRAME);
        }
    }

    // When each image's sampled value starts to change: the time of the last sample before it moved.
    std::vector<double> StartTimes(const std::vector<Image*>& a_images, double a_seconds,
                                   const std::function<float(const Image&)>& a_value) {
        // An empty optional marks an image not sampled yet. Its first sample becomes the baseline,
        // and a start of -1 remains for an image that never moves.
        std::vector<std::optional<float>> first(a_images.size());
        std::vector<double> starts(a_images.size(), -1.0);
        RunFor(a_seconds, [&](double a_time) {
            for (std::size_t i = 0; i < a_images.size(); ++i) {
                const float value = a_value(*a_images[i]);
                // The baseline is taken after frame one. An image waiting 0.12 first differs at
                // 0.13, which gives 0.13 - 0.01 = 0.12. One that moves from the very start first
                // differs at 0.02 and gives 0.01, still within TIME_TOLERANCE of 0.
                if (!first[i])
                    first[i] = value;
                else if (starts[i] < 0.0 && std::fabs(value - *first[i]) > 1e-4f)
                    starts[i] = a_time - FRAME;
            }
        });
        return starts;
    }

    // Member order matters here. The runtime and its scope are built before the two objects are
    // created, and destruction goes in reverse, so the tween engine and the random source outlive
    // the runtime whose components were given them.
    engine::tween::TweenEngine m_tweens;
    // A fixed seed keeps shuffled orders and random picks the same in every run; the sequential
    // slide test relies on it.
    engine::Random m_random{20260101};
    std::shared_ptr<ScriptedClipLoader> m_loader{std::make_shared<ScriptedClipLoader>()};
    engine::Runtime m_runtime;
    engine::RuntimeScope m_scope{m_runtime};
    engine::SceneObject& m_card{engine::ui::CreateUiObject("Card")};
    engine::SceneObject& m_backdropObject{engine::ui::CreateUiObject("Backdrop", &m_card)};
};

[[nodiscard]] float AnchoredX(const Image& a_image) {
    return engine::ui::GetRectTransform(a_image.Object()).AnchoredPosition().x;
}
[[nodiscard]] float AnchoredY(const Image& a_image) {
    return engine::ui::GetRectTransform(a_image.Object()).AnchoredPosition().y;
}
[[nodiscard]] float Alpha(const Image& a_image) {
    return a_image.GetColor().a;
}

// Takes copies so that both lists can be sorted. This compares the set of start times and ignores
// which image had which, as needed where the order is random.
void ExpectTimesNear(std::vector<double> a_actual, std::vector<double> a_expected) {
    std::ranges::sort(a_actual);
    std::ranges::sort(a_expected);
    ASSERT_EQ(a_actual.size(), a_expected.size());
    for (std::size_t i = 0; i < a_actual.size(); ++i)
        EXPECT_NEAR(a_actual[i], a_expected[i], TIME_TOLERANCE) << "start " << i;
}

TEST_F(ItemBackgroundTest, SlideInStartsEachImageOutsideTheEdgeItsPlacementLeansTo) {
    Image& low = AddImage("Low", {0.0f, 0.0f}, {100.0f, 10.0f});
    Image& right = AddImage("Right", {1.0f, 0.5f}, {-5.0f, 60.0f});
    Backdrop(ItemBackgroundType::SlideIn);

    m_runtime.Step();

    // Placed further along x: it comes up from below its height (30); placed further along y: from the
    // right, its width (50) in. The first frame has moved each a twentieth of the way back.
    EXPECT_NEAR(AnchoredY(low), -30.0f + 40.0f * static_cast<float>(FRAME / 0.2), 1e-3f);
    // One frame is 0.01 / 0.2 = 0.05 of the slide: Low stands at -30 + 40 × 0.05 = -28 and Right
    // at 50 - 55 × 0.05 = 47.25. The other axis of each must already be at its final value.
    EXPECT_NEAR(AnchoredX(right), 50.0f - 55.0f * static_cast<float>(FRAME / 0.2), 1e-3f);
    EXPECT_NEAR(AnchoredX(low), 100.0f, 1e-3f);
    EXPECT_NEAR(AnchoredY(right), 60.0f, 1e-3f);
    // With the step above this makes 21 frames, one more than the slide's 20, so both images have
    // arrived.
    RunFor(0.2);
    EXPECT_NEAR(AnchoredY(low), 10.0f, 1e-4f);
    EXPECT_NEAR(AnchoredX(right), -5.0f, 1e-4f);
}

TEST_F(ItemBackgroundTest, SlideInSequencialStartsFiveImages012SecondsApartInARandomOrder) {
    std::vector<Image*> images;
    for (int i = 0; i < 5; ++i)
        images.push_back(&AddImage("Gem" + std::to_string(i), {0.0f, 0.0f}, {200.0f, 20.0f}));
    Backdrop(ItemBackgroundType::SlideInSequencial);

    // Samples y because each image is placed further along x (200) than along y (20), and so
    // slides vertically.
    const std::vector<double> starts = StartTimes(images, 0.8, AnchoredY);

    ExpectTimesNear(starts, {0.0, 0.12, 0.24, 0.36, 0.48});
    // ExpectTimesNear sorts its own copies, so this is the check on order: starts still follows
    // the order in which the images were added, and rising times would mean no shuffle.
    EXPECT_FALSE(std::ranges::is_sorted(starts)) << "with this seed the order is shuffled";
}

TEST_F(ItemBackgroundTest, PopUpShowsTheImagesOneBy015SecondsFrom003WithAPunchOfTheScaleTimesTheIntensity) {
    std::vector<Image*> images{&AddImage("A", {0.5f, 0.5f}, {}), &AddImage("B", {0.5f, 0.5f}, {}),
                               &AddImage("C", {0.5f, 0.5f}, {})};
    ItemBackground& backdrop = Backdrop(ItemBackgroundType::PopUp);
    // Set after the component is attached but before the first frame, when the effect has not yet
    // read it.
    backdrop.intensity = 2.0f;
    float largest = 0.0f;

    std::vector<double> shown(images.size(), -1.0);
    RunFor(0.6, [&](double a_time) {
        for (std::size_t i = 0; i < images.size(); ++i) {
            // Records only the first frame in which the image is more than half opaque; later
            // frames leave the time alone.
            if (shown[i] < 0.0 && Alpha(*images[i]) > 0.5f) shown[i] = a_time;
            largest = std::max(largest, images[i]->GetTransform().LocalScale().x);
        }
    });

    ExpectTimesNear(shown, {0.03, 0.18, 0.33});
    // The peak is 1 + 1 × 2 = 3. The tolerance is wide because sampling once per frame can miss
    // the exact top of the swing.
    EXPECT_NEAR(largest, 3.0f, 0.05f) << "a punch of twice the scale swings out to three times it";
    for (Image* image : images)
        EXPECT_EQ(image->GetTransform().LocalScale(), (Vector3{1.0f, 1.0f, 1.0f}));
}

// Zero intensity must still make the image visible. The largest scale seen stays at exactly 1, so
// not even a small swing is allowed.
TEST_F(ItemBackgroundTest, PopUpWithoutIntensityBringsTheImagesBackWithoutAPunch) {
    Image& image = AddImage("A", {0.5f, 0.5f}, {});
    Backdrop(ItemBackgroundType::PopUp).intensity = 0.0f;
    float largest = 0.0f;

    RunFor(0.3, [&](double) { largest = std::max(largest, image.GetTransform().LocalScale().x); });

    EXPECT_FLOAT_EQ(largest, 1.0f);
    EXPECT_FLOAT_EQ(Alpha(image), 1.0f);
}

TEST_F(ItemBackgroundTest, WindFadeInStartsAtTheTopRightCornerAtOnceAndAtTheBottomLeftAfterOneSecond) {
    Image& near = AddImage("Near", {1.0f, 1.0f}, {0.0f, 0.0f});
    Image& far = AddImage("Far", {0.0f, 0.0f}, {0.0f, 0.0f});
    Backdrop(ItemBackgroundType::WindFadeIn);

    const std::vector<double> starts = StartTimes({&near, &far}, 1.5, Alpha);

    // The times are compared by index and not through ExpectTimesNear, since here it matters which
    // image starts first.
    EXPECT_NEAR(starts[0], 0.0, TIME_TOLERANCE);
    EXPECT_NEAR(starts[1], 1.0, TIME_TOLERANCE);
    EXPECT_FLOAT_EQ(Alpha(far), 1.0f);
    EXPECT_NEAR(AnchoredX(far), 0.0f, 1e-4f);
}

TEST_F(ItemBackgroundTest, ZigZagFlipsTheVerticalScaleEveryTenthWhileSlidingAndStopsUprightAt06Seconds) {
    Image& image = AddImage("Zig", {0.0f, 0.5f}, {80.0f, 0.0f});
    Backdrop(ItemBackgroundType::ZigZag);
    std::vector<double> flips;
    float lastSign = 1.0f;

    RunFor(1.2, [&](double a_time) {
        // The sign of the vertical scale is the flip state, and a flip is noted in the first frame
        // where the sign differs from the frame before. Starting from 1, the first flip is the
        // turn upside down at about 0.1.
        const float sign = image.GetTransform().LocalScale().y < 0.0f ? -1.0f : 1.0f;
        if (sign != lastSign) flips.push_back(a_time);
        lastSign = sign;
    });

    // Ends the test when there are too few flips, because the loop below indexes the first five.
    ASSERT_GE(flips.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(flips[i], 0.1 * static_cast<double>(i + 1), TIME_TOLERANCE);
    // Five flips leave the sign negative, so finishing upright takes a sixth, and this allows it
    // no later than 0.61.
    EXPECT_LE(flips.back(), 0.6 + TIME_TOLERANCE) << "no flip after the slide ended";
    EXPECT_FLOAT_EQ(image.GetTransform().LocalScale().y, 1.0f);
    EXPECT_NEAR(AnchoredX(image), 80.0f, 1e-4f);
    // The flipping repeats without end by itself, so a count of zero shows that the end of the
    // slide also stopped it.
    EXPECT_EQ(m_tweens.ActiveCount(), 0u);
}

TEST_F(ItemBackgroundTest, DestroyingTheBackdropStopsTheEndlessZigZagAndEveryEffectTween) {
    AddImage("Zig", {0.0f, 0.5f}, {80.0f, 0.0f});
    AddImage("Zag", {0.0f, 0.5f}, {120.0f, 0.0f});
    Backdrop(ItemBackgroundType::ZigZag);
    // Stops in the middle of the 0.6 second slide. The assertion that follows makes sure there are
    // running tweens for the destruction to stop.
    RunFor(0.25);
    ASSERT_GT(m_tweens.ActiveCount(), 0u);

    engine::Destroy(m_backdropObject);
    // Destroy only marks the object; it is removed in a later stage of a frame, so frames have to
    // run before the count is read.
    m_runtime.RunFrames(2);

    EXPECT_EQ(m_tweens.ActiveCount(), 0u);
}

TEST_F(ItemBackgroundTest, JewellFadesAndFillsEachImage012SecondsApart) {
    std::vector<Image*> images{&AddImage("A", {0.5f, 0.5f}, {}), &AddImage("B", {0.5f, 0.5f}, {}),
                               &AddImage("C", {0.5f, 0.5f}, {})};
    Backdrop(ItemBackgroundType::Jewell);

    // Start times are taken from the fill amount, while alpha is checked only at the end, when
    // both must have reached 1.
    const std::vector<double> starts =
        StartTimes(images, 0.8, [](const Image& a_image) { return a_image.FillAmount(); });

    ExpectTimesNear(starts, {0.0, 0.12, 0.24});
    for (Image* image : images) {
        EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
        EXPECT_FLOAT_EQ(Alpha(*image), 1.0f);
    }
}

TEST_F(ItemBackgroundTest, RotateInTurnsEveryMarkerFromItsOriginalRotationBackToItsOwn) {
    Image& gem = AddImage("Gem", {0.5f, 0.5f}, {});
    // The marker holds the angle to start from, 40 degrees, while the object's own rotation stays
    // 0 and is where the turn ends. After one frame the angle is 40 - 40 × 0.02 = 39.2.
    gem.Object().AddComponent<GyroDir>().SetOriginalRotation({0.0f, 0.0f, 40.0f});
    Backdrop(ItemBackgroundType::RotateIn);

    m_runtime.Step();
    EXPECT_NEAR(gem.GetTransform().LocalEulerAngles().z, 40.0f - 40.0f * static_cast<float>(FRAME / 0.5), 0.01f);
    RunFor(0.5);
    EXPECT_NEAR(gem.GetTransform().LocalEulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(ItemBackgroundTest, SpinInFliesInFromTheAnchoredSideTurningTwiceAndEndsInPlace) {
    Image& left = AddImage("Left", {0.0f, 0.5f}, {60.0f, 5.0f});
    Backdrop(ItemBackgroundType::SpinIn);
    // The first frame places the image and gives the angle the summing starts from. Its own step
    // of 720 / 60 = 12 degrees is therefore missing from the sum, which ends at 708.
    m_runtime.Step();
    float lastAngle = left.GetTransform().LocalEulerAngles().z;
    float turned = 0.0f;

    // Each frame turns it by a small step; summing the steps, wrapped to ±180, counts whole turns.
    RunFor(0.6, [&](double) {
        const float z = left.GetTransform().LocalEulerAngles().z;
        float step = z - lastAngle;
        // Passing a full turn makes the raw difference jump: from 348 to 0 it is -348, and adding
        // 360 restores the real step of 12.
        if (step > 180.0f) step -= 360.0f;
        if (step < -180.0f) step += 360.0f;
        turned += step;
        lastAngle = z;
    });

    EXPECT_NEAR(AnchoredX(left), 60.0f, 1e-4f);
    EXPECT_NEAR(AnchoredY(left), 5.0f, 1e-4f) << "a centred anchor keeps its y";
    EXPECT_NEAR(turned, 720.0f - 720.0f * static_cast<float>(FRAME / 0.6), 0.1f) << "two turns, less the first frame's";
    EXPECT_NEAR(std::fmod(left.GetTransform().LocalEulerAngles().z + 360.0f, 360.0f), 0.0f, 1e-2f);
    EXPECT_EQ(m_tweens.ActiveCount(), 0u);
}

TEST_F(ItemBackgroundTest, SpinInStartsOutsideTheLeftEdgeForALeftAnchor) {
    Image& left = AddImage("Left", {0.0f, 0.5f}, {60.0f, 5.0f});
    Backdrop(ItemBackgroundType::SpinIn);

    m_runtime.Step();

    // It starts one image width left of the edge, at -50, and travels 110 to reach 60. One frame
    // of sixty brings it to about -48.17.
    EXPECT_NEAR(AnchoredX(left), -50.0f + 110.0f * static_cast<float>(FRAME / 0.6), 1e-3f);
}

TEST_F(ItemBackgroundTest, ShakeMovesEveryImageAroundItsPlaceAndEndsOnIt) {
    Image& gem = AddImage("Gem", {0.5f, 0.5f}, {20.0f, 30.0f});
    Backdrop(ItemBackgroundType::Shake);
    float farthest = 0.0f;

    RunFor(0.45, [&](double) {
        farthest = std::max(
            farthest,
            (engine::ui::GetRectTransform(gem.Object()).AnchoredPosition() - Vector2{20.0f, 30.0f}).Magnitude());
    });

    // The lower bound proves a visible movement. The upper one, 70 × √2 or about 99, is the length
    // of an offset of 70 on both axes at once.
    EXPECT_GT(farthest, 10.0f);
    EXPECT_LE(farthest, 70.0f * std::sqrt(2.0f) + 1e-3f);
    // Compared exactly, so the shake may not leave even a small drift behind.
    EXPECT_EQ(engine::ui::GetRectTransform(gem.Object()).AnchoredPosition(), (Vector2{20.0f, 30.0f}));
}

TEST_F(ItemBackgroundTest, FireworkRaisesTheRocketThenBurstsTheOtherImagesFromWhereItStopped) {
    // The object's name matters: the effect finds its rocket as a direct child called "firework",
    // and the other images are the ones that burst.
    Image& rocket = AddImage("firework", {0.5f, 0.5f}, {0.0f, 50.0f});
    Image& star = AddImage("Star", {0.5f, 0.5f}, {100.0f, -100.0f});
    // Both resting places are read before the first frame, because the effect moves the images
    // away from them.
    const Vector3 burst = rocket.GetTransform().Position();
    const Vector3 starPlace = star.GetTransform().Position();
    Backdrop(ItemBackgroundType::Firework);

    m_runtime.Step();
    EXPECT_LT(rocket.GetTransform().Position().y, burst.y - 100.0f) << "the rocket starts below the backdrop";
    EXPECT_FLOAT_EQ(Alpha(star), 0.0f);
    // Brings the total to 42 frames, or 0.42 seconds. By then the rocket is back at its resting
    // place and cleared, and the star is opaque but may still be on its way.
    RunFor(0.41);
    EXPECT_EQ(rocket.GetTransform().Position(), burst);
    EXPECT_EQ(rocket.GetColor(), engine::Color::Clear());
    EXPECT_FLOAT_EQ(Alpha(star), 1.0f);
    RunFor(0.4);
    EXPECT_EQ(star.GetTransform().Position(), starPlace);
    EXPECT_EQ(m_tweens.ActiveCount(), 0u);
}

TEST_F(ItemBackgroundTest, FireworkWithoutARocketReportsTheTemplateAndAnimatesNothing) {
    AddImage("Star", {0.5f, 0.5f}, {});
    Backdrop(ItemBackgroundType::Firework);
    // Installed before the step because the error is logged during the component's first run.
    engine::LogCapture log;

    m_runtime.Step();

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no direct child \"firework\""));
    EXPECT_EQ(m_tweens.ActiveCount(), 0u);
}

TEST_F(ItemBackgroundTest, NoneAnimatesNothingButStillPlaysTheSound) {
    AddImage("Star", {0.5f, 0.5f}, {});
    // An entry that already holds its clip needs no loader, so the sound is expected to play
    // within the first frame.
    const auto clip = std::make_shared<const engine::AudioClip>(engine::AudioClip{"Sparkle", 1.0f});
    ItemBackground& backdrop = Backdrop(ItemBackgroundType::None);
    backdrop.SetAudioEntries({AudioEntry{.m_clip = clip}});

    m_runtime.Step();

    EXPECT_EQ(backdrop.Effect(), nullptr);
    EXPECT_EQ(m_tweens.ActiveCount(), 0u);
    auto* source = m_backdropObject.GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Clip(), clip);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(ItemBackgroundTest, ATypeOutsideTheTableThrowsAtFirstRunAndRunsNoEffect) {
    AddImage("Star", {0.5f, 0.5f}, {});
    // 11 is one past the end of the accepted range 0 to 10, the nearest value that has to be
    // refused.
    ItemBackground& backdrop = Backdrop(static_cast<ItemBackgroundType>(11));
    engine::LogCapture log;

    // Step returns normally even though the first run fails; the failure is read from the log
    // instead of being caught here.
    m_runtime.Step();

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "outside 0..10"));
    EXPECT_EQ(backdrop.Effect(), nullptr);
    EXPECT_EQ(m_tweens.ActiveCount(), 0u);
}

TEST_F(ItemBackgroundTest, TheSoundIsOneOfTheEntriesAtAVolumeAndPitchInTheirRanges) {
    std::vector<AudioEntry> entries;
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
    for (const char* name : {"Sparkle", "Chime", "Pop"}) {
        clips.push_back(std::make_shared<const engine::AudioClip>(engine::AudioClip{name, 1.0f}));
        entries.push_back(AudioEntry{
            .m_clip = clips.back(), .pitchMin = 0.8f, .pitchMax = 1.2f, .volumeMin = 0.5f, .volumeMax = 0.7f});
    }
    Backdrop(ItemBackgroundType::None).SetAudioEntries(entries);

    m_runtime.Step();

    const auto& source = *m_backdropObject.GetComponent<engine::AudioSource>();
    // Clips are compared as shared pointers, so the source must hold one of these very objects and
    // not an equal copy.
    EXPECT_NE(std::ranges::find(clips, source.Clip()), clips.end());
    EXPECT_GE(source.Volume(), 0.5f);
    EXPECT_LE(source.Volume(), 0.7f);
    EXPECT_GE(source.Pitch(), 0.8f);
    EXPECT_LE(source.Pitch(), 1.2f);
}

TEST_F(ItemBackgroundTest, AClipByNameIsLoadedFromTheAudioBundleAndPlays01SecondsAfterItArrives) {
    Backdrop(ItemBackgroundType::None).SetAudioEntries({AudioEntry{.m_clipName = "Sparkle"}});
    m_runtime.Step();
    // The request goes out in the component's first frame, and the loader keeps it until Deliver
    // below.
    ASSERT_EQ(m_loader->m_requests, (std::vector<std::string>{"itemsounds/Sparkle"}));
    const auto clip = std::make_shared<const engine::AudioClip>(engine::AudioClip{"Sparkle", 1.0f});

    m_loader->Deliver(clip);
    // Eight frames stay short of the 0.1 second wait, and three more reach 0.11, just past it. The
    // audio source already exists during the wait but is silent.
    RunFor(0.08);
    auto& source = *m_backdropObject.GetComponent<engine::AudioSource>();
    EXPECT_FALSE(source.IsPlaying());
    RunFor(0.03);
    EXPECT_EQ(source.Clip(), clip);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(ItemBackgroundTest, AClipArrivingAfterTheBackdropIsGoneStartsNothing) {
    Backdrop(ItemBackgroundType::None).SetAudioEntries({AudioEntry{.m_clipName = "Sparkle"}});
    m_runtime.Step();
    engine::Destroy(m_backdropObject);
    // Completes the destruction before the clip arrives. The loader still holds the callback and
    // will call it, so the callback itself has to cope with a component that is gone.
    m_runtime.Step();

    m_loader->Deliver(std::make_shared<const engine::AudioClip>(engine::AudioClip{"Sparkle", 1.0f}));
    RunFor(0.2);

    EXPECT_EQ(m_tweens.ActiveCount(), 0u);
}

TEST_F(ItemBackgroundTest, TheDelayedSoundDiesWithTheBackdropDuringItsWait) {
    Backdrop(ItemBackgroundType::None).SetAudioEntries({AudioEntry{.m_clipName = "Sparkle"}});
    m_runtime.Step();
    m_loader->Deliver(std::make_shared<const engine::AudioClip>(engine::AudioClip{"Sparkle", 1.0f}));
    m_runtime.Step();
    // Shows that the wait is itself one tween, which is why it can be stopped together with the
    // backdrop.
    ASSERT_EQ(m_tweens.ActiveCount(), 1u);

    engine::Destroy(m_backdropObject);
    // Runs twice the length of the wait, so a delayed sound that had survived would have come due.
    RunFor(0.2);

    EXPECT_EQ(m_tweens.ActiveCount(), 0u);
}

TEST_F(ItemBackgroundTest, WithoutEntriesOrWithSoundOffNoAudioSourceIsAdded) {
    // Covers each condition alone: this backdrop has an entry but its sound is off, while the
    // other has sound on but no entries. No clip may be requested for either.
    Backdrop(ItemBackgroundType::None, false).SetAudioEntries({AudioEntry{.m_clipName = "Sparkle"}});
    engine::SceneObject& other = engine::ui::CreateUiObject("Other", &m_card);
    other.AddComponent<ItemBackground>(m_tweens, m_random)
        .Construct(std::make_shared<ItemBackgroundModel>(m_loader, "itemsounds", true));

    m_runtime.Step();

    EXPECT_EQ(m_backdropObject.GetComponent<engine::AudioSource>(), nullptr);
    EXPECT_EQ(other.GetComponent<engine::AudioSource>(), nullptr);
    EXPECT_TRUE(m_loader->m_requests.empty());
}

} // namespace
} // namespace frame
