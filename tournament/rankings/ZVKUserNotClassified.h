#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Label.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "frame/mvvm/ZVKViewPartModel.h"
#include "tournament/rankings/ZVKRankingCellModel.h"

namespace tournament {

class ZVKMonoRankingElement;

// The footer's model: the logged player's row outside the listed ranking, and where its public profile opens.
class ZVKUserNotClassifiedModel final : public frame::ZVKViewPartModel {
public:
    ZVKUserNotClassifiedModel(std::shared_ptr<ZVKRankingCellModel> a_row, engine::SceneObject* a_popupPanel)
        : m_rankingCellModel(std::move(a_row)), m_popupPanel(a_popupPanel) {}

    [[nodiscard]] const std::shared_ptr<ZVKRankingCellModel>& RankingCellModel() const noexcept {
        return m_rankingCellModel;
    }
    [[nodiscard]] engine::SceneObject* PopupPanel() const noexcept { return m_popupPanel.Get(); }

private:
    std::shared_ptr<ZVKRankingCellModel> m_rankingCellModel;
    engine::Ref<engine::SceneObject> m_popupPanel;
};

// The footer of the rankings: the logged player outside the listed ranking who has a prize, as a row of
// its own with a comment on where they stand. The ranking gives no place for such a player, so the
// footer's position line stays hidden.
//
//   footer.Construct(std::make_shared<ZVKUserNotClassifiedModel>(row, panelPublicProfile));
//   footer.Show();            // the texts and the row are made when the footer starts
//
// A section other than Now or LastGame is an argument-out-of-range failure. Main thread only.
class ZVKUserNotClassified final
    : public engine::CopyableComponent<ZVKUserNotClassified, frame::ZVKViewPart<ZVKUserNotClassifiedModel>> {
public:
    ZVKUserNotClassified() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKUserNotClassified;
        return engine::json::FieldList(
            Field("Root", &Self::m_root), Field("ElementRewardedTemplate", &Self::m_elementRewardedTemplate),
            Field("TxtFooterPosition", &Self::m_txtFooterPosition), Field("TxtFooterPrize", &Self::m_txtFooterPrize),
            Field("TxtFooterCommentary", &Self::m_txtFooterCommentary));
    }

    [[nodiscard]] ZVKMonoRankingElement* Row() const noexcept { return m_row.Get(); }

protected:
    void OnFirstRun() override;

private:
    engine::Ref<engine::SceneObject> m_root;
    engine::TemplateRef m_elementRewardedTemplate;
    engine::Ref<engine::ui::Label> m_txtFooterPosition;
    engine::Ref<engine::ui::Label> m_txtFooterPrize;
    engine::Ref<engine::ui::Label> m_txtFooterCommentary;
    engine::Ref<ZVKMonoRankingElement> m_row;
};

} // namespace tournament
