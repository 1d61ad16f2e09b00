#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "tournament/rankings/ZVKMonoRankingCellBase.h"

namespace tournament {

// A list cell of the rankings (places from 4 on, and the footer's row): name, avatar, place, the league's
// tickets or the money donated, and the won text with its panel. Cells are reused from one answer to the
// next; a reused own cell returns to the Other look for the next player.
//
//   cell.InitView(&topLimit, &bottomLimit, panelPublicProfile);
//   cell.Construct(rowModel);  cell.Fill();  cell.Show();
//
// A league outside bronze to diamond shows no ticket and 0 tickets. Main thread only.
class ZVKMonoRankingElement final : public engine::CopyableComponent<ZVKMonoRankingElement, ZVKMonoRankingCellBase> {
public:
    static constexpr float WON_HEIGHT{210.0f};
    static constexpr float PLAIN_HEIGHT{140.0f};

    ZVKMonoRankingElement() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKMonoRankingElement;
        return engine::json::FieldList(
            ZVKMonoRankingCellBase::SerializedFields(), Field("Name", &Self::m_name),
            Field("TapTime", &Self::m_tapTime), Field("PlusTime", &Self::m_plusTime), Field("Taps", &Self::m_taps),
            Field("Position", &Self::m_position), Field("InfoGames", &Self::m_infoGames),
            Field("TapSpr", &Self::m_tapSpr), Field("MoneySpr", &Self::m_moneySpr), Field("Tap", &Self::m_tap),
            Field("Background", &Self::m_background), Field("ItsMeMaterial", &Self::m_itsMeMaterial),
            Field("ItsMeFontColor", &Self::m_itsMeFontColor), Field("Content", &Self::m_content),
            Field("PositionContainer", &Self::m_positionContainer),
            Field("MainLayoutElement", &Self::m_mainLayoutElement), Field("WonText", &Self::m_wonText),
            Field("WonPanel", &Self::m_wonPanel));
    }

    void InitView(engine::Transform* a_top, engine::Transform* a_bottom,
                  engine::SceneObject* a_publicProfileRoot) override;
    void Fill() override;
    void CheckHeight(engine::Vector2 a_delta) override;
    void ChangeStyle(RankingEntryStyle a_style) override;

    // Whether the won panel shows: a row of the list, with a prize, not the footer's.
    [[nodiscard]] bool DoShowPanel() const;

private:
    // The look of the Other style, as the cell first showed it.
    struct DefaultLook {
        std::shared_ptr<engine::Material> m_background{};
        engine::Color m_name{};
        engine::Color m_tapTime{};
        engine::Color m_taps{};
        engine::Color m_plusTime{};
    };

    void RememberDefaults();
    void ShowSection();
    void ShowWonText();
    void ApplyWonPanel();
    [[nodiscard]] float CurrentHeight() const;

    engine::Ref<engine::ui::Label> m_name;
    engine::Ref<engine::ui::Label> m_tapTime;
    engine::Ref<engine::ui::Label> m_plusTime;
    engine::Ref<engine::ui::Label> m_taps;
    engine::Ref<engine::ui::Label> m_position;
    engine::Ref<engine::ui::Label> m_infoGames;
    std::vector<std::shared_ptr<engine::Sprite>> m_tapSpr{};
    std::shared_ptr<engine::Sprite> m_moneySpr{};
    engine::Ref<engine::ui::Image> m_tap;
    engine::Ref<engine::ui::Image> m_background;
    std::shared_ptr<engine::Material> m_itsMeMaterial{};
    engine::Color m_itsMeFontColor{engine::Color::White()};
    engine::Ref<engine::SceneObject> m_content;
    engine::Ref<engine::SceneObject> m_positionContainer;
    engine::Ref<engine::ui::LayoutElement> m_mainLayoutElement;
    engine::Ref<engine::ui::Label> m_wonText;
    engine::Ref<engine::SceneObject> m_wonPanel;

    std::optional<DefaultLook> m_defaults{};
    bool m_staticElement{};
    engine::Ref<engine::Transform> m_top;
    engine::Ref<engine::Transform> m_bottom;
    float m_topLimit{};
    float m_bottomLimit{};
    float m_lastY{};
};

} // namespace tournament
