#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "frame/mvvm/ZVKViewBase.h"
#include "tapgame/games/SluiceManager.h"
#include "tournament/results/FinishedParticipationModel.h"

namespace tournament {

// The after-game summary ("Game-FinishedParticipation"): the doors open on the game's score and the league
// progress, a face turns into the league's ticket in a whirlwind and the tickets won show; exit and retry
// work once the whirlwind has ended (6 s after the doors opened), invite from the start. A streak count
// other than the last one shown opens the daily participation prize. The back key does nothing here.
//
// The AR camera sleeps here. Main thread only.
class FinishedParticipationView final
    : public engine::CopyableComponent<FinishedParticipationView, frame::ZVKViewBase<FinishedParticipationModel>> {
public:
    static constexpr std::string_view DAILY_PARTICIPATION_KEY{"DailyParticipation"};
    static constexpr float FACE_TIME{1.0f};
    static constexpr float WHIRLWIND_DELAY{1.0f};
    static constexpr float WHIRLWIND_TIME{2.0f};
    static constexpr float ITEM_DISTANCE{213.0f};

    FinishedParticipationView() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = FinishedParticipationView;
        return engine::json::FieldList(
            Field("m_canvas", &Self::m_canvas), Field("m_exitBtn", &Self::m_exitBtn),
            Field("m_retryBtn", &Self::m_retryBtn), Field("m_inviteFriends", &Self::m_inviteFriends),
            Field("m_TicketsDescription", &Self::m_TicketsDescription), Field("m_Tickets", &Self::m_Tickets),
            Field("m_leagueTitle", &Self::m_leagueTitle), Field("m_leagueLevel", &Self::m_leagueLevel),
            Field("go_Tickets", &Self::go_Tickets), Field("m_Loading", &Self::m_Loading),
            Field("m_Cara3D", &Self::m_Cara3D), Field("m_SluiceUIComponent", &Self::m_SluiceUIComponent),
            Field("m_Tickets3D", &Self::m_Tickets3D),
            Field("m_dailyParticipationPrize", &Self::m_dailyParticipationPrize),
            Field("m_SliderProgression", &Self::m_SliderProgression),
            Field("m_capturingCamera", &Self::m_capturingCamera), Field("m_vortex", &Self::m_vortex));
    }

    [[nodiscard]] std::optional<frame::ARViewConfig> ARView() const override { return std::nullopt; }
    void BackButtonAction() override {}

protected:
    void OnFirstRun() override;
    void ExtendedOnDisable() override;

private:
    void Load_Buttons(bool a_enabled);
    void InitFields(const backend::FinishedParticipationDTO& a_dto);
    void LoadFace();
    void Torbellino_OUT();
    void Torbellino_IN();
    void OnInviteButtonClicked();
    void CheckStreak();
    [[nodiscard]] engine::Vector3 ItemPoint() const;

    // Serialised
    engine::Ref<engine::SceneObject> m_canvas;
    engine::Ref<engine::ui::Button> m_exitBtn;
    engine::Ref<engine::ui::Button> m_retryBtn;
    engine::Ref<engine::ui::Button> m_inviteFriends;
    engine::Ref<engine::ui::Label> m_TicketsDescription;
    engine::Ref<engine::ui::Label> m_Tickets;
    engine::Ref<engine::ui::Label> m_leagueTitle;
    engine::Ref<engine::ui::Label> m_leagueLevel;
    engine::Ref<engine::SceneObject> go_Tickets;
    engine::Ref<engine::SceneObject> m_Loading;
    engine::TemplateRef m_Cara3D;
    engine::TemplateRef m_SluiceUIComponent;
    std::vector<engine::TemplateRef> m_Tickets3D{};
    engine::TemplateRef m_dailyParticipationPrize;
    engine::Ref<engine::ui::Slider> m_SliderProgression;
    engine::Ref<engine::Camera> m_capturingCamera;
    engine::TemplateRef m_vortex;

    // Run-time state
    std::string m_username{};
    engine::Ref<tapgame::SluiceManager> go_Sluice;
    engine::Ref<engine::SceneObject> go_Cara3D;
    engine::Ref<engine::SceneObject> go_Ticket3D;
};

} // namespace tournament
