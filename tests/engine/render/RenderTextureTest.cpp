/*
 * Checks that a render texture starts fully transparent with width times height pixels, that it
 * takes only certain depth values, and that destroying the active target clears the active
 * pointer. That pointer is static state shared between tests, so the last test sets it back to
 * null before it ends.
 */
#include "engine/render/RenderTexture.h"

#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RenderTextureTest, HoldsAClearColourBufferOfItsSize) {
    const RenderTexture target(3, 2, 16, RenderTextureFormat::ARGB32);

    EXPECT_EQ(target.Width(), 3);
    EXPECT_EQ(target.Height(), 2);
    EXPECT_EQ(target.Depth(), 16);
    EXPECT_EQ(target.Format(), RenderTextureFormat::ARGB32);
    ASSERT_EQ(target.Pixels().size(), 6u);
    for (const Color32 pixel : target.Pixels())
        EXPECT_EQ(pixel, Color32(0, 0, 0, 0));
}

TEST(RenderTextureTest, DepthMustBeAKnownBufferSize) {
    for (const int depth : {0, 16, 24, 32})
        EXPECT_NO_THROW(RenderTexture(1, 1, depth)) << depth;
    for (const int depth : {-1, 8, 15, 64})
        EXPECT_THROW(RenderTexture(1, 1, depth), std::invalid_argument) << depth;
}

TEST(RenderTextureTest, DestroyingTheActiveOneLeavesNoneActive) {
    auto first = std::make_unique<RenderTexture>(1, 1, 0);
    const RenderTexture second(1, 1, 0);
    RenderTexture::SetActive(first.get());
    EXPECT_EQ(RenderTexture::Active(), first.get());

    first.reset();
    EXPECT_EQ(RenderTexture::Active(), nullptr);

    // Destroying one that is not active leaves the active one alone.
    auto third = std::make_unique<RenderTexture>(1, 1, 0);
    // SetActive takes a pointer to non-const while second is const. The test only compares the
    // address and writes nothing through it.
    RenderTexture::SetActive(const_cast<RenderTexture*>(&second));
    third.reset();
    EXPECT_EQ(RenderTexture::Active(), &second);
    RenderTexture::SetActive(nullptr);
}

} // namespace
} // namespace engine
