#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"

namespace tournament {

// One of the lobby's five defence reward panels: the tier's title, its reward texts and the Dudid a
// defence earns at that tier. The highlighted panel, the player's own tier, turns its texts broken white,
// takes the highlighted sprite and shows a Pimbo.
//
//   panel.Initialize(title, reward, dudidByDifficulty[4 - j], j == highlighted);
//
// Main thread only.
class RewardPanel final : public engine::CopyableComponent<RewardPanel> {
public:
    RewardPanel() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = RewardPanel;
        return engine::json::FieldList(
            Field("m_panel", &Self::m_panel), Field("m_titleText", &Self::m_titleText),
            Field("m_subText", &Self::m_subText), Field("m_firstRewardText", &Self::m_firstRewardText),
            Field("m_secondRewardText", &Self::m_secondRewardText), Field("m_plus", &Self::m_plus),
            Field("m_pimboImage", &Self::m_pimboImage), Field("m_panelSprite", &Self::m_panelSprite),
            Field("brokenWhite", &Self::brokenWhite));
    }

    void Initialize(const std::string& a_title, const std::string& a_reward1, int a_reward2, bool a_raw);

private:
    engine::Ref<engine::ui::Image> m_panel;
    engine::Ref<engine::ui::Label> m_titleText;
    engine::Ref<engine::ui::Label> m_subText;
    engine::Ref<engine::ui::Label> m_firstRewardText;
    engine::Ref<engine::ui::Label> m_secondRewardText;
    engine::Ref<engine::ui::Label> m_plus;
    engine::Ref<engine::ui::RawImage> m_pimboImage;
    std::shared_ptr<engine::Sprite> m_panelSprite{};
    engine::Color brokenWhite{249.0f / 255.0f, 249.0f / 255.0f, 249.0f / 255.0f, 1.0f};
};

} // namespace tournament
