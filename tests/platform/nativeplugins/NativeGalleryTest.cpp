// The gallery picker stand-in: one open pick, the decoded size, and the four answers.
#include "platform/nativeplugins/NativeGallery.h"

#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

namespace platform::nativeplugins {
namespace {

// NativeGallery is used through static calls, so a pick left open by one test would still be there
// for the next. Resetting on both sides keeps the tests independent of their order.
class NativeGalleryTest : public testing::Test {
protected:
    NativeGalleryTest() { NativeGallery::Reset(); }
    // The pick's callback holds a pointer to this fixture, and some tests end with a pick still
    // open. The reset runs in the destructor body, while m_results is still alive.
    ~NativeGalleryTest() override { NativeGallery::Reset(); }

    // Each answer the callback gets is appended to m_results, so its size tells how many picks
    // have been answered so far. The default limit of 1024 is the one the size table below is
    // worked out for.
    void OpenPick(int a_maxSize = 1024) {
        NativeGallery::GetImageFromGallery([this](const PickerResult& a_result) { m_results.push_back(a_result); },
                                           NativeMediaType::Image, a_maxSize);
    }

    std::vector<PickerResult> m_results;
};

// A picked size and the texture size expected for it under the limit of 1024.
struct SizeCase {
    std::string_view m_name;
    int m_width;
    int m_height;
    int m_decodedWidth;
    int m_decodedHeight;
};

class NativeGallerySizeTest : public NativeGalleryTest, public testing::WithParamInterface<SizeCase> {};

TEST_P(NativeGallerySizeTest, DecodesWithinTheMaximumSizeKeepingTheShape) {
    const SizeCase& row = GetParam();
    OpenPick();
    ASSERT_TRUE(NativeGallery::AnswerPicked(row.m_width, row.m_height));
    // The assertions on the counts come before the indexing, since reading an element that is not
    // there would be undefined behaviour rather than a test failure.
    ASSERT_EQ(m_results.size(), 1U);
    ASSERT_TRUE(m_results[0].m_success);
    ASSERT_EQ(m_results[0].m_media.size(), 1U);
    const engine::Texture2D& texture = *m_results[0].m_media[0].m_texture;
    EXPECT_EQ(texture.Width(), row.m_decodedWidth);
    EXPECT_EQ(texture.Height(), row.m_decodedHeight);
    EXPECT_EQ(m_results[0].m_media[0].m_type, "Image");
}

// Both sides shrink by the factor that brings the longer one to 1024: 2048x1536 is halved to
// 1024x768, and 1000x4000 is scaled by 0.256 to 256x1024. 640x480 is not enlarged. For 16384x1 the
// factor is 1/16, which would leave a height of 0.0625, so the height is held at 1.
INSTANTIATE_TEST_SUITE_P(Table, NativeGallerySizeTest,
                         testing::Values(SizeCase{"Smaller", 640, 480, 640, 480},
                                         SizeCase{"WiderThanTheMaximum", 2048, 1536, 1024, 768},
                                         SizeCase{"TallerThanTheMaximum", 1000, 4000, 256, 1024},
                                         SizeCase{"ExactlyTheMaximum", 1024, 1024, 1024, 1024},
                                         SizeCase{"AThinStripKeepsOnePixel", 16384, 1, 1024, 1}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(NativeGalleryTest, AnswersWithoutAnOpenPickDoNothing) {
    EXPECT_FALSE(NativeGallery::AnswerPicked(10, 10));
    EXPECT_FALSE(NativeGallery::AnswerEmpty());
    EXPECT_FALSE(NativeGallery::AnswerCancelled());
    EXPECT_FALSE(NativeGallery::AnswerFailed("x"));
    EXPECT_TRUE(m_results.empty());
}

// An empty answer is a success without media, unlike a cancel, which is a failure. It closes the
// pick, so the cancel after it is refused and adds no second result.
TEST_F(NativeGalleryTest, EachPickIsAnsweredOnce) {
    OpenPick();
    EXPECT_TRUE(NativeGallery::AnswerEmpty());
    EXPECT_FALSE(NativeGallery::IsPickOpen());
    EXPECT_FALSE(NativeGallery::AnswerCancelled());
    ASSERT_EQ(m_results.size(), 1U);
    EXPECT_TRUE(m_results[0].m_success);
    EXPECT_TRUE(m_results[0].m_media.empty());
}

TEST_F(NativeGalleryTest, FailuresCarryTheirText) {
    OpenPick();
    NativeGallery::AnswerFailed("no storage access");
    // The failure has closed the first pick, so a new one is needed before the cancel can be
    // delivered.
    OpenPick();
    NativeGallery::AnswerCancelled();
    ASSERT_EQ(m_results.size(), 2U);
    EXPECT_FALSE(m_results[0].m_success);
    EXPECT_EQ(m_results[0].m_errorMessage, "no storage access");
    EXPECT_EQ(m_results[1].m_errorMessage, NativeGallery::CANCELLED_TEXT);
}

TEST_F(NativeGalleryTest, ASecondPickAnswersTheFirstAsFailed) {
    OpenPick();
    OpenPick();
    // The first pick gets its answer inside the second OpenPick call, while the second is still
    // waiting, hence one result for two picks.
    ASSERT_EQ(m_results.size(), 1U);
    EXPECT_EQ(m_results[0].m_errorMessage, NativeGallery::REPLACED_TEXT);
    EXPECT_TRUE(NativeGallery::IsPickOpen());
}

TEST_F(NativeGalleryTest, ImpossibleSizesAreRefused) {
    OpenPick();
    EXPECT_THROW(NativeGallery::AnswerPicked(0, 10), std::invalid_argument);
    EXPECT_THROW(NativeGallery::AnswerPicked(10, NativeGallery::MAX_PICKED_SIDE + 1), std::invalid_argument);
    EXPECT_TRUE(NativeGallery::IsPickOpen()) << "a refused answer leaves the pick open";
    EXPECT_THROW(NativeGallery::GetImageFromGallery(nullptr, NativeMediaType::Image, 0), std::invalid_argument);
}

} // namespace
} // namespace platform::nativeplugins
