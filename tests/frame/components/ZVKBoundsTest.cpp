/*
 * Checks how a box given in an object's own space is carried into the world: the centre is scaled
 * and then moved by the object's position, while the size is only scaled.
 */
#include "frame/components/ZVKBounds.h"

#include <gtest/gtest.h>

#include "frame/components/StoreViewerBounds.h"
#include "tests/frame/components/FrameComponentsFixture.h"

namespace frame {
namespace {

class ZVKBoundsTest : public test::FrameComponentsFixture {};

TEST_F(ZVKBoundsTest, TheDefaultBoxFollowsTheObjectsPositionAndScale) {
    engine::SceneObject& item = m_runtime.ActiveScene().CreateObject("Item");
    item.GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    item.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    const ZVKBounds& bounds = item.AddComponent<ZVKBounds>();

    EXPECT_EQ(bounds.GlobalCenter(), (engine::Vector3{2.0f, 0.0f, 0.0f}));
    // The default box measures 1 on each side, so scale 2 doubles it here, while GetSize below
    // stays unscaled.
    EXPECT_EQ(bounds.GlobalScaledBounds().Size(), (engine::Vector3{2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(bounds.GetSize(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
}

TEST_F(ZVKBoundsTest, AnOffCentreBoxFromTheTemplateIsScaledComponentByComponent) {
    engine::SceneObject& viewer =
        Live(R"({"transform": {"fields": {"localPosition": [0, 1, 0], "localScale": [1, 2, 3]}},
        "components": [{"type": "StoreViewerBounds", "fields": {"m_bounds": {"center": [1, 1, 1], "size": [2, 2, 2]}}}]})");
    const ZVKBounds& bounds = *viewer.GetComponent<StoreViewerBounds>();

    // The centre 1, 1, 1 times the scale 1, 2, 3 gives 1, 2, 3; adding the position 0, 1, 0 gives
    // 1, 3, 3. The size 2 per side becomes 2, 4, 6.
    EXPECT_EQ(bounds.LocalCenter(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(bounds.GlobalCenter(), (engine::Vector3{1.0f, 3.0f, 3.0f}));
    EXPECT_EQ(bounds.GlobalScaledBounds().Size(), (engine::Vector3{2.0f, 4.0f, 6.0f}));
}

} // namespace
} // namespace frame
