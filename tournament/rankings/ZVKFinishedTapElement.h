#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "frame/mvvm/ZVKViewPartModel.h"
#include "tournament/rankings/ZVKFinishedTapModel.h"

namespace frame {
class INavigator;
}

namespace tournament {

// The model of a history cell: one past tournament, and the way to its rankings.
class ZVKFinishedTapElementModel final : public frame::ZVKViewPartModel {
public:
    ZVKFinishedTapElementModel(frame::INavigator& a_navigator, ZVKFinishedTapModel a_tournament)
        : m_navigator(a_navigator), m_tournament(std::move(a_tournament)) {}

    [[nodiscard]] const ZVKFinishedTapModel& Tournament() const noexcept { return m_tournament; }
    // Opens the rankings, as from home.
    void GoToRanking() const;

private:
    frame::INavigator& m_navigator;
    ZVKFinishedTapModel m_tournament;
};

// A history cell: when a past tournament finished, how many played, its prize and how the player did;
// a tap opens the rankings.
//
//   cell.Construct(std::make_shared<ZVKFinishedTapElementModel>(navigator, tournament));   // shown at start
//
// A status outside NotPlayed, Played and Won is an argument-out-of-range failure. Main thread only.
class ZVKFinishedTapElement final
    : public engine::CopyableComponent<ZVKFinishedTapElement, frame::ZVKViewPart<ZVKFinishedTapElementModel>> {
public:
    ZVKFinishedTapElement() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKFinishedTapElement;
        return engine::json::FieldList(
            Field("TimeTx", &Self::m_timeTx), Field("PlayersNumberTx", &Self::m_playersNumberTx),
            Field("PriceNameTx", &Self::m_priceNameTx), Field("PositionInRankingTx", &Self::m_positionInRankingTx),
            Field("ClickButton", &Self::m_clickButton), Field("PlayedColor", &Self::m_playedColor),
            Field("NotPlayedColor", &Self::m_notPlayedColor), Field("WonColor", &Self::m_wonColor),
            Field("InCurseColor", &Self::m_inCurseColor));
    }

protected:
    void OnFirstRun() override { SetBindings(); }

private:
    void SetBindings();
    void ShowStatus(const ZVKFinishedTapModel& a_tournament);
    void OnClick() { Model().GoToRanking(); }

    engine::Ref<engine::ui::Label> m_timeTx;
    engine::Ref<engine::ui::Label> m_playersNumberTx;
    engine::Ref<engine::ui::Label> m_priceNameTx;
    engine::Ref<engine::ui::Label> m_positionInRankingTx;
    engine::Ref<engine::ui::Button> m_clickButton;
    engine::Color m_playedColor{engine::Color::White()};
    engine::Color m_notPlayedColor{engine::Color::White()};
    engine::Color m_wonColor{engine::Color::White()};
    engine::Color m_inCurseColor{engine::Color::White()};
};

} // namespace tournament
