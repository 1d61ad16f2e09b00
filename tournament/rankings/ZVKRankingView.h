#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "frame/mvvm/ZVKViewBase.h"
#include "services/notifications/kinds/IActivatedTapperArrivalListener.h"
#include "services/notifications/kinds/IFinishedTapperArrivalListener.h"
#include "tournament/rankings/ZVKMonoPodiumRankingElement.h"
#include "tournament/rankings/ZVKMonoRankingElement.h"
#include "tournament/rankings/ZVKRankingViewModel.h"
#include "tournament/rankings/ZVKUserNotClassified.h"

namespace tournament {

// The rankings screen ("Ranking"): the arrows step through Now, LastGame and Donations; the first three
// rows fill the podium, the rest a list of reused cells, and the logged player outside the listed ranking
// with a prize gets a footer. Tapping a public row opens that player's profile. Back leads home.
//
//   Navigator().Ranking(NavigateFrom::Home);     // the navigator builds the model and opens the template
//
// Cells are never destroyed while the screen lives: they are refilled in index order for every answer,
// whatever its section, and those beyond the answer are hidden. A tournament activated or finished while
// the screen shows refreshes it. Main thread only.
class ZVKRankingView final : public engine::CopyableComponent<ZVKRankingView, frame::ZVKViewBase<ZVKRankingViewModel>>,
                             public services::IActivatedTapperArrivalListener,
                             public services::IFinishedTapperArrivalListener {
public:
    static constexpr std::string_view HEADER_KEY_PREFIX{"Tournament_AttackSection_Ligue0"};

    ZVKRankingView() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKRankingView;
        return engine::json::FieldList(
            Field("BtnBack", &Self::m_btnBack), Field("BtnLeft", &Self::m_btnLeft),
            Field("BtnRight", &Self::m_btnRight), Field("TxtCurrentRanking", &Self::m_txtCurrentRanking),
            Field("TxtNumOfWinners", &Self::m_txtNumOfWinners), Field("m_emptyText", &Self::m_emptyText),
            Field("RankingScrollRect", &Self::m_rankingScrollRect), Field("EntriesAnchor", &Self::m_entriesAnchor),
            Field("ElementRewardedTemplate", &Self::m_elementRewardedTemplate),
            Field("FirstElement", &Self::m_firstElement), Field("SecondElement", &Self::m_secondElement),
            Field("ThirdElement", &Self::m_thirdElement), Field("TopLimit", &Self::m_topLimit),
            Field("BottomLimit", &Self::m_bottomLimit), Field("PanelPublicProfile", &Self::m_panelPublicProfile),
            Field("OutOfListPanel", &Self::m_outOfListPanelTemplate), Field("FooterPopUp", &Self::m_footerPopUp),
            Field("LoadingScreen", &Self::m_loadingScreen));
    }

    [[nodiscard]] std::optional<frame::ARViewConfig> ARView() const override { return std::nullopt; }
    void BackButtonAction() override { Model().Back(); }

    // A tournament's news refreshes the shown rankings; the tournament id is not needed.
    void ReactToActivatedTapperArrival(const std::string&) override {
        if (IsConstructed()) Model().RefreshViews();
    }
    void ReactToFinishedTapperArrival(const std::string&) override {
        if (IsConstructed()) Model().RefreshViews();
    }

    // The step of the arrows: -1 or +1, cycling Now, LastGame, Donations.
    void ChangeRanking(int a_step);

    // What the screen shows, for its tests
    [[nodiscard]] const std::vector<engine::Ref<ZVKMonoRankingCellBase>>& RankingEntries() const noexcept {
        return m_rankingEntries;
    }
    [[nodiscard]] ZVKUserNotClassified* Footer() const noexcept { return m_outOfListPanel.Get(); }

protected:
    void OnConstruct() override;
    void ExtendedDispose() override { m_lifetime.End(); }

private:
    void OnChangeActualView(const RankingViewSection& a_section);
    void OnRankingObtained(const ZVKRankingViewModel::Rows& a_rows, int a_header);
    void OnNotInMainRanking(const std::shared_ptr<ZVKRankingCellModel>& a_row);
    void CleanBottom();
    void OnNoActiveTapper();
    void SetWinnersNumHeaderText(int a_header);
    [[nodiscard]] ZVKMonoRankingCellBase* CellAt(std::size_t a_index);
    void PlaceScrollRect();
    void OnBack() { BackButtonAction(); }
    void OnLeft() { ChangeRanking(-1); }
    void OnRight() { ChangeRanking(+1); }

    engine::Ref<engine::ui::Button> m_btnBack;
    engine::Ref<engine::ui::Button> m_btnLeft;
    engine::Ref<engine::ui::Button> m_btnRight;
    engine::Ref<engine::ui::Label> m_txtCurrentRanking;
    engine::Ref<engine::ui::Label> m_txtNumOfWinners;
    engine::Ref<engine::ui::Label> m_emptyText;
    engine::Ref<engine::ui::ScrollRect> m_rankingScrollRect;
    engine::Ref<engine::SceneObject> m_entriesAnchor;
    engine::TemplateRef m_elementRewardedTemplate;
    engine::Ref<ZVKMonoPodiumRankingElement> m_firstElement;
    engine::Ref<ZVKMonoPodiumRankingElement> m_secondElement;
    engine::Ref<ZVKMonoPodiumRankingElement> m_thirdElement;
    engine::Ref<engine::Transform> m_topLimit;
    engine::Ref<engine::Transform> m_bottomLimit;
    engine::Ref<engine::SceneObject> m_panelPublicProfile;
    engine::TemplateRef m_outOfListPanelTemplate;
    engine::Ref<engine::SceneObject> m_footerPopUp;
    engine::Ref<engine::SceneObject> m_loadingScreen;

    std::vector<engine::Ref<ZVKMonoRankingCellBase>> m_rankingEntries{};
    engine::Ref<ZVKUserNotClassified> m_outOfListPanel;
    engine::Lifetime m_lifetime;
};

} // namespace tournament
