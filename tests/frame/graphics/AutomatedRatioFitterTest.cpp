/*
 * Checks that AutomatedRatioFitter sets the aspect ratio of the fitter beside it from the texture
 * of the image's sprite. The component does its work when the runtime steps, so each test prepares
 * the image first and reads the fitter after one step.
 */
#include "frame/graphics/AutomatedRatioFitter.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiObjects.h"
#include "tests/engine/core/RecordingComponent.h"

namespace frame {
namespace {

class AutomatedRatioFitterTest : public engine::test::RuntimeFixture {
protected:
    // Must come first: the two components below are added to it while the members are being
    // initialised.
    engine::SceneObject& m_photo{engine::ui::CreateUiObject("Photo")};
    engine::ui::AspectRatioFitter& m_fitter{m_photo.AddComponent<engine::ui::AspectRatioFitter>()};
    engine::ui::Image& m_image{m_photo.AddComponent<engine::ui::Image>()};
};

TEST_F(AutomatedRatioFitterTest, TakesTheRatioOfTheTextureBehindTheSpriteNotOfTheSprite) {
    // 300 / 200 gives the expected 1.5, while the square 100 by 100 sprite would give 1.
    const auto texture = std::make_shared<engine::Texture2D>(300, 200);
    m_image.SetSprite(engine::Sprite::Create(texture, engine::Rect{0, 0, 100, 100}, {0.5f, 0.5f}));
    m_photo.AddComponent<AutomatedRatioFitter>();

    m_runtime.Step();

    EXPECT_FLOAT_EQ(m_fitter.AspectRatio(), 1.5f);
}

TEST_F(AutomatedRatioFitterTest, WithoutASpriteItWarnsAndLeavesTheRatio) {
    // A value set beforehand, so that an untouched ratio can be told from a rewritten one.
    m_fitter.SetAspectRatio(0.75f);
    m_photo.AddComponent<AutomatedRatioFitter>();
    engine::LogCapture log;

    m_runtime.Step();

    EXPECT_FLOAT_EQ(m_fitter.AspectRatio(), 0.75f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "AutomatedRatioFitter: 'Photo'"));
}

} // namespace
} // namespace frame
