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
#include "tournament/rankings/ZVKMonoRankingCellBase.h"

namespace tournament {

// A podium place of the rankings (places 1 to 3): name, avatar, prize and the league's tickets, or the
// money won and donated in the donations ranking. Its public profiles open under its own anchor.
//
//   place.Construct(rowModel);  place.Fill();  place.Show();
//
// A league outside bronze to diamond shows no ticket and 0 tickets. Main thread only.
class ZVKMonoPodiumRankingElement final
    : public engine::CopyableComponent<ZVKMonoPodiumRankingElement, ZVKMonoRankingCellBase> {
public:
    ZVKMonoPodiumRankingElement() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKMonoPodiumRankingElement;
        return engine::json::FieldList(
            ZVKMonoRankingCellBase::SerializedFields(), Field("Position", &Self::m_position),
            Field("Price", &Self::m_price), Field("InfoPrice", &Self::m_infoPrice), Field("Name", &Self::m_name),
            Field("Time", &Self::m_time), Field("Info", &Self::m_info), Field("InfoGames", &Self::m_infoGames),
            Field("TapSpr", &Self::m_tapSpr), Field("MoneySpr", &Self::m_moneySpr), Field("Tap", &Self::m_tap),
            Field("ParentTapSprLeft", &Self::m_parentTapSprLeft), Field("ParentTapSprDown", &Self::m_parentTapSprDown),
            Field("Bg", &Self::m_bg), Field("OwnMat", &Self::m_ownMat), Field("OtherMat", &Self::m_otherMat),
            Field("OwColor", &Self::m_owColor), Field("OtherColor", &Self::m_otherColor),
            Field("OtherColorWithOpacity", &Self::m_otherColorWithOpacity),
            Field("publicProfileAnchor", &Self::m_publicProfileAnchorSetting));
    }

    void Fill() override;
    // The podium has no band to watch.
    void CheckHeight(engine::Vector2) override {}
    void ChangeStyle(RankingEntryStyle a_style) override;

protected:
    void OnCreate() override;

private:
    void ShowTap(const std::shared_ptr<engine::Sprite>& a_sprite, const engine::Ref<engine::SceneObject>& a_parent);

    engine::Ref<engine::ui::Label> m_position;
    engine::Ref<engine::ui::Label> m_price;
    engine::Ref<engine::ui::Label> m_infoPrice;
    engine::Ref<engine::ui::Label> m_name;
    engine::Ref<engine::ui::Label> m_time;
    engine::Ref<engine::ui::Label> m_info;
    engine::Ref<engine::ui::Label> m_infoGames;
    std::vector<std::shared_ptr<engine::Sprite>> m_tapSpr{};
    std::shared_ptr<engine::Sprite> m_moneySpr{};
    engine::Ref<engine::ui::Image> m_tap;
    engine::Ref<engine::SceneObject> m_parentTapSprLeft;
    engine::Ref<engine::SceneObject> m_parentTapSprDown;
    engine::Ref<engine::ui::Image> m_bg;
    std::shared_ptr<engine::Material> m_ownMat{};
    std::shared_ptr<engine::Material> m_otherMat{};
    engine::Color m_owColor{engine::Color::White()};
    engine::Color m_otherColor{engine::Color::White()};
    engine::Color m_otherColorWithOpacity{engine::Color::White()};
    engine::Ref<engine::SceneObject> m_publicProfileAnchorSetting;
};

} // namespace tournament
