/*
 * Shows the answers of the ranking view model and turns the arrow buttons into section changes. A
 * change of section raises the loading screen and sets the title; the answer then arrives in
 * OnRankingObtained, which hides the loading screen and refills the cells. The view model reports
 * a footer row separately, after asking for the old footer to be removed. Cells are kept in
 * m_rankingEntries, where the index is the row's index in the answer: 0 to 2 are the podium
 * elements of the scene, later ones are instantiated from the template.
 */
#include "tournament/rankings/ZVKRankingView.h"

#include <string>
#include <string_view>

#include "engine/core/Delegate.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/reactive/Listener.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"

namespace tournament {
namespace {

std::string_view TitleKey(RankingViewSection a_section) {
    switch (a_section) {
    case RankingViewSection::Now:
        return "Ranking_TitleNow";
    case RankingViewSection::LastGame:
        return "Ranking_TitleLastGame";
    case RankingViewSection::Donations:
        return "Ranking_TitleDonations";
    case RankingViewSection::None:
        break;
    }
    // None has no title; OnChangeActualView returns before it would look up this empty key.
    return {};
}

// A missing object is skipped, and one already in the wanted state is not switched again.
void SetShown(engine::SceneObject* a_object, bool a_shown) {
    if (a_object != nullptr && a_object->ActiveSelf() != a_shown) a_object->SetActive(a_shown);
}

} // namespace

// Wires the buttons and the model's notices, then asks for the first section. The notices are
// bound to m_lifetime, which ExtendedDispose ends, so a model that outlives the view no longer
// reaches it.
void ZVKRankingView::OnConstruct() {
    using Self = ZVKRankingView;
    for (const auto& [button, action] : {std::pair{&m_btnBack, engine::Delegate<>::Bind<&Self::OnBack>(*this)},
                                         std::pair{&m_btnLeft, engine::Delegate<>::Bind<&Self::OnLeft>(*this)},
                                         std::pair{&m_btnRight, engine::Delegate<>::Bind<&Self::OnRight>(*this)}})
        if (engine::ui::Button* control = button->Get()) control->OnClick().AddListener(action);

    frame::ZVKReactivePropertyExtensions::AddTo(
        Model().ActualView().Subscribe(frame::Listener<RankingViewSection>::Bind<&Self::OnChangeActualView>(*this)),
        Disposables());
    ZVKRankingViewModel& model = Model();
    model.SetOnRankingObtained(
        engine::BindToLifetime(m_lifetime, [this](const ZVKRankingViewModel::Rows& a_rows, int a_header) {
            OnRankingObtained(a_rows, a_header);
        }));
    model.SetOnNotInMainRanking(engine::BindToLifetime(
        m_lifetime, [this](const std::shared_ptr<ZVKRankingCellModel>& a_row) { OnNotInMainRanking(a_row); }));
    model.SetCleanBottom(engine::BindToLifetime(m_lifetime, [this] { CleanBottom(); }));
    model.SetOnNoActiveTapper(engine::BindToLifetime(m_lifetime, [this] { OnNoActiveTapper(); }));

    if (engine::ui::ScrollRect* scroll = m_rankingScrollRect.Get()) scroll->Object().SetActive(false);
    SetWinnersNumHeaderText(0);
    // Must come last: a cached ranking is shown within this very call, so the handlers above have
    // to be set by then.
    model.ChangeView(model.InitialSection());
}

// Works on the numeric values of the sections. From Donations a step of +1 passes the last value
// and wraps to Now; a result of 0 or below wraps to Donations.
void ZVKRankingView::ChangeRanking(int a_step) {
    int target = static_cast<int>(Model().ActualView().Value()) + a_step;
    if (target <= 0) target = static_cast<int>(RankingViewSection::Donations);
    if (target > static_cast<int>(RankingViewSection::Donations)) target = static_cast<int>(RankingViewSection::Now);
    Model().ChangeView(static_cast<RankingViewSection>(target));
}

void ZVKRankingView::OnChangeActualView(const RankingViewSection& a_section) {
    SetShown(m_loadingScreen.Get(), true);
    if (a_section == RankingViewSection::None) return;
    if (engine::ui::Label* title = m_txtCurrentRanking.Get())
        title->SetText(frame::ZVKLocalizationService::GetTextByKey(TitleKey(a_section)));
}

// The header counts from 0 and the text keys from 1: a header of 0 looks up the key ending in
// Ligue01. A negative header blanks the text.
void ZVKRankingView::SetWinnersNumHeaderText(int a_header) {
    engine::ui::Label* header = m_txtNumOfWinners.Get();
    if (header == nullptr) return;
    if (a_header < 0) {
        header->SetText("");
        return;
    }
    header->SetText(
        frame::ZVKLocalizationService::GetTextByKey(std::string(HEADER_KEY_PREFIX) + std::to_string(a_header + 1)));
}

// Returns the cell of a row, making it on first use. A new cell is appended, so it lands at
// a_index only if indexes are asked for in order without gaps, as OnRankingObtained does. The
// result may be null.
ZVKMonoRankingCellBase* ZVKRankingView::CellAt(std::size_t a_index) {
    if (a_index < m_rankingEntries.size()) return m_rankingEntries[a_index].Get();
    ZVKMonoRankingCellBase* cell = nullptr;
    const std::array<engine::Ref<ZVKMonoPodiumRankingElement>*, 3> podium{&m_firstElement, &m_secondElement,
                                                                          &m_thirdElement};
    if (a_index < podium.size()) {
        cell = podium[a_index]->Get();
    } else if (m_elementRewardedTemplate) {
        auto* element =
            engine::Instantiate(m_elementRewardedTemplate, m_entriesAnchor.Get()).GetComponent<ZVKMonoRankingElement>();
        if (element != nullptr) {
            // Initialisation and the scroll listener belong to creation, not to refilling, so a
            // reused cell is not registered twice.
            element->InitView(m_topLimit.Get(), m_bottomLimit.Get(), m_panelPublicProfile.Get());
            if (engine::ui::ScrollRect* scroll = m_rankingScrollRect.Get())
                scroll->OnValueChanged().AddListener(
                    engine::Delegate<engine::Vector2>::Bind<&ZVKMonoRankingElement::CheckHeight>(*element));
        }
        cell = element;
    }
    // A null cell is stored as well; skipping it would shift later rows onto the wrong index.
    m_rankingEntries.emplace_back(cell);
    return cell;
}

// Refills cells from index 0 and hides what the answer does not reach. With 5 rows after an
// earlier answer of 8, cells 0 to 4 are refilled and 5 to 7 are hidden.
void ZVKRankingView::OnRankingObtained(const ZVKRankingViewModel::Rows& a_rows, int a_header) {
    if (engine::ui::Label* empty = m_emptyText.Get()) SetShown(&empty->Object(), a_rows.empty());
    SetShown(m_loadingScreen.Get(), false);
    SetWinnersNumHeaderText(a_header);
    for (std::size_t index = 0; index < a_rows.size(); ++index) {
        ZVKMonoRankingCellBase* cell = CellAt(index);
        if (cell == nullptr) continue;
        cell->Construct(a_rows[index]);
        cell->Show();
        cell->Fill();
    }
    // Activated before PlaceScrollRect measures the list; OnConstruct had hidden it until the
    // first answer.
    if (engine::ui::ScrollRect* scroll = m_rankingScrollRect.Get()) scroll->Object().SetActive(true);
    for (std::size_t index = a_rows.size(); index < m_rankingEntries.size(); ++index)
        if (ZVKMonoRankingCellBase* cell = m_rankingEntries[index].Get()) cell->Object().SetActive(false);
    // Podium places without a row stay hidden even before any cell was made for them.
    const std::array<engine::Ref<ZVKMonoPodiumRankingElement>*, 3> podium{&m_firstElement, &m_secondElement,
                                                                          &m_thirdElement};
    for (std::size_t place = a_rows.size(); place < podium.size(); ++place)
        if (ZVKMonoPodiumRankingElement* cell = podium[place]->Get()) cell->Object().SetActive(false);
    if (!a_rows.empty()) PlaceScrollRect();
}

void ZVKRankingView::PlaceScrollRect() {
    engine::ui::ScrollRect* scroll = m_rankingScrollRect.Get();
    if (scroll == nullptr || scroll->Content() == nullptr) return;
    engine::ui::RectTransform& content = *scroll->Content();
    // Refilled or hidden cells change the layout, so it is rebuilt now for the positions read
    // below to be current.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    if (content.Object().ChildCount() == 0 || scroll->Viewport() == nullptr) return;
    auto* first = dynamic_cast<engine::ui::RectTransform*>(&content.Object().GetChild(0).GetTransform());
    if (first == nullptr) return;
    // The first row lines up with the top of the view.
    const float shift = scroll->Viewport()->Position().y - first->Position().y;
    // Moving the content carries its rows along. With the viewport at y 900 and the first row at
    // 840, the shift is 60 and the content moves up by 60.
    const engine::Vector3 position = content.Position();
    content.SetPosition({position.x, position.y + shift, position.z});
}

// Builds the footer for the player outside the list. It overwrites m_outOfListPanel without
// destroying an earlier footer, so CleanBottom has to run first; the view model raises that notice
// at the start of each answer.
void ZVKRankingView::OnNotInMainRanking(const std::shared_ptr<ZVKRankingCellModel>& a_row) {
    if (!m_outOfListPanelTemplate) return;
    auto* footer = engine::Instantiate(m_outOfListPanelTemplate, &Object()).GetComponent<ZVKUserNotClassified>();
    if (footer == nullptr) return;
    m_outOfListPanel = *footer;
    footer->Construct(std::make_shared<ZVKUserNotClassifiedModel>(a_row, m_panelPublicProfile.Get()));
    if (engine::SceneObject* place = m_footerPopUp.Get())
        footer->Object().SetParent(place, engine::WorldPositionStays::No);
    footer->Show();
    if (engine::ui::ScrollRect* scroll = m_rankingScrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

// Does nothing harmful when there is no footer, so it can be called before each answer.
void ZVKRankingView::CleanBottom() {
    if (ZVKUserNotClassified* footer = m_outOfListPanel.Get()) engine::Destroy(footer->Object());
    m_outOfListPanel = nullptr;
}

// Uses the normal path with no rows and a header of -1: the empty text appears, the header is
// blanked, the cells are hidden and the loading screen goes away.
void ZVKRankingView::OnNoActiveTapper() {
    CleanBottom();
    OnRankingObtained({}, -1);
}

} // namespace tournament
