/*
 * Tests a toggle that swaps the sprite of the image on its own object and reports whether it is
 * active. The fixture registers an asset source that resolves two short names to sprites it holds,
 * so the inline template can refer to them without asset files.
 */
#include "frame/components/ActivableChangingImageResource.h"

#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/AssetResolver.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "tests/frame/components/FrameComponentsFixture.h"

namespace frame {
namespace {

class ActivableChangingImageResourceTest : public test::FrameComponentsFixture {
protected:
    std::shared_ptr<engine::Sprite> SpriteNamed(std::string_view a_name) {
        return a_name == "on" ? m_on : a_name == "off" ? m_off : nullptr;
    }

    std::shared_ptr<engine::Texture2D> m_texture{std::make_shared<engine::Texture2D>(4, 4)};
    // Both sprites are cut from one texture but are separate objects, and the test compares
    // pointers, so it can tell them apart.
    std::shared_ptr<engine::Sprite> m_on{engine::Sprite::Create(m_texture, {0, 0, 4, 4}, {0.5f, 0.5f})};
    std::shared_ptr<engine::Sprite> m_off{engine::Sprite::Create(m_texture, {0, 0, 2, 2}, {0.5f, 0.5f})};
    // Declared last because its callback reads the sprites through this: members are destroyed in
    // reverse order, so this one goes before them.
    const engine::AssetSource m_sprites{engine::AssetResolver::AddSource<engine::Sprite>(
        [this](std::string_view a_path) { return SpriteNamed(a_path); })};
};

TEST_F(ActivableChangingImageResourceTest, IsActiveRightAfterChangeToActiveAndNotAfterChangeToInactive) {
    engine::SceneObject& button = Live(R"({"components": [{"type": "Image"},
        {"type": "ActivableChangingImageResource", "fields": {"m_activeSprite": "on", "m_inactiveSprite": "off"}}]})");
    auto& toggle = *button.GetComponent<ActivableChangingImageResource>();

    toggle.Change(Activation::Active);
    EXPECT_TRUE(toggle.isActive());
    EXPECT_EQ(button.GetComponent<engine::ui::Image>()->GetSprite(), m_on);

    toggle.Change(Activation::Inactive);
    EXPECT_FALSE(toggle.isActive());
    EXPECT_EQ(button.GetComponent<engine::ui::Image>()->GetSprite(), m_off);
}

} // namespace
} // namespace frame
