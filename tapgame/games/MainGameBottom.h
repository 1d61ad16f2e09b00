#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace tapgame {

// The main game's bottom panel, a passive holder of parts set in the screen template: the end-of-game
// information with its title, texts and buttons, and the waiting-for-results line. The main game view
// shows the waiting line while the participation report is out, and the information with its retry and
// exit buttons when the report failed. Main thread only.
class MainGameBottom final : public engine::CopyableComponent<MainGameBottom> {
public:
    static auto SerializedFields() {
        using engine::json::Field;
        using B = MainGameBottom;
        return engine::json::FieldList(
            Field("m_bottomInfoEndGame", &B::m_bottomInfoEndGame), Field("m_title", &B::m_title),
            Field("m_TicketsDescription", &B::m_TicketsDescription), Field("m_Tickets", &B::m_Tickets),
            Field("m_playAgain", &B::m_playAgain), Field("m_PointsIndex", &B::m_PointsIndex),
            Field("m_retryBtn", &B::m_retryBtn), Field("m_exitBtn", &B::m_exitBtn),
            Field("m_inviteFriends", &B::m_inviteFriends), Field("m_waitingForResults", &B::m_waitingForResults),
            Field("m_waitingForResultsText", &B::m_waitingForResultsText));
    }

    // Reading; each is null when the template leaves it out.
    [[nodiscard]] engine::SceneObject* BottomInfoEndGame() const noexcept { return m_bottomInfoEndGame.Get(); }
    [[nodiscard]] engine::ui::Label* Title() const noexcept { return m_title.Get(); }
    [[nodiscard]] engine::ui::Label* TicketsDescription() const noexcept { return m_TicketsDescription.Get(); }
    [[nodiscard]] engine::ui::Label* Tickets() const noexcept { return m_Tickets.Get(); }
    [[nodiscard]] engine::ui::Label* PlayAgain() const noexcept { return m_playAgain.Get(); }
    [[nodiscard]] engine::ui::Label* PointsIndex() const noexcept { return m_PointsIndex.Get(); }
    [[nodiscard]] engine::ui::Button* RetryButton() const noexcept { return m_retryBtn.Get(); }
    [[nodiscard]] engine::ui::Button* ExitButton() const noexcept { return m_exitBtn.Get(); }
    [[nodiscard]] engine::ui::Button* InviteFriends() const noexcept { return m_inviteFriends.Get(); }
    [[nodiscard]] engine::SceneObject* WaitingForResults() const noexcept { return m_waitingForResults.Get(); }
    [[nodiscard]] engine::ui::Label* WaitingForResultsText() const noexcept { return m_waitingForResultsText.Get(); }

private:
    engine::Ref<engine::SceneObject> m_bottomInfoEndGame{};
    engine::Ref<engine::ui::Label> m_title{};
    engine::Ref<engine::ui::Label> m_TicketsDescription{};
    engine::Ref<engine::ui::Label> m_Tickets{};
    engine::Ref<engine::ui::Label> m_playAgain{};
    engine::Ref<engine::ui::Label> m_PointsIndex{};
    engine::Ref<engine::ui::Button> m_retryBtn{};
    engine::Ref<engine::ui::Button> m_exitBtn{};
    engine::Ref<engine::ui::Button> m_inviteFriends{};
    engine::Ref<engine::SceneObject> m_waitingForResults{};
    engine::Ref<engine::ui::Label> m_waitingForResultsText{};
};

} // namespace tapgame
