#pragma once
// Test helper: the shared panels' running scene with the home's widgets registered too, and a sprite to
// show as a photo.
//
//   EXPECT_EQ(analytics.Lines(), std::vector<std::string>{AnalyticsHit("Home", "BotonQuieresMasDudid")});
//
//   class MyWidgetTest : public home::test::HomeWidgetScene {};
//   SceneObject& avatar = InstantiatePopUp(AvatarUIComponent::TEMPLATE_PATH);

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "home/widgets/HomeWidgets.h"
#include "tests/frame/ui/PanelScene.h"

namespace home::test {

class HomeWidgetScene : public frame::test::PanelScene {
protected:
    HomeWidgetScene() { RegisterHomeWidgets(); }

    // The line an analytics event without label prints.
    [[nodiscard]] static std::string AnalyticsHit(std::string_view a_category, std::string_view a_action) {
        return "analytics: event category=\"" + std::string(a_category) + "\" action=\"" + std::string(a_action) +
               "\" value=0";
    }

    std::shared_ptr<engine::Texture2D> m_texture{std::make_shared<engine::Texture2D>(4, 4)};
    std::shared_ptr<engine::Sprite> m_picture{engine::Sprite::Create(m_texture, {0, 0, 4, 4}, {0.5f, 0.5f})};
};

} // namespace home::test
